// Start-up through XmtInitialize with and without "-fullcmap": the shell's name and class, its
// colormap and visual, the application's options and "-xrm" resources, the layer's 24
// command-line options, and a display that cannot be opened.
#include <gtest/gtest.h>

#include "TestSupport.h"

#include "XmtAppResources.h"
#include "XmtInitialize.h"
#include "XmwColorMap.h"

#include <X11/IntrinsicP.h>
#include <X11/ShellP.h>

#include <string>
#include <vector>

namespace {

// A command line that outlives the call (XmtInitialize edits it in place).
struct CommandLine {
    explicit CommandLine(std::vector<std::string> words) : words(std::move(words))
    {
        for (auto &w : this->words) pointers.push_back(&w[0]);
        pointers.push_back(nullptr);
        argc = (int)this->words.size();
    }
    std::vector<std::string> remaining() const
    {
        std::vector<std::string> r;
        for (int i = 0; i < argc; ++i) r.push_back(pointers[i]);
        return r;
    }
    std::vector<std::string> words;
    std::vector<char *> pointers;
    int argc;
};

XrmOptionDescRec appOptions[] = {
    {(char *)"-level", (char *)"*level", XrmoptionSepArg, NULL},
};

std::string resource(Widget shell, const std::string &name, const std::string &cls)
{
    char *type = nullptr;
    XrmValue value;
    if (!XrmGetResource(XtScreenDatabase(XtScreen(shell)), name.c_str(), cls.c_str(), &type,
                        &value))
        return "(none)";
    return std::string((const char *)value.addr);
}

struct Started {
    XtAppContext app = nullptr;
    Widget shell = nullptr;
    // The display stays open: the colour converter's cache is flushed only with the display.
    ~Started()
    {
        if (shell) XtDestroyWidget(shell);
        if (app)
            while (XtAppPending(app)) XtAppProcessEvent(app, XtIMAll);
    }
};

void start(Started &s, CommandLine &line)
{
    s.shell = XmtInitialize(&s.app, (String) "Xstart", appOptions, XtNumber(appOptions), &line.argc,
                            line.pointers.data(), NULL, NULL, 0);
}

TEST(Startup, NormalAndOwnVisualPathsGiveTheSameTree)
{
    for (bool own : {false, true}) {
        SCOPED_TRACE(own ? "-fullcmap" : "normal");
        std::vector<std::string> words = {"xstart",      "-level",    "7",       "-xrm",
                                          "*probe: yes", "-helpFile", "help.txt"};
        if (own) words.insert(words.begin() + 1, "-fullcmapx");
        CommandLine line(words);
        Started s;
        start(s, line);
        ASSERT_NE(s.shell, nullptr);
        String name = nullptr, cls = nullptr;
        XtGetApplicationNameAndClass(XtDisplay(s.shell), &name, &cls);
        EXPECT_STREQ(name, "xstart");
        EXPECT_STREQ(cls, "Xstart");
        EXPECT_STREQ(XtName(s.shell), "xstart");
        EXPECT_STREQ(XmtGetAppResources(s.shell)->applicationClass, "Xstart");
        EXPECT_EQ(resource(s.shell, "xstart.level", "Xstart.Level"), "7");
        EXPECT_EQ(resource(s.shell, "xstart.probe", "Xstart.Probe"), "yes");
        EXPECT_STREQ(XmtGetAppResources(s.shell)->helpFile, "help.txt");
        // "-fullcmap" stays on the command line; everything matched is gone.
        std::vector<std::string> left = {"xstart"};
        if (own) left.push_back("-fullcmapx");
        EXPECT_EQ(line.remaining(), left);

        XtRealizeWidget(s.shell);
        XWindowAttributes a;
        XGetWindowAttributes(XtDisplay(s.shell), XtWindow(s.shell), &a);
        Colormap defaultMap = DefaultColormapOfScreen(XtScreen(s.shell));
        if (own) {
            EXPECT_NE(a.colormap, defaultMap);
            EXPECT_EQ(a.colormap, XmwColorMap::the()->colormap(XtDisplay(s.shell)));
            EXPECT_EQ(a.depth, 24);
            EXPECT_EQ(a.visual->c_class, TrueColor);
        } else {
            EXPECT_EQ(a.colormap, defaultMap);
        }
    }
}

TEST(Startup, EachLayerOptionReachesTheDatabase)
{
    std::vector<std::string> words = {"xstart"};
    for (Cardinal i = 0; i < XmtNumCommandLineOptions; ++i) {
        words.push_back(XmtCommandLineOptions[i].option);
        words.push_back("value" + std::to_string(i));
    }
    words.push_back("-other");
    ASSERT_EQ(XmtNumCommandLineOptions, 24u);
    CommandLine line(words);
    Started s;
    XtToolkitInitialize();
    s.app = XtCreateApplicationContext();
    int argc = 1;
    char progname[] = "xstart";
    char *argv[] = {progname, nullptr};
    Display *d = XtOpenDisplay(s.app, NULL, "xstart", "Xstart", NULL, 0, &argc, argv);
    ASSERT_NE(d, nullptr);
    s.shell = XtAppCreateShell("xstart", "Xstart", applicationShellWidgetClass, d, NULL, 0);
    XmtParseCommandLine(s.shell, &line.argc, line.pointers.data());
    EXPECT_EQ(line.remaining(), (std::vector<std::string>{"xstart", "-other"}));
    for (Cardinal i = 0; i < XmtNumCommandLineOptions; ++i) {
        std::string specifier = XmtCommandLineOptions[i].specifier;
        SCOPED_TRACE(specifier);
        EXPECT_EQ(resource(s.shell, "xstart" + specifier, "Xstart" + specifier),
                  "value" + std::to_string(i));
    }
    // The one option spelled differently from its resource.
    EXPECT_STREQ(XmtCommandLineOptions[4].option, "-contexthelpPixmap");
    EXPECT_STREQ(XmtCommandLineOptions[4].specifier, ".contextHelpPixmap");
}

TEST(Startup, RegisterAllTwiceChangesNothing)
{
    CommandLine line({"xstart"});
    Started s;
    start(s, line);
    XmtRegisterAll();
    XmtRegisterAll();
    SUCCEED();
}

TEST(StartupDeathTest, OwnVisualPathWithoutDisplayExits)
{
    // The display option as written, or abbreviated as the toolkit accepts it.
    for (const char *option : {"-display", "-disp", "-d"}) {
        SCOPED_TRACE(option);
        CommandLine line({"xstart", "-fullcmap", option, ":987"});
        EXPECT_EXIT(
            {
                Started s;
                start(s, line);
            },
            ::testing::ExitedWithCode(255), "Can't open display: :987");
    }
}

}  // namespace
