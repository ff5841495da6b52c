// XzavBisonParser: the table-driven LALR(1) parser class of the init file. Its tables and its
// yyparse are generated at build time from app/XzavParser.y; a subclass supplies the tokens
// (yylex), the error report (yyerror) and what each part of the file sets.
#pragma once

// The value of a token: the number of an INT, or the position of a NAME's or TIME's text in
// the subclass's text store.
struct XzavTokenValue {
    long number;
    int text;
};

class XzavBisonParser {
public:
    // The init-file parameters that take an integer value, in file order.
    enum Parameter { Predict, PredictIter, PredictExec, Estim, Estim1, EstimIter, EstimExec };

    XzavBisonParser() {}
    virtual ~XzavBisonParser() {}

    // Parses the whole input; 0 when it was accepted.
    int yyparse();

    // Reports a syntax error ("syntax error" or "memory exhausted" from the generated tables).
    virtual void yyerror(const char *message) = 0;
    // The next token and its value; 0 at the end of the input.
    virtual int yylex(XzavTokenValue *value) = 0;

    // Grammar actions, in the order the grammar performs them.
    virtual void networkKeyword() = 0;
    virtual void networkFile(int text) = 0;
    virtual void state3dKeyword() = 0;
    virtual void state3dEntry(long curve, int text) = 0;
    virtual void state3dEnd() = 0;
    virtual void parametersKeyword() = 0;
    virtual void startTime(int text) = 0;
    virtual void parameter(Parameter which, long value) = 0;

    XzavBisonParser(const XzavBisonParser &) = delete;
    XzavBisonParser &operator=(const XzavBisonParser &) = delete;
};
