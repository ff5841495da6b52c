// The init file reader.
#include "FuzzSupport.h"

#include "XzavDemoParam.h"
#include "XzavParams.h"
#include "XzavParser.h"

namespace {

struct Read {
    const char *path;
    XzavParser *parser = nullptr;
};

void read(void *context)
{
    Read *r = static_cast<Read *>(context);
    r->parser = new XzavParser(r->path);
    r->parser->parse(XzavParams::the(), XzavDemoParam::the());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool once = (fuzz::quiet(), true);
    (void)once;
    Read r{fuzz::file(data, size)};
    // Syntax errors end the program with status -1.
    fuzz::runAllowingExit(read, &r, {-1});
    delete r.parser;
    return 0;
}
