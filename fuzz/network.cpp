// The network file reader; a file it accepts is written, read back and written again, and the
// two texts must agree.
#include "FuzzSupport.h"

#include <cstdlib>
#include <sstream>

#include "GrnNetwork.h"
#include "GrnParser.h"
#include "GrnWorldSpace.h"

namespace {

// A network whose progress lines go nowhere.
class QuietNetwork : public GrnNetwork {
public:
    void message(const char *) override {}
};

struct Read {
    const char *path;
    GrnParser *parser = nullptr;
    GrnNetwork *network = nullptr;
};

void read(void *context)
{
    Read *r = static_cast<Read *>(context);
    GrnWorldSpace::the()->reset();
    r->network = new QuietNetwork;
    r->parser = new GrnParser(r->path);
    r->parser->parse(r->network);
}

std::string written(GrnNetwork *network)
{
    std::ostringstream out;
    network->write(out);
    return out.str();
}

void release(Read &r)
{
    delete r.parser;
    delete r.network;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool once = (fuzz::quiet(), true);
    (void)once;
    Read first{fuzz::file(data, size)};
    // A bad file ends the program with status -1 (parse errors), 1 (an empty world space) or 2
    // (fatal scanner errors).
    if (!fuzz::runAllowingExit(read, &first, {-1, 1, 2})) {
        release(first);
        return 0;
    }
    std::string text = written(first.network);
    release(first);

    // What the writer wrote must read back without an error and write the same text.
    Read second{fuzz::file(reinterpret_cast<const uint8_t *>(text.data()), text.size())};
    fuzz::runAllowingExit(read, &second, {});
    std::string again = written(second.network);
    release(second);
    if (again != text) abort();
    return 0;
}
