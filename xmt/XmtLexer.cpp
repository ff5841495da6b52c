// Tokenizer of the resource-string syntaxes, the argument-list parser and keyword lookup.
#include "XmtLexer.h"
#include "XmtPrivate.h"

#include <cctype>
#include <climits>
#include <cstring>
#include <string>

namespace {

void setString(XmtLexer l, const char *text, size_t len)
{
    XtFree(l->strval);
    l->strval = XtMalloc(static_cast<Cardinal>(len + 1));
    memcpy(l->strval, text, len);
    l->strval[len] = '\0';
    l->strlen = static_cast<int>(len);
}

void clearString(XmtLexer l)
{
    XtFree(l->strval);
    l->strval = nullptr;
    l->strlen = 0;
}

XmtLexerToken singleCharToken(char c)
{
    switch (c) {
    case '(': return XmtLexerLParen;
    case ')': return XmtLexerRParen;
    case '[': return XmtLexerLBracket;
    case ']': return XmtLexerRBracket;
    case '{': return XmtLexerLBrace;
    case '}': return XmtLexerRBrace;
    case '<': return XmtLexerLess;
    case '>': return XmtLexerGreater;
    case '+': return XmtLexerPlus;
    case '-': return XmtLexerMinus;
    case '*': return XmtLexerStar;
    case '/': return XmtLexerSlash;
    case '|': return XmtLexerBar;
    case '=': return XmtLexerEqual;
    case '#': return XmtLexerSharp;
    case '~': return XmtLexerTwiddle;
    case '%': return XmtLexerPercent;
    case '$': return XmtLexerDollar;
    case '.': return XmtLexerPeriod;
    case '^': return XmtLexerCaret;
    case ':': return XmtLexerColon;
    case ';': return XmtLexerSemicolon;
    case ',': return XmtLexerComma;
    default: return XmtLexerNone;
    }
}

XmtLexerToken scan(XmtLexer l)
{
    clearString(l);
    l->intval = 0;
    const char *c = l->c;
    if (!c) return XmtLexerEndOfString;
    while (*c && isspace(static_cast<unsigned char>(*c))) ++c;
    if (*c == '\0') {
        l->c = c;
        return XmtLexerEndOfString;
    }
    XmtLexerToken single = singleCharToken(*c);
    if (single != XmtLexerNone) {
        l->c = c + 1;
        return single;
    }
    if (isdigit(static_cast<unsigned char>(*c))) {
        long value = 0;
        while (isdigit(static_cast<unsigned char>(*c))) {
            value = value * 10 + (*c - '0');
            if (value > INT_MAX) value = INT_MAX;  // saturate rather than overflow
            ++c;
        }
        l->intval = static_cast<int>(value);
        l->c = c;
        return XmtLexerInteger;
    }
    if (*c == '"') {
        const char *start = ++c;
        while (*c && *c != '"') {
            if (*c == '\\') {
                if (c[1] == '\0') {
                    ++c;
                    break;
                }  // backslash at the very end
                c += 2;
            } else {
                ++c;
            }
        }
        if (*c != '"') {
            l->c = c;
            XmtWarningMsg("XmtLexer", "badString", "unterminated string.");
            return XmtLexerError;
        }
        setString(l, start, static_cast<size_t>(c - start));
        l->c = c + 1;
        return XmtLexerString;
    }
    if (isalpha(static_cast<unsigned char>(*c)) || *c == '_') {
        const char *start = c;
        while (isalnum(static_cast<unsigned char>(*c)) || *c == '_') ++c;
        l->c = c;
        setString(l, start, static_cast<size_t>(c - start));
        int index = l->keywords ? XmtLookupKeyword(l->strval, l->keywords, l->num_keywords) : -1;
        if (index >= 0) {
            l->intval = index;
            setString(l, l->keywords[index], strlen(l->keywords[index]));
            return XmtLexerKeyword;
        }
        return XmtLexerIdent;
    }
    XmtWarningMsg("XmtLexer", "badChar", "unrecognized character `%c'.", static_cast<int>(*c));
    l->c = c + 1;
    return XmtLexerError;
}

}  // namespace

XmtLexer XmtLexerCreate(String *keywords, int num_keywords)
{
    XmtLexer l = reinterpret_cast<XmtLexer>(XtCalloc(1, sizeof(XmtLexerRec)));
    l->keywords = keywords;
    l->num_keywords = keywords ? num_keywords : 0;
    l->token = XmtLexerNone;
    return l;
}

void XmtLexerDestroy(XmtLexer l)
{
    if (!l) return;
    XtFree(l->strval);
    XtFree(reinterpret_cast<char *>(l));
}

void XmtLexerInit(XmtLexer l, const char *text)
{
    l->c = text;
    l->token = XmtLexerNone;
    l->intval = 0;
    clearString(l);
}

XmtLexerToken XmtLexerGetToken(XmtLexer l)
{
    if (l->token == XmtLexerNone) l->token = scan(l);
    return l->token;
}

void XmtLexerConsumeToken(XmtLexer l)
{
    l->token = XmtLexerNone;
}

char *XmtLexerTakeString(XmtLexer l)
{
    char *s = l->strval;
    l->strval = nullptr;
    l->strlen = 0;
    l->token = XmtLexerNone;
    return s;
}

XmtLexerToken XmtLexerScanTo(XmtLexer l, const char *delimiters, Boolean include)
{
    clearString(l);
    l->intval = 0;
    const char *start = l->c ? l->c : "";
    const char *c = start;
    bool quoted = false;
    if (!delimiters) delimiters = "";
    while (*c) {
        if (*c == '\\') {
            if (c[1] == '\0') {
                ++c;
                break;
            }
            c += 2;
            continue;
        }
        if (*c == '"') {
            quoted = !quoted;
        } else if (!quoted && strchr(delimiters, *c)) {
            const char *end = include ? c + 1 : c;
            setString(l, start, static_cast<size_t>(end - start));
            l->c = include ? c + 1 : c;
            l->token = XmtLexerString;
            return l->token;
        }
        ++c;
    }
    l->c = c;
    l->token = XmtLexerEndOfString;
    return l->token;
}

Boolean XmtParseArgList(XmtLexer l, String *args, int max_args, int *count_return)
{
    int count = 0;
    if (count_return) *count_return = 0;
    if (XmtLexerGetToken(l) != XmtLexerLParen) return True;
    XmtLexerConsumeToken(l);

    const char *message = nullptr;
    const char *name = nullptr;
    const char *c = l->c ? l->c : "";
    for (;;) {
        // One argument: raw text up to "," or ")" at depth 0 outside double quotes.
        std::string arg;
        int depth = 0;
        bool quoted = false;
        while (*c) {
            if (*c == '\\') {
                if (c[1] == '\0') {
                    ++c;
                    break;
                }
                arg += c[1];
                c += 2;
                continue;
            }
            if (*c == '"')
                quoted = !quoted;
            else if (!quoted) {
                if (*c == '(')
                    ++depth;
                else if (*c == ')') {
                    if (depth == 0) break;
                    --depth;
                } else if (*c == ',' && depth == 0)
                    break;
            }
            arg += *c;
            ++c;
        }
        size_t first = arg.find_first_not_of(" \t\n");
        size_t last = arg.find_last_not_of(" \t\n");
        arg = first == std::string::npos ? std::string() : arg.substr(first, last - first + 1);
        if (*c == '\0') {
            message = "syntax error in argument list";
            name = "syntax";
            break;
        }
        bool closing = *c == ')';
        if (!(closing && arg.empty() && count == 0) && !(closing && arg.empty())) {
            if (count >= max_args) {
                message = "too many arguments in argument list.";
                name = "tooMany";
                break;
            }
            args[count++] = XtNewString(arg.c_str());
        }
        ++c;
        if (closing) {
            l->c = c;
            l->token = XmtLexerNone;
            if (count_return) *count_return = count;
            return True;
        }
    }

    XmtWarningMsg("_XmtParseArgList", name, message);
    for (int i = 0; i < count; ++i) {
        XtFree(args[i]);
        args[i] = nullptr;
    }
    // Skip tokens to ")" or the end.
    l->c = c;
    l->token = XmtLexerNone;
    for (;;) {
        XmtLexerToken t = XmtLexerGetToken(l);
        XmtLexerConsumeToken(l);
        if (t == XmtLexerRParen || t == XmtLexerEndOfString) break;
    }
    return False;
}

int XmtLookupKeyword(const char *word, String *keywords, int num_keywords)
{
    if (!word || !keywords) return -1;
    int low = 0, high = num_keywords - 1;
    while (high - low + 1 > 4) {
        int mid = low + (high - low) / 2;
        int cmp = strcmp(word, keywords[mid]);
        if (cmp == 0) return mid;
        if (cmp < 0)
            high = mid - 1;
        else
            low = mid + 1;
    }
    for (int i = high; i >= low; --i)
        if (strcmp(word, keywords[i]) == 0) return i;
    return -1;
}

void xmt::skipStatement(XmtLexer lexer)
{
    if (lexer->token == XmtLexerSemicolon || lexer->token == XmtLexerEndOfString) {
        XmtLexerConsumeToken(lexer);
        return;
    }
    XmtLexerScanTo(lexer, ";", True);
    XmtLexerConsumeToken(lexer);
}
