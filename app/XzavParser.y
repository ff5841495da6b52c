/*
 * Grammar of the init file: the [network], [state3d] and [parameters] sections, each once and
 * in this order, every parameter once and in its order. The actions hand each part to the
 * parser object (XzavBisonParser.h), which fills XzavParams and XzavDemoParam.
 */

%define api.pure full
%define api.prefix {xzav}
%define api.token.prefix {XZAV_}
%define api.value.type {XzavTokenValue}
%parse-param {XzavBisonParser* parser}
%lex-param {XzavBisonParser* parser}
%expect 0

%code top {
/* Declared before the generated renaming of yyparse, yylex and yyerror. */
#include "XzavBisonParser.h"
}

%code requires {
#include "XzavBisonParser.h"
}

%code {
/* A parser stack of 200 entries at first, doubled up to 10000. */
#define YYINITDEPTH 200
#define YYMAXDEPTH 10000

/* The generated tables reach the parser object through these two. */
#undef yylex
#undef yyerror

static int yylex(XzavTokenValue* value, XzavBisonParser* parser)
{
    return parser->yylex(value);
}

static void yyerror(XzavBisonParser* parser, const char* message)
{
    parser->yyerror(message);
}
}

%token INT FLOAT NAME TIME QSTRING
%token NETWORK STATE3D PARAMETERS
%token START PREDICT PREDICTITER PREDICTEXEC ESTIM ESTIM1 ESTIMITER ESTIMEXEC
%token EQUALS

%%

init_file
    : network_section state3d_section parameter_section
    ;

network_section
    : NETWORK                   { parser->networkKeyword(); }
      NAME                      { parser->networkFile($3.text); }
    ;

state3d_section
    : STATE3D                   { parser->state3dKeyword(); }
      state3d_entries           { parser->state3dEnd(); }
    ;

state3d_entries
    : state3d_entry
    | state3d_entries state3d_entry
    ;

state3d_entry
    : INT NAME                  { parser->state3dEntry($1.number, $2.text); }
    ;

parameter_section
    : PARAMETERS                { parser->parametersKeyword(); }
      START EQUALS TIME         { parser->startTime($5.text); }
      PREDICT EQUALS INT        { parser->parameter(XzavBisonParser::Predict, $9.number); }
      PREDICTITER EQUALS INT    { parser->parameter(XzavBisonParser::PredictIter, $13.number); }
      PREDICTEXEC EQUALS INT    { parser->parameter(XzavBisonParser::PredictExec, $17.number); }
      ESTIM EQUALS INT          { parser->parameter(XzavBisonParser::Estim, $21.number); }
      ESTIM1 EQUALS INT         { parser->parameter(XzavBisonParser::Estim1, $25.number); }
      ESTIMITER EQUALS INT      { parser->parameter(XzavBisonParser::EstimIter, $29.number); }
      ESTIMEXEC EQUALS INT      { parser->parameter(XzavBisonParser::EstimExec, $33.number); }
    ;

%%

#undef yyparse

int XzavBisonParser::yyparse()
{
    return xzavparse(this);
}
