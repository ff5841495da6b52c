// Tokenizer of every resource-string syntax of the tools layer, its argument-list parser and
// the keyword lookup.
#pragma once

#include "Xmt.h"

typedef enum {
    XmtLexerString = 1,
    XmtLexerIdent = 2,
    XmtLexerKeyword = 3,
    XmtLexerInteger = 4,
    XmtLexerLParen = 5,
    XmtLexerRParen = 6,
    XmtLexerLBracket = 7,
    XmtLexerRBracket = 8,
    XmtLexerLBrace = 9,
    XmtLexerRBrace = 10,
    XmtLexerLess = 11,
    XmtLexerGreater = 12,
    XmtLexerPlus = 13,
    XmtLexerMinus = 14,
    XmtLexerStar = 15,
    XmtLexerSlash = 16,
    XmtLexerBar = 17,
    XmtLexerEqual = 18,
    XmtLexerSharp = 19,
    XmtLexerTwiddle = 20,
    XmtLexerPercent = 21,
    XmtLexerDollar = 22,
    XmtLexerPeriod = 23,
    XmtLexerCaret = 24,
    XmtLexerColon = 25,
    XmtLexerSemicolon = 26,
    XmtLexerComma = 27,
    XmtLexerEndOfString = 28,
    XmtLexerError = 29,
    XmtLexerNone = 0  // no current token: the next XmtLexerGetToken scans one
} XmtLexerToken;

typedef struct _XmtLexerRec {
    const char *c;        // current position in the text
    XmtLexerToken token;  // current token, XmtLexerNone once consumed
    int intval;           // integer value, or keyword index
    char *strval;         // identifier, keyword or string text (owned by the lexer)
    int strlen;           // its length
    String *keywords;     // sorted keyword table (not owned)
    int num_keywords;
} XmtLexerRec, *XmtLexer;

XmtLexer XmtLexerCreate(String *keywords, int num_keywords);
void XmtLexerDestroy(XmtLexer lexer);
// Starts scanning text (not copied: it must outlive the scan); drops the current token.
void XmtLexerInit(XmtLexer lexer, const char *text);
// The current token, scanning the next one when the current one was consumed.
XmtLexerToken XmtLexerGetToken(XmtLexer lexer);
// Consumes the current token: the next XmtLexerGetToken scans a new one. The text of the
// consumed token stays readable (XmtLexerStrValue) until the next token is scanned.
void XmtLexerConsumeToken(XmtLexer lexer);
// Takes the raw text up to (and with include, including) the first delimiter outside double
// quotes as a string token (current until consumed); at the end of the text without a
// delimiter the token is XmtLexerEndOfString. A current unconsumed token is dropped first.
XmtLexerToken XmtLexerScanTo(XmtLexer lexer, const char *delimiters, Boolean include);

#define XmtLexerStrValue(lexer) ((lexer)->strval)
#define XmtLexerStrLength(lexer) ((lexer)->strlen)
#define XmtLexerIntValue(lexer) ((lexer)->intval)
// Hands the current string value over to the caller (free with XtFree) and consumes the token.
char *XmtLexerTakeString(XmtLexer lexer);

// Parses an optional parenthesised argument list at the lexer's position. Each argument is
// returned as a newly allocated string (free with XtFree); *count_return receives the count.
// True when well formed (also when there is no list).
Boolean XmtParseArgList(XmtLexer lexer, String *args, int max_args, int *count_return);

// Index of word in the sorted table, or -1.
int XmtLookupKeyword(const char *word, String *keywords, int num_keywords);
