// XzavScanner: the scanner of the init file, a generated flex scanner (XzavFlexLexer) reading
// one file. Lines are counted from 1.
#pragma once

#ifndef XZAV_FLEX_LEXER_DECLARED
#define XZAV_FLEX_LEXER_DECLARED
#undef yyFlexLexer
#define yyFlexLexer XzavFlexLexer
#include <FlexLexer.h>
#undef yyFlexLexer
#endif

#include <fstream>

#include "BaseString.h"

class XzavScanner : public XzavFlexLexer {
public:
    // Opens the file, which must exist and be a regular file or a character device that can be
    // read; otherwise writes "Error:: cannot open input file <name>" to the error stream and
    // ends the program with status -1.
    explicit XzavScanner(const char *fileName);
    ~XzavScanner() override;
    XzavScanner(const XzavScanner &) = delete;
    XzavScanner &operator=(const XzavScanner &) = delete;

    // The generated scanner: the next token (codes of the generated parser), 0 at the end of
    // the input. A character that belongs to no token is written to the standard output and
    // ends the input.
    int yylex() override;

    const char *fileName() const { return _fileName.c_str(); }
    // The text of the current token; empty at the end of the file.
    const char *tokenText() const { return _atEnd ? "" : YYText(); }

private:
    BaseString _fileName;
    std::ifstream *_input;
    bool _atEnd;
};
