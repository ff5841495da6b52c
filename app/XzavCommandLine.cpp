#include "XzavCommandLine.h"

#include <string.h>

#include <ostream>

#include "XzavDemoParam.h"
#include "XzavParams.h"
#include "XzavParser.h"

namespace {

// Options of the X toolkit and of the tools layer that take the next argument as their value.
const char *const kOptionsWithValue[] = {
    // X toolkit
    "-background", "-bd", "-bg", "-bordercolor", "-borderwidth", "-bw", "-display", "-fg", "-fn",
    "-font", "-foreground", "-geometry", "-name", "-selectionTimeout", "-title", "-xnllanguage",
    "-xrm", "-xtsessionID",
    // tools layer
    "-helpFile", "-contextHelpFile", "-helpCursor", "-busyCursor", "-contexthelpPixmap",
    "-configDir", "-configPath", "-userConfigPath", "-resourceFilePath", "-pixmapFilePath",
    "-bitmapFilePath", "-helpFilePath", "-colorTable", "-cursor", "-CursorForeground",
    "-CursorBackground", "-cursorForeground", "-cursorBackground", "-helpCursorForeground",
    "-helpCursorBackground", "-busyCursorForeground", "-busyCursorBackground", "-fontFamily",
    "-palette"};

bool takesValue(const char *arg)
{
    for (const char *option : kOptionsWithValue)
        if (strcmp(arg, option) == 0) return true;
    return false;
}

const char *const kRule = "  -----------------------------------------------------------";

}  // namespace

namespace XzavCommandLine {

void writeUsage(std::ostream &out)
{
    out << "Usage: xzav [-h] [-p] [-f filename]\n"
           "  -h: display this message\n"
           "  -p: use planning version\n"
           "      (it displays only one time interval)\n"
           "  -f filename: use 'filename' as init file\n"
           "\n"
           "   An init file has the following structure:\n"
           "   (each section must be present)\n"
        << kRule << "\n"
        << "   [network]  /* Network filename */\n"
           "   /my/directory/network.dat\n"
           "   [state3d]  /* Curve Nr. and state3d filename w/o ext. */\n"
           "   1 /my/directory/i3d-one\n"
           "   2 /my/directory/i3d-two\n"
           "   3 /my/directory/i3d-three\n"
           "   [parameters]\n"
           "   [start]       = 07:02:00 /* Start Time as DD:DD:DD    */\n"
           "   [predict]     = 7200     /* Prediction length in sec. */\n"
           "   [predictIter] = 100      /* Number of demo iterations */\n"
           "   [predictExec] = 5000     /* Demo iteration exec time  */\n"
           "   [estim]       = 0        /* Estimation length in sec. */\n"
           "   [estim1]      = 0        /* 1st Estimation length     */\n"
           "   [estimIter]   = 0        /* Number of demo iterations */\n"
           "   [estimExec]   = 0        /* Demo iteration exec time  */\n"
        << kRule << "\n"
        << "\n";
    out.flush();
}

void writeBanner(std::ostream &out)
{
    const std::string rule(51, '-');
    out << "\n"
        << rule << "\n"
        << "               Xzav Version 1.0 beta\n"
        << rule << "\n\n";
    out.flush();
}

int find(int argc, char **argv, const char *option)
{
    bool help = strcmp(option, "-h") == 0;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (arg == nullptr) break;
        if (strcmp(arg, option) == 0 || (help && strcmp(arg, "-help") == 0)) return i;
        if (takesValue(arg)) ++i;
    }
    return 0;
}

int handle(int argc, char **argv, std::ostream &out, std::ostream &err)
{
    if (find(argc, argv, "-h") != 0) {
        writeUsage(out);
        return 0;
    }
    writeBanner(out);
    if (find(argc, argv, "-p") != 0) {
        XzavParams::the()->setPlanning(1);
        out << "Using Planning Version of xzav..." << std::endl;
    }
    int at = find(argc, argv, "-f");
    if (at != 0) {
        if (at == argc - 1) {
            out.flush();
            err << "Error: Please specify init file with option -f" << std::endl;
            return 0;
        }
        XzavParser *parser = new XzavParser(argv[at + 1]);
        parser->parse(XzavParams::the(), XzavDemoParam::the());
        delete parser;
    }
    return -1;
}

}  // namespace XzavCommandLine
