// XzavParser: reads an init file into XzavParams and XzavDemoParam.
//
// The file has three sections, each present once, in this order, with every parameter once and
// in this order:
//     [network]    NAME                   the road network file
//     [state3d]    INT NAME ...           curve number and state-file base name, one or more
//     [parameters] [start] = hh:mm:ss  [predict] = INT  [predictIter] = INT
//                  [predictExec] = INT  [estim] = INT  [estim1] = INT  [estimIter] = INT
//                  [estimExec] = INT
// Progress goes to the standard output; the first error ends the program with status -1.
#pragma once

#include <deque>
#include <string>

#include "BaseString.h"
#include "XzavBisonParser.h"

class XzavDemoParam;
class XzavParams;
class XzavScanner;

class XzavParser : public XzavBisonParser {
public:
    // Builds the scanner on the file: a file that does not exist, is not a regular file or
    // character device, or cannot be read ends the program ("Error:: cannot open input file
    // <name>", status -1).
    explicit XzavParser(const char *fileName);
    ~XzavParser() override;

    // Parses the whole file into the two records; returns 0 when the file was accepted. A
    // second parse on one parser ends the program ("Error:: cannot parsing <name> twice").
    int parse(XzavParams *params, XzavDemoParam *demoParam);

    // Writes "parse error" (for the tables' "syntax error"), or "parser stack overflow" (for
    // "memory exhausted"), with " (<file>:<line>) token: <text>" to the error stream and ends
    // the program with status -1.
    void yyerror(const char *message) override;
    int yylex(XzavTokenValue *value) override;

    void networkKeyword() override;
    void networkFile(int text) override;
    void state3dKeyword() override;
    void state3dEntry(long curve, int text) override;
    void state3dEnd() override;
    void parametersKeyword() override;
    void startTime(int text) override;
    void parameter(Parameter which, long value) override;

private:
    // A value below minimum (or beyond the 32-bit range) is refused with a warning naming the
    // keyword; false then.
    bool accept(const char *keyword, long value, long minimum, long current);

    XzavScanner *_scanner;
    XzavParams *_params;
    XzavDemoParam *_demoParam;
    std::deque<std::string> _texts;
    int _estimIterDefault;  // estimIter before the file set it
};
