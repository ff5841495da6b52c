// The menu item-list language: parser, String-to-"XmtMenuItemList" converter and freeing.
#include "XmtMenu.h"
#include "XmtLexer.h"
#include "XmtProcedures.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char *kClass = "XmtMenu";

// Sorted keyword table of the item-list language.
String keywords[] = {
    (String) "Alt",     (String) "Button",  (String) "Ctrl",   (String) "DoubleLine",
    (String) "Help",    (String) "Line",    (String) "Lock",   (String) "Meta",
    (String) "Off",     (String) "On",      (String) "Pixmap", (String) "Shift",
    (String) "Submenu", (String) "Tearoff", (String) "Title",  (String) "Toggle"};
enum {
    kAlt,
    kButton,
    kCtrl,
    kDoubleLine,
    kHelp,
    kLine,
    kLock,
    kMeta,
    kOff,
    kOn,
    kPixmap,
    kShift,
    kSubmenu,
    kTearoff,
    kTitle,
    kToggle
};
const int kNumKeywords = sizeof keywords / sizeof keywords[0];

void freeItemStrings(XmtMenuItem *item)
{
    XtFree(item->label);
    XtFree(item->accelerator);
    XtFree(item->accelerator_label);
    XtFree(item->symbol_name);
    XtFree(item->alt_label);
    XtFree(item->name);
    XtFree(item->submenu_name);
    if ((item->type & XmtMenuItemCallbackList) && item->callback) {
        XtCallbackList list = (XtCallbackList)item->callback;
        for (XtCallbackList cb = list; cb->callback; ++cb)
            if (cb->callback == XmtCallCallback) XmtFreeCallList((XmtCallList)cb->closure);
        XtFree((char *)list);
    }
    memset(item, 0, sizeof *item);
}

// Skips to the next ";" (consumed) or the end of the text.
void skipItem(XmtLexer l)
{
    for (;;) {
        XmtLexerToken t = XmtLexerGetToken(l);
        if (t == XmtLexerEndOfString) return;
        XmtLexerConsumeToken(l);
        if (t == XmtLexerSemicolon) return;
    }
}

// Takes a label with its mnemonic: the character after the first "_" is the mnemonic and that
// "_" is removed (not for pixmap names).
void takeLabel(const char *text, bool pixmap, String *label, char *mnemonic)
{
    std::string s = text ? text : "";
    *mnemonic = '\0';
    if (!pixmap) {
        size_t u = s.find('_');
        if (u != std::string::npos && u + 1 < s.size()) {
            *mnemonic = s[u + 1];
            s.erase(u, 1);
        }
    }
    *label = XtNewString(s.c_str());
}

const char *itemName(const XmtMenuItem &item)
{
    if (item.name) return item.name;
    if (item.label) return item.label;
    return "";
}

// Turns a callback string into a toolkit callback list through the callback procedures' parser.
bool convertCallback(XmtMenuItem *item, const char *text)
{
    if (!XmtCallbackConverterRegistered()) {
        XmtWarningMsg(kClass, "noConverter",
                      "no String to XtCallbackList converter registered.\n\tCall "
                      "XmtRegisterCallbackConverter().");
        return true;
    }
    XmtCallList calls = XmtParseCallbackString(text);
    if (calls == NULL) {
        XmtWarningMsg(kClass, "badCallback", "bad callback string for item '%s'", itemName(*item));
        return true;
    }
    XtCallbackList cb = (XtCallbackList)XtCalloc(2, sizeof(XtCallbackRec));
    cb[0].callback = XmtCallCallback;
    cb[0].closure = (XtPointer)calls;
    item->callback = (XtPointer)cb;
    item->type |= XmtMenuItemCallbackList;
    return true;
}

// Parses one item; false when the item is dropped (the lexer then stands after its ";").
bool parseItem(XmtLexer l, XmtMenuItem *item)
{
    XmtLexerToken t = XmtLexerGetToken(l);
    // 1. optional name
    if (t == XmtLexerIdent) {
        item->name = XtNewString(XmtLexerStrValue(l));
        XmtLexerConsumeToken(l);
        if (XmtLexerGetToken(l) != XmtLexerColon) {
            XmtWarningMsg(kClass, "colonExpected", "colon expected after item name %s.",
                          item->name);
            skipItem(l);
            return false;
        }
        XmtLexerConsumeToken(l);
        t = XmtLexerGetToken(l);
    }
    // 2. separators
    if (t == XmtLexerMinus || t == XmtLexerEqual) {
        item->type = (t == XmtLexerMinus) ? XmtMenuItemSeparator : XmtMenuItemDoubleSeparator;
        XmtLexerConsumeToken(l);
        for (t = XmtLexerGetToken(l); t == XmtLexerMinus || t == XmtLexerEqual;
             t = XmtLexerGetToken(l))
            XmtLexerConsumeToken(l);
        if (t != XmtLexerSemicolon) {
            XmtWarningMsg(kClass, "semicolonAfterSeparator", "semicolon expeced after separator.");
            skipItem(l);
            return false;
        }
        XmtLexerConsumeToken(l);
        return true;
    }
    // 3. type keyword, 4. flags
    item->type = XmtMenuItemPushButton;
    bool typeSeen = false;
    while (t == XmtLexerKeyword) {
        int k = XmtLexerIntValue(l);
        unsigned kind = item->type & XmtMenuItemTypeMask;
        if (!typeSeen && (k == kButton || k == kToggle || k == kSubmenu || k == kTitle ||
                          k == kLine || k == kDoubleLine)) {
            kind = k == kButton    ? XmtMenuItemPushButton
                   : k == kToggle  ? XmtMenuItemToggleButton
                   : k == kSubmenu ? XmtMenuItemCascadeButton
                   : k == kTitle   ? XmtMenuItemLabel
                   : k == kLine    ? XmtMenuItemSeparator
                                   : XmtMenuItemDoubleSeparator;
            item->type = (item->type & ~XmtMenuItemTypeMask) | kind;
            typeSeen = true;
        } else if (k == kHelp) {
            item->type |= XmtMenuItemHelp;
        } else if (k == kOn || k == kOff) {
            item->type = (item->type & ~XmtMenuItemTypeMask) | XmtMenuItemToggleButton;
            if (k == kOn)
                item->type |= XmtMenuItemOn;
            else
                item->type &= ~XmtMenuItemOn;
        } else if (k == kPixmap) {
            item->type |= XmtMenuItemPixmap;
        } else if (k == kTearoff) {
            item->type |= XmtMenuItemTearoff;
        } else {
            XmtWarningMsg(kClass, "unexpectedKeyword", "item \"%s\": unexpected keyword \"%s\"",
                          itemName(*item), XmtLexerStrValue(l));
            skipItem(l);
            return false;
        }
        XmtLexerConsumeToken(l);
        t = XmtLexerGetToken(l);
    }
    bool pixmap = (item->type & XmtMenuItemPixmap) != 0;
    // 5. label and alternate label
    if (t == XmtLexerString) {
        takeLabel(XmtLexerStrValue(l), pixmap, &item->label, &item->mnemonic);
        XmtLexerConsumeToken(l);
        t = XmtLexerGetToken(l);
        if (t == XmtLexerBar) {
            XmtLexerConsumeToken(l);
            if (XmtLexerGetToken(l) != XmtLexerString) {
                XmtWarningMsg(kClass, "missingLabel",
                              "item '%s': alternate label expected after '|'", itemName(*item));
                skipItem(l);
                return false;
            }
            takeLabel(XmtLexerStrValue(l), pixmap, &item->alt_label, &item->alt_mnemonic);
            item->type = (item->type & ~XmtMenuItemTypeMask) | XmtMenuItemToggleButton;
            XmtLexerConsumeToken(l);
            t = XmtLexerGetToken(l);
        }
    }
    // 6. accelerator
    if (t == XmtLexerLBracket) {
        XmtLexerConsumeToken(l);
        std::string translation, text;
        for (t = XmtLexerGetToken(l); t == XmtLexerKeyword; t = XmtLexerGetToken(l)) {
            int k = XmtLexerIntValue(l);
            if (k != kCtrl && k != kShift && k != kMeta && k != kAlt && k != kLock) break;
            std::string mod = XmtLexerStrValue(l);
            XmtLexerConsumeToken(l);
            XmtLexerToken sign = XmtLexerGetToken(l);
            if (sign != XmtLexerPlus && sign != XmtLexerMinus) {
                XmtWarningMsg(kClass, "missingPlus",
                              "item \"%s\": modifier name in accelerator must be followed by "
                              "`+' or `-'",
                              itemName(*item));
                skipItem(l);
                return false;
            }
            XmtLexerConsumeToken(l);
            translation += mod + " ";
            text += mod + (sign == XmtLexerPlus ? "+" : "-");
        }
        std::string key;
        if (t == XmtLexerString || t == XmtLexerIdent) {
            key = XmtLexerStrValue(l) ? XmtLexerStrValue(l) : "";
            text += key;
            if (!key.empty() && !isalnum((unsigned char)key[0])) {
                char code[16];
                snprintf(code, sizeof code, "%d", (int)(unsigned char)key[0]);
                key = code;
            }
        } else if (t == XmtLexerInteger) {
            char number[32];
            snprintf(number, sizeof number, "%d", XmtLexerIntValue(l));
            key = number;
            text += key;
        }
        if (key.empty()) {
            XmtWarningMsg(kClass, "missingKeysym", "item \"%s\": accelerator is missing keysym",
                          itemName(*item));
            skipItem(l);
            return false;
        }
        XmtLexerConsumeToken(l);
        if (XmtLexerGetToken(l) != XmtLexerRBracket) {
            XmtWarningMsg(kClass, "missingRBracket",
                          "`]' expected at end of accelerator for item \"%s\"", itemName(*item));
            skipItem(l);
            return false;
        }
        XmtLexerConsumeToken(l);
        translation += "<Key>" + key;
        item->accelerator = XtNewString(translation.c_str());
        item->accelerator_label = XtNewString(text.c_str());
        t = XmtLexerGetToken(l);
    }
    // 7. submenu
    if (t == XmtLexerMinus) {
        XmtLexerConsumeToken(l);
        bool ok = XmtLexerGetToken(l) == XmtLexerGreater;
        if (ok) {
            XmtLexerConsumeToken(l);
            ok = XmtLexerGetToken(l) == XmtLexerIdent;
        }
        if (!ok) {
            XmtWarningMsg(kClass, "missingSubmenuName",
                          "item \"%s\": submenu name expected after `->'.", itemName(*item));
            item->type = (item->type & ~XmtMenuItemTypeMask) | XmtMenuItemPushButton;
            skipItem(l);
            return false;
        }
        item->submenu_name = XtNewString(XmtLexerStrValue(l));
        item->type = (item->type & ~XmtMenuItemTypeMask) | XmtMenuItemCascadeButton;
        XmtLexerConsumeToken(l);
        t = XmtLexerGetToken(l);
    }
    // 8. symbol
    if (t == XmtLexerDollar) {
        XmtLexerConsumeToken(l);
        if (XmtLexerGetToken(l) != XmtLexerIdent) {
            XmtWarningMsg(kClass, "missingSymbol", "item '%s': symbol name expected after '$'.",
                          itemName(*item));
            skipItem(l);
            return false;
        }
        item->symbol_name = XtNewString(XmtLexerStrValue(l));
        XmtLexerConsumeToken(l);
        t = XmtLexerGetToken(l);
    }
    // 9. callback
    if (t == XmtLexerSemicolon) {
        XmtLexerConsumeToken(l);
        return true;
    }
    if (t == XmtLexerLBrace) {
        XmtLexerConsumeToken(l);
        std::string text;
        if (XmtLexerScanTo(l, "}", False) == XmtLexerString) {
            text = XmtLexerStrValue(l);
            XmtLexerConsumeToken(l);
        }
        if (XmtLexerGetToken(l) == XmtLexerRBrace) {
            XmtLexerConsumeToken(l);
            if (XmtLexerGetToken(l) == XmtLexerSemicolon) {
                XmtLexerConsumeToken(l);
                return convertCallback(item, text.c_str());
            }
        }
    } else if (t == XmtLexerIdent) {
        std::string text = XmtLexerStrValue(l);
        XmtLexerConsumeToken(l);
        if (XmtLexerScanTo(l, ";", False) == XmtLexerString) {
            text += XmtLexerStrValue(l);
            XmtLexerConsumeToken(l);
        }
        if (XmtLexerGetToken(l) == XmtLexerSemicolon) {
            XmtLexerConsumeToken(l);
            return convertCallback(item, text.c_str());
        }
    }
    XmtWarningMsg(kClass, "semicolonExpected",
                  "item \"%s\": semicolon expected at end of item description.", itemName(*item));
    skipItem(l);
    return false;
}

}  // namespace

XmtMenuItem *XmtParseMenuItems(const char *text)
{
    XmtLexer l = XmtLexerCreate(keywords, kNumKeywords);
    XmtLexerInit(l, text ? text : "");
    std::vector<XmtMenuItem> items;
    while (XmtLexerGetToken(l) != XmtLexerEndOfString) {
        XmtMenuItem item;
        memset(&item, 0, sizeof item);
        if (parseItem(l, &item))
            items.push_back(item);
        else
            freeItemStrings(&item);
    }
    XmtLexerDestroy(l);
    if (items.empty()) return NULL;
    XmtMenuItem *result = (XmtMenuItem *)XtCalloc(items.size() + 1, sizeof(XmtMenuItem));
    memcpy(result, items.data(), items.size() * sizeof(XmtMenuItem));
    return result;
}

void XmtFreeMenuItems(XmtMenuItem *items)
{
    if (items == NULL) return;
    for (XmtMenuItem *i = items; i->type != XmtMenuItemEnd; ++i) freeItemStrings(i);
    XtFree((char *)items);
}

namespace {

Boolean convertStringToMenuItems(Display *dpy, XrmValue *, Cardinal *, XrmValue *from, XrmValue *to,
                                 XtPointer *)
{
    if (to->addr != NULL && to->size < sizeof(XmtMenuItem *)) {
        to->size = sizeof(XmtMenuItem *);
        return False;
    }
    XmtMenuItem *items = XmtParseMenuItems((const char *)from->addr);
    if (items == NULL) {
        XtDisplayStringConversionWarning(dpy, (String)from->addr, (String)XmtRXmtMenuItemList);
        return False;
    }
    if (to->addr != NULL) {
        *(XmtMenuItem **)to->addr = items;
    } else {
        static XmtMenuItem *cell;
        cell = items;
        to->addr = (XPointer)&cell;
    }
    to->size = sizeof(XmtMenuItem *);
    return True;
}

void destroyMenuItems(XtAppContext, XrmValue *to, XtPointer, XrmValue *, Cardinal *)
{
    XmtFreeMenuItems(*(XmtMenuItem **)to->addr);
}

}  // namespace

void XmtRegisterMenuItemsConverter(void)
{
    static bool done = false;
    if (done) return;
    done = true;
    // Not cached: every menu gets an item array of its own, which the menu frees when it is
    // destroyed (the toolkit calls no destructor for uncached results).
    XtSetTypeConverter(XtRString, XmtRXmtMenuItemList, convertStringToMenuItems, NULL, 0,
                       XtCacheNone, destroyMenuItems);
}
