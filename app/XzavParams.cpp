#include "XzavParams.h"

#include <new>

#include "BaseException.h"

namespace {

// Inserts the value at the index (0 .. count); the elements from there move up by one.
template <class T> void insertAt(BaseList<T> &list, int index, const T &value)
{
    if (index < 0 || index > list.count()) return;
    list.append(value);
    for (int i = list.count() - 1; i > index; --i) list[i] = list[i - 1];
    list[index] = value;
}

}  // namespace

XzavParams *XzavParams::the()
{
    static XzavParams *instance = nullptr;
    if (instance == nullptr) {
        instance = new (std::nothrow) XzavParams();
        if (instance == nullptr) baseSingletonFailure("XzavParams", 58, "XzavParams");
    }
    return instance;
}

XzavParams::XzavParams() : _planning(0) {}

XzavParams::~XzavParams() {}

void XzavParams::state3dEntriesAppend(const char *name)
{
    _state3dEntries.append(BaseString(name));
}

void XzavParams::state3dEntriesInsert(int index, const char *name)
{
    insertAt(_state3dEntries, index, BaseString(name));
}

void XzavParams::state3dEntriesRemove(int index)
{
    _state3dEntries.removeAt(index);
}

void XzavParams::state3dEntriesClear()
{
    _state3dEntries.removeAll();
}

void XzavParams::curveNumbersAppend(int number)
{
    _curveNumbers.append(number);
}

void XzavParams::curveNumbersInsert(int index, int number)
{
    insertAt(_curveNumbers, index, number);
}

void XzavParams::curveNumbersRemove(int index)
{
    _curveNumbers.removeAt(index);
}

void XzavParams::curveNumbersClear()
{
    _curveNumbers.removeAll();
}
