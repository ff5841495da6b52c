// The list, option-list and tab wrappers built by name from a resource file: their defaults,
// getters, the operations a view uses, clicks of a user, and wrappers outliving their widgets.
#include "WrappersFixture.h"

#include "TabBook.h"

#include <Xm/List.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>

#include <string>
#include <vector>

namespace xmwtest {
namespace {

const char *resources =
    "wrapA.xmtChildren: XmRowColumn box;\n"
    "wrapA.box.xmtChildren: XmwListItem list; XmwOptionList choice; XmwTab tabs;\n"
    "wrapA*list.visibleItemCount: 4\n"
    "wrapA*list.width: 160\n"
    "wrapA*tabs.xmtChildren: XmPushButton t1, t2; XmForm p1, p2;\n"
    "wrapA*tabs.p1.width: 120\n"
    "wrapA*tabs.p1.height: 60\n"
    "wrapA*tabs.p2.width: 120\n"
    "wrapA*tabs.p2.height: 60\n";

std::string text(XmString s)
{
    char *t = (char *)XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0,
                                      XmOUTPUT_ALL);
    std::string r = t ? t : "";
    XtFree(t);
    return r;
}

std::vector<int> selections;

void recordSelection(Widget, XtPointer, XtPointer call)
{
    selections.push_back(((XmListCallbackStruct *)call)->item_position);
}

TEST_F(WrappersTest, ListItemFromResourcesAddsSelectsAndDeletes)
{
    build("wrapA", resources);
    Widget w = find("*list");
    ASSERT_NE(w, nullptr);
    XmwListItem *list = XmwListItem::getXmwListItem(w);
    EXPECT_EQ(list->widget(), w);
    EXPECT_TRUE(XmIsList(w));

    // The wrapper's policies, and the resource file's count of visible items.
    unsigned char selection = 0, sizePolicy = 0;
    XtVaGetValues(w, XmNselectionPolicy, &selection, XmNlistSizePolicy, &sizePolicy, NULL);
    EXPECT_EQ(selection, XmBROWSE_SELECT);
    EXPECT_EQ(sizePolicy, XmCONSTANT);
    EXPECT_EQ(list->visibleItemCount(), 4);
    list->setVisibleItemCount(3);
    EXPECT_EQ(list->visibleItemCount(), 3);

    // Texts with font escapes; 0 appends, a position inserts.
    list->addItem("alpha");
    list->addItem("@fBgamma");
    list->addItem("beta", 2);
    XmString more[2] = {XmStringCreateLocalized((char *)"delta"),
                        XmStringCreateLocalized((char *)"eps")};
    list->addItems(more, 2);
    EXPECT_EQ(list->itemsNum(), 5);
    XmString *items = nullptr;
    int count = 0;
    XtVaGetValues(w, XmNitems, &items, XmNitemCount, &count, NULL);
    ASSERT_EQ(count, 5);
    EXPECT_EQ(text(items[0]), "alpha");
    EXPECT_EQ(text(items[1]), "beta");
    EXPECT_EQ(text(items[2]), "gamma");

    XtAddCallback(w, XmNbrowseSelectionCallback, recordSelection, nullptr);
    selections.clear();
    EXPECT_EQ(list->getSingleSelectedPos(), 0);
    list->selectPos(2, false);
    EXPECT_EQ(list->getSingleSelectedPos(), 2);
    EXPECT_TRUE(selections.empty());
    list->replaceItemPos(4, "DELTA", true);
    EXPECT_EQ(list->getSingleSelectedPos(), 4);
    EXPECT_EQ(list->selectedPos(), 4);
    EXPECT_EQ(selections, std::vector<int>{4});
    XtVaGetValues(w, XmNitems, &items, NULL);
    EXPECT_EQ(text(items[3]), "DELTA");

    // Scrolling: the first visible position follows setPos and setBottomItem.
    list->setPos(3);
    int top = 0;
    XtVaGetValues(w, XmNtopItemPosition, &top, NULL);
    EXPECT_EQ(top, 3);
    list->setBottomItem("beta");
    XtVaGetValues(w, XmNtopItemPosition, &top, NULL);
    EXPECT_EQ(top, 1);

    // A click of the user on the first visible item selects it.
    settle();
    selections.clear();
    Dimension itemHeight = 0;
    XmListPosToBounds(w, 1, nullptr, nullptr, nullptr, &itemHeight);
    int x, y;
    rootPosition(w, &x, &y);
    xdotool("mousemove " + std::to_string(x + 20) + " " + std::to_string(y + itemHeight / 2 + 2) +
            " click 1");
    EXPECT_EQ(list->getSingleSelectedPos(), 1);
    EXPECT_EQ(selections, std::vector<int>{1});

    // Deleting a text that is not there changes nothing and the count stays right.
    messages().clear();
    list->deleteItem("nothing");
    list->setBottomItem("nothing");
    EXPECT_EQ(list->itemsNum(), 5);
    EXPECT_TRUE(messages().empty()) << messages()[0].text;
    list->deleteItem("alpha");
    EXPECT_EQ(list->itemsNum(), 4);
    EXPECT_EQ(list->getSingleSelectedPos(), 0);
    XtVaGetValues(w, XmNitemCount, &count, NULL);
    EXPECT_EQ(count, 4);
    list->deleteAllItems();
    EXPECT_EQ(list->itemsNum(), 0);
    XtVaGetValues(w, XmNitemCount, &count, NULL);
    EXPECT_EQ(count, 0);
}

TEST_F(WrappersTest, OptionListSelectsShowsAndRemovesItems)
{
    build("wrapA", resources);
    Widget menu = find("*optionmenu");
    ASSERT_NE(menu, nullptr);
    XmwOptionList *options = XmwOptionList::getXmwOptionList(menu);
    EXPECT_EQ(options->widget(), menu);
    ASSERT_NE(options->pulldown(), nullptr);
    EXPECT_STREQ(XtName(options->pulldown()), "choice");
    EXPECT_EQ(XmwOptionList::getXmwOptionList(options->pulldown()), options);
    // The declared name finds the pulldown, which leads to the same wrapper.
    EXPECT_EQ(find("*choice"), options->pulldown());
    Widget sub = nullptr;
    XtVaGetValues(menu, XmNsubMenuId, &sub, NULL);
    EXPECT_EQ(sub, options->pulldown());
    EXPECT_FALSE(XtIsManaged(XmOptionLabelGadget(menu)));

    Widget a = options->addItem("Speed", "speed");
    Widget b = options->addItem("@fBDensity", "density");
    Widget c = options->addItem("Flow", "flow");
    ASSERT_EQ(options->itemsNum(), 3);
    EXPECT_EQ(options->item(1), b);
    EXPECT_EQ(XtParent(a), options->pulldown());
    EXPECT_FALSE(XtIsManaged(c));
    options->manageItems();
    EXPECT_TRUE(XtIsManaged(a) && XtIsManaged(b) && XtIsManaged(c));

    options->selectItem(1);
    Widget history = nullptr;
    XtVaGetValues(menu, XmNmenuHistory, &history, NULL);
    EXPECT_EQ(history, b);
    EXPECT_EQ(options->selectedItem(), 1);
    // The cascade button of the option menu shows the chosen label.
    XmString shown = nullptr;
    XtVaGetValues(XmOptionButtonGadget(menu), XmNlabelString, &shown, NULL);
    EXPECT_EQ(text(shown), "Density");
    XmStringFree(shown);

    // Past the end: nothing selected, the menu keeps what it shows.
    options->selectItem(5);
    EXPECT_EQ(options->selectedItem(), -1);
    XtVaGetValues(menu, XmNmenuHistory, &history, NULL);
    EXPECT_EQ(history, b);

    options->deactivateItem(2);
    EXPECT_FALSE(XtIsSensitive(c));
    options->activateItem(2);
    EXPECT_TRUE(XtIsSensitive(c));
    options->deactivateItem(7);  // outside: nothing
    options->unmanageItems();
    EXPECT_FALSE(XtIsManaged(a) || XtIsManaged(b) || XtIsManaged(c));

    options->removeAllItems();
    settle();
    EXPECT_EQ(options->itemsNum(), 0);
    EXPECT_EQ(options->selectedItem(), -1);
    int children = -1;
    XtVaGetValues(options->pulldown(), XmNnumChildren, &children, NULL);
    EXPECT_EQ(children, 0);
    options->selectItem(0);  // no items: nothing
    EXPECT_EQ(options->selectedItem(), -1);
    delete options;
    EXPECT_EQ(find("*optionmenu"), nullptr);
}

TEST_F(WrappersTest, OptionListWithoutItsWidgetsDoesNothing)
{
    build("wrapA", resources);
    // A wrapper that its creator keeps: the resource file's own go with their widgets.
    XmwOptionList *options = new XmwOptionList(find("*box"), "kept");
    options->addItem("one", "one");
    options->manageItems();
    // The shell takes the option menu, the pulldown and the items with it.
    XtDestroyWidget(shell);
    shell = nullptr;
    settle();
    EXPECT_EQ(options->widget(), nullptr);
    EXPECT_EQ(options->pulldown(), nullptr);
    EXPECT_EQ(options->itemsNum(), 0);
    EXPECT_EQ(options->addItem("two", "two"), nullptr);
    options->removeAllItems();
    options->selectItem(0);
    options->manageItems();
    delete options;
}

std::vector<int> newPages;

void recordPage(Widget, XtPointer, XtPointer call)
{
    newPages.push_back(((XfwTabBookCallbackStruct *)call)->new_page);
}

TEST_F(WrappersTest, TabSwitchesPagesQuietlyOrWithCallback)
{
    build("wrapA", resources);
    Widget w = find("*tabs");
    ASSERT_NE(w, nullptr);
    XmwTab *tab = XmwTab::getXmwTab(w);
    EXPECT_EQ(XtClass(w), tabBookWidgetClass);
    XtAddCallback(w, XfwNnewPageCallback, recordPage, nullptr);
    newPages.clear();

    EXPECT_EQ(tab->activePage(), 1);
    EXPECT_EQ(tab->activePageWidget(), find("*p1"));
    EXPECT_TRUE(tab->setActivePage(2, true));
    EXPECT_EQ(tab->activePage(), 2);
    EXPECT_EQ(tab->activePageWidget(), find("*p2"));
    EXPECT_TRUE(newPages.empty());
    EXPECT_TRUE(tab->setActivePage(1, false));
    EXPECT_EQ(newPages, std::vector<int>{1});
    settle();
    EXPECT_TRUE(isViewable(find("*p1")));
    EXPECT_FALSE(isViewable(find("*p2")));

    // A click on the second tab shows its page.
    clickOn(find("*t2"));
    EXPECT_EQ(tab->activePage(), 2);
    EXPECT_EQ(newPages.back(), 2);

    // The tab book takes its wrapper with it; a wrapper that its creator keeps outlives its
    // widget and does nothing.
    XtDestroyWidget(w);
    XmwTab *kept = new XmwTab(find("*box"), "kept");
    XtDestroyWidget(kept->widget());
    settle();
    EXPECT_EQ(find("*tabs"), nullptr);
    EXPECT_EQ(kept->widget(), nullptr);
    EXPECT_FALSE(kept->setActivePage(1, true));
    EXPECT_EQ(kept->activePage(), -1);
    EXPECT_EQ(kept->activePageWidget(), nullptr);
    delete kept;
}

}  // namespace
}  // namespace xmwtest
