// BaseList: the growable array list of the class libraries.
//
// Elements are kept in insertion order in one block of `capacity` slots; the first `count`
// slots are the list. The capacity doubles when an append finds the list full (first 2) and
// halves when a removal leaves the list at most half used. Every checked operation first
// verifies the status word (0x70007) and the storage invariant, reporting a broken list
// through perror ("BaseList", "%%% BaseList check error !!!") and carrying on.
//
// The list never deletes what pointer elements point to. Slots beyond the count hold default
// values (zero, empty strings) or the stale values that removals leave behind. Elements are
// moved with their own assignment, so lists of class types such as BaseString stay sound.
#pragma once

#include <stdio.h>

#include <cstdlib>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

#include "BaseException.h"

class BaseString;

// The type part of the class name of a BaseList instantiation, as in "KrnTrigger * " or
// "int ". It is derived from the compiler's name of the type; a typedef whose name should
// appear instead (Widget, ClkUnitTime...) gets a specialisation through
// BASE_LIST_TYPE_NAME(Type, "Text"), written once in the header that uses the list.
template <class T> struct BaseListTypeName {
    static std::string make()
    {
        std::string f = BASE_FUNCTION_SIGNATURE;
        std::string::size_type p = f.find("T = ");
        if (p == std::string::npos) return "? ";
        p += 4;
        std::string::size_type e = f.find_first_of(";]", p);
        std::string t = f.substr(p, e == std::string::npos ? std::string::npos : e - p);
        std::string base;
        std::string stars;
        for (char c : t) {
            if (c == '*')
                stars += '*';
            else if (c != ' ' || !stars.empty())
                base += c;
        }
        while (!base.empty() && base.back() == ' ') base.pop_back();
        if (!stars.empty()) return base + " " + stars + " ";
        return base + " ";
    }
    static const char *name()
    {
        static const std::string text = make();
        return text.c_str();
    }
};

#define BASE_LIST_TYPE_NAME(Type, Text)                                                            \
    template <> struct BaseListTypeName<Type> {                                                    \
        static const char *name() { return Text " "; }                                             \
    };

template <class T> class BaseList {
public:
    enum { VALID_STATUS = 0x70007 };

    explicit BaseList(int capacity = 0);
    BaseList(const BaseList &other);
    virtual ~BaseList();

    virtual int validStatus() const { return VALID_STATUS; }
    virtual void setStatus(int status) { _status = status; }
    virtual void check() const
    {
        if (_status != validStatus()) perror("BaseList");
    }
    virtual const char *className() const;

    int status() const { return _status; }
    void checkConsistency() const
    {
        if ((_capacity != 0 && _items == nullptr) || (_items != nullptr && _capacity == 0))
            perror("%%% BaseList check error !!!");
    }

    int count() const { return _count; }
    int capacity() const { return _capacity; }
    bool checkIndex(int index_) const { return index_ >= 0 && index_ < _count; }

    T &operator[](int index_);
    const T &operator[](int index_) const;
    void setItem(int index_, const T &value);

    bool append(const T &value);
    int find(const T &value) const;
    bool removeAt(int index);
    bool remove(const T &value) { return removeAt(find(value)); }
    void removeAll();
    bool resize(int capacity);

    BaseList &operator=(const BaseList &other);

protected:
    void destroy();
    void copyFrom(const BaseList &other);
    void setCount(int count) { _count = count; }
    void setCapacity(int capacity) { _capacity = capacity; }

private:
    // New storage of n value-initialised slots (zero for numbers and pointers, empty strings);
    // null when it cannot be obtained. Slots of plain types come zeroed from calloc, which
    // skips clearing memory that the system hands out cleared already (large lists).
    static constexpr bool Plain = std::is_scalar<T>::value;
    static T *allocate(int n)
    {
        if constexpr (Plain)
            return static_cast<T *>(std::calloc(static_cast<std::size_t>(n), sizeof(T)));
        else
            return new (std::nothrow) T[n]();
    }
    static void release(T *items)
    {
        if constexpr (Plain)
            std::free(items);
        else
            delete[] items;
    }

    int _status;
    int _count;
    int _capacity;
    T *_items;
};

template <class T>
BaseList<T>::BaseList(int capacity)
    : _status(0), _count(0), _capacity(capacity < 0 ? 0 : capacity), _items(nullptr)
{
    if (_capacity > 0) {
        _items = allocate(_capacity);
        if (_items == nullptr) _capacity = 0;
    }
    _status = VALID_STATUS;
}

template <class T>
BaseList<T>::BaseList(const BaseList &other)
    : _status(VALID_STATUS), _count(0), _capacity(0), _items(nullptr)
{
    copyFrom(other);
}

template <class T> BaseList<T>::~BaseList()
{
    destroy();
    _status = 0;
}

template <class T> const char *BaseList<T>::className() const
{
    // Kept for the whole run: lists of static objects may still ask for it at the program's end.
    static const std::string &text =
        *new std::string(std::string("BaseList<") + BaseListTypeName<T>::name() + ">");
    return text.c_str();
}

template <class T> T &BaseList<T>::operator[](int index_)
{
    check();
    checkConsistency();
    // The assertion's text is its message: keep it as written.
    // clang-format off
    BASE_ASSERT(checkIndex( index_ ));
    // clang-format on
    return _items[index_];
}

template <class T> const T &BaseList<T>::operator[](int index_) const
{
    check();
    checkConsistency();
    // The assertion's text is its message: keep it as written.
    // clang-format off
    BASE_ASSERT(checkIndex( index_ ));
    // clang-format on
    return _items[index_];
}

template <class T> void BaseList<T>::setItem(int index_, const T &value)
{
    check();
    checkConsistency();
    // The assertion's text is its message: keep it as written.
    // clang-format off
    BASE_ASSERT(checkIndex( index_ ));
    // clang-format on
    _items[index_] = value;
}

template <class T> bool BaseList<T>::append(const T &value)
{
    check();
    checkConsistency();
    if (_count + 1 > _capacity) {
        // The value may be one of this list's own elements: take it before the storage moves.
        T copy(value);
        if (!resize(_capacity == 0 ? 2 : 2 * _capacity)) return false;
        _items[_count] = std::move(copy);
    } else {
        _items[_count] = value;
    }
    ++_count;
    return true;
}

template <class T> int BaseList<T>::find(const T &value) const
{
    for (int i = 0; i < _count; ++i)
        if (_items[i] == value) return i;
    return -1;
}

template <class T> bool BaseList<T>::removeAt(int index)
{
    check();
    checkConsistency();
    int n = _count;
    if (n <= 0) return false;
    int half = _capacity / 2;
    bool shrink = n <= half + 1;
    if (index < 0 || index >= n) return false;
    for (int i = index; i + 1 < n; ++i) _items[i] = std::move(_items[i + 1]);
    if (!std::is_trivially_copyable<T>::value) _items[n - 1] = T();
    --_count;
    if (shrink) resize(half);
    return true;
}

template <class T> void BaseList<T>::removeAll()
{
    check();
    checkConsistency();
    release(_items);
    _items = nullptr;
    _count = 0;
    _capacity = 0;
}

template <class T> bool BaseList<T>::resize(int capacity)
{
    check();
    checkConsistency();
    if (capacity < 0) capacity = 0;
    int keep = _count < capacity ? _count : capacity;
    T *items = nullptr;
    if (capacity > 0) {
        items = allocate(capacity);
        if (items == nullptr) return false;
    }
    for (int i = 0; i < keep; ++i) items[i] = std::move(_items[i]);
    release(_items);
    _items = items;
    _count = keep;
    _capacity = capacity;
    return true;
}

template <class T> BaseList<T> &BaseList<T>::operator=(const BaseList &other)
{
    check();
    if (&other != this) {
        destroy();
        copyFrom(other);
    }
    return *this;
}

template <class T> void BaseList<T>::destroy()
{
    checkConsistency();
    if (_items != nullptr) {
        release(_items);
        _items = nullptr;
        _count = 0;
        _capacity = 0;
    }
}

template <class T> void BaseList<T>::copyFrom(const BaseList &other)
{
    other.check();
    other.checkConsistency();
    int n = other._count;
    if (resize(n)) {
        _status = 0;
        _count = n;
        for (int i = 0; i < n; ++i) _items[i] = other[i];
        _status = VALID_STATUS;
    } else {
        _status = 0;
        _count = 0;
        _capacity = 0;
    }
}

BASE_LIST_TYPE_NAME(BaseString, "BaseString")

// The list members of a class that keeps a BaseList<Type> in the field `field`: for the
// member name `name` they are nameRegister, nameUnregister, nameSetItem, nameResize,
// nameRemoveAt, nameRemoveAll, nameDeleteAll, nameCount, nameAt, name and nameAssign.
// Register and Unregister refuse a null element ("elem != __null"); DeleteAll deletes every
// non-null element. Used by the command, processor and observee classes.
#define BASE_LIST_MEMBERS(Type, name, field)                                                       \
    bool name##Register(Type elem)                                                                 \
    {                                                                                              \
        BASE_ASSERT(elem != __null);                                                               \
        return field.append(elem);                                                                 \
    }                                                                                              \
    bool name##Unregister(Type elem)                                                               \
    {                                                                                              \
        BASE_ASSERT(elem != __null);                                                               \
        return field.remove(elem);                                                                 \
    }                                                                                              \
    void name##SetItem(int index, Type elem)                                                       \
    {                                                                                              \
        field.setItem(index, elem);                                                                \
    }                                                                                              \
    bool name##Resize(int n)                                                                       \
    {                                                                                              \
        return field.resize(n);                                                                    \
    }                                                                                              \
    bool name##RemoveAt(int index)                                                                 \
    {                                                                                              \
        return field.removeAt(index);                                                              \
    }                                                                                              \
    bool name##RemoveAll()                                                                         \
    {                                                                                              \
        field.removeAll();                                                                         \
        return field.count() == 0;                                                                 \
    }                                                                                              \
    bool name##DeleteAll()                                                                         \
    {                                                                                              \
        for (int i = 0; i < field.count(); ++i) {                                                  \
            Type e = field[i];                                                                     \
            if (e != nullptr) delete e;                                                            \
        }                                                                                          \
        field.removeAll();                                                                         \
        return field.count() == 0;                                                                 \
    }                                                                                              \
    int name##Count() const                                                                        \
    {                                                                                              \
        return field.count();                                                                      \
    }                                                                                              \
    Type &name##At(int index)                                                                      \
    {                                                                                              \
        return field[index];                                                                       \
    }                                                                                              \
    Type name##At(int index) const                                                                 \
    {                                                                                              \
        return field[index];                                                                       \
    }                                                                                              \
    BaseList<Type> &name()                                                                         \
    {                                                                                              \
        return field;                                                                              \
    }                                                                                              \
    const BaseList<Type> &name() const                                                             \
    {                                                                                              \
        return field;                                                                              \
    }                                                                                              \
    void name##Assign(const BaseList<Type> &other)                                                 \
    {                                                                                              \
        field = other;                                                                             \
    }
