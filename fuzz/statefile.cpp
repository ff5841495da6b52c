// The state file reader: the header, the record index and the rows, in both value types.
#include "FuzzSupport.h"

#include <cstring>

#include "State3D.h"

namespace {

template <class T> struct Read {
    const char *path;
    State3D<T> *file = nullptr;
};

template <class T> void read(void *context)
{
    Read<T> *r = static_cast<Read<T> *>(context);
    r->file = new State3D<T>(r->path);
    State3D<T> &f = *r->file;
    // A few lookups spread over the times and ids the file could hold.
    const int times[] = {0, 1, 2, 60, 3600, 86399, -1, 2147483647};
    for (int time : times) {
        int n = f.nRecords(time);
        int last = f.lastId(time);
        int next = last < 2147483647 ? last + 1 : last;
        for (int id : {0, 1, last, next, n}) {
            // A new row holds all N values whatever the file holds, and the header alone sets N
            // (up to half a billion): whole rows are read only where N is small.
            if (f.nColumns() <= 4096) delete[] f.readRow(time, id, nullptr);
            for (int column : {0, f.nColumns() - 1, f.nColumns(), -1}) f.value(time, id, column);
            f.recordOffset(time, id);
        }
        f.timeIndex(time);
    }
}

template <class T> void run(const char *path)
{
    Read<T> r{path};
    // A file that is not a state file ends the program with status 1.
    fuzz::runAllowingExit(read<T>, &r, {1});
    delete r.file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool once = (fuzz::quiet(), true);
    (void)once;
    const char *path = fuzz::file(data, size);
    run<float>(path);
    run<int32_t>(path);
    return 0;
}
