// Scanner of the road network file: a generated flex scanner (GrnFlexLexer) reading one file.
#pragma once

#ifndef GRN_FLEX_LEXER_DECLARED
#define GRN_FLEX_LEXER_DECLARED
#undef yyFlexLexer
#define yyFlexLexer GrnFlexLexer
#include <FlexLexer.h>
#undef yyFlexLexer
#endif

#include <string>

class GrnScanner : public GrnFlexLexer {
public:
    // Token kinds handed to the parser (0 ends the input).
    enum Token {
        EndOfInput = 0,
        Separator,    // ":" or "="
        OpenBrace,    // "{"
        CloseBrace,   // "}"
        SectionName,  // "[" letters, blanks and tabs "]"
        Integer,      // decimal, octal or hexadecimal, optionally signed
        Real,         // digits with a point and/or an exponent, optionally signed
        String        // double quote, anything but a double quote, double quote
    };

    // No token, blank run or comment line may be longer than this (the size of the input
    // buffer the scanner once had).
    static const int BufferSize = 16384;
    // The file is read in chunks of this size, straight into the scanner's buffer.
    static const int ReadSize = 1 << 16;

    // Opens the file, which must exist and be a regular file or a character device; otherwise
    // writes "Error:: cannot open input file <name>" and ends the program with status -1.
    explicit GrnScanner(const char *fileName);
    ~GrnScanner() override;
    GrnScanner(const GrnScanner &) = delete;
    GrnScanner &operator=(const GrnScanner &) = delete;

    const std::string &fileName() const { return _fileName; }

    // Size of the file in bytes when known (regular files), else 0.
    long long fileSize() const { return _fileSize; }

    // The current token text, without its first character when that is delimiters[0] and cut
    // at the first later occurrence of delimiters[1]: "[]" gives a section name's text, "\"\""
    // a string's text.
    std::string text(const char *delimiters) const;
    // The same text, assigned to a string (whose storage is reused).
    void text(const char *delimiters, std::string &into) const;

    // The current token as a number: an integer token with base detection ("0x" hexadecimal,
    // a leading "0" octal, else decimal; conversion stops at the first digit not valid in the
    // base), as a 32-bit value; a real token in double precision.
    int integerValue() const;
    double realValue() const;

protected:
    int LexerInput(char *buf, int maxSize) override;

private:
    std::string _fileName;
    int _fd = -1;
    long long _fileSize = 0;
};
