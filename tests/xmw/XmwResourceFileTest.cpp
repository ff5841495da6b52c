// The program's own resource file gives the drawing code its colours and fonts without a
// warning.
#include <gtest/gtest.h>

#include "XmwDrawFixture.h"

#include "XmtColor.h"
#include "XmwColor.h"
#include "XmwFont.h"

TEST(XmwResourceFileTest, ColoursAndFontsLoadCleanly)
{
    xmwdraw::app("data/Xzav.ad");
    xzavtest::Capture err(2);
    XmwColor *c = XmwColor::the();
    XmwFont *f = XmwFont::the();
    fflush(stderr);
    EXPECT_EQ(err.text(), "");
    Pixel orange = 0;
    XmtAllocWidgetColor(xmwdraw::app()->shell(), "#FF7700", &orange);
    EXPECT_EQ(c->orange(), orange);
    EXPECT_EQ(c->rampSize(), 60);
    EXPECT_STREQ(f->fixedName(), "7x13");
    EXPECT_EQ(f->fixed()->ascent + f->fixed()->descent, 13);
    EXPECT_EQ(f->scalablesNum(), 5);
    EXPECT_NE(f->scalable(0), f->fixed());
}
