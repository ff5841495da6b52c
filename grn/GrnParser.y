/*
 * Grammar of the road network file: nine sections in a fixed order, each a section name, a
 * count specification and (except for the title) a braced list of records. The actions hand
 * every record to GrnParser (GrnParser.h), which creates and initialises its element as soon
 * as the record is complete.
 *
 * The generated class is GrnBisonParser (namespace grnparser); GrnParser derives from it.
 */

%skeleton "lalr1.cc"
%require "3.2"
%language "c++"
%define api.namespace {grnparser}
%define api.parser.class {GrnBisonParser}
%define parse.error simple
%parse-param {GrnParser& driver}
%lex-param {GrnParser& driver}
%expect 0

%code requires {
#include <string>
class GrnParser;
}

%code {
#include "GrnParser.h"

static int yylex(grnparser::GrnBisonParser::value_type* value, GrnParser& driver)
{
    return driver.yylex(value);
}
}

/* Plain values on the stack: the texts of section names and strings stay with GrnParser until
   their record is complete. Every member fills the whole value: the parser copies values as
   eight bytes, and a load of eight bytes right after a store of four waits for the store to
   reach the cache (a stall on every integer token). Integers are ints and numbers are floats,
   held in wider types. */
%union {
    long long integer;
    double real;
    double number;
    const std::string *text;
}

%token SEP "separator"
%token OPEN "{"
%token CLOSE "}"
%token <text> SECTION "section name"
%token <text> STRING "string"
%token <integer> INTEGER "integer"
%token <real> REAL "real"

%nterm <integer> count
%nterm <number> number

%%

network_file
    : title_section
      label_section
      node_section
      link_section
      connector_section
      prohibitor_section
      sensor_section
      signal_section
      toll_plaza_section
    ;

section_name
    : SECTION                                   { driver.sectionName(*$1); }
    ;

count
    : SEP                                       { $$ = 0; }
    | SEP INTEGER                               { $$ = $2; }
    ;

number
    : INTEGER                                   { $$ = static_cast<float>($1); }
    | REAL                                      { $$ = driver.narrow($1); }
    ;

/* 1: [Title] */

title_section
    : section_name count STRING                 { driver.title(*$3); }
    ;

/* 2: [Link Labels] */

label_section
    : section_name count                        { driver.reserve(GrnParser::Labels, $2); }
      OPEN labels CLOSE
    ;

labels
    : %empty
    | labels label
    ;

label
    : OPEN INTEGER STRING CLOSE                 { driver.label($2, *$3); }
    ;

/* 3: [Nodes] */

node_section
    : section_name count                        { driver.reserve(GrnParser::Nodes, $2); }
      OPEN nodes CLOSE
    ;

nodes
    : node
    | nodes node
    ;

node
    : OPEN INTEGER INTEGER STRING CLOSE         { driver.node($2, $3, *$4); }
    ;

/* 4: [Links], with their segments and lanes */

link_section
    : section_name count count count            { driver.reserve(GrnParser::Links, $2);
                                                  driver.reserve(GrnParser::Segments, $3);
                                                  driver.reserve(GrnParser::Lanes, $4); }
      OPEN links CLOSE
    ;

links
    : link
    | links link
    ;

link
    : link_header segments CLOSE
    ;

link_header
    : OPEN INTEGER INTEGER INTEGER INTEGER INTEGER
                                                { driver.link($2, $3, $4, $5, $6); }
    ;

segments
    : segment
    | segments segment
    ;

segment
    : segment_header arc lanes CLOSE
    ;

segment_header
    : OPEN INTEGER INTEGER number               { driver.segment($2, $3, $4, 0.0f); }
    | OPEN INTEGER INTEGER number number        { driver.segment($2, $3, $4, $5); }
    | OPEN INTEGER INTEGER number number INTEGER
                                                { driver.segment($2, $3, $4, $5);
                                                  driver.performanceFunction($6); }
    ;

arc
    : OPEN number number number number number CLOSE
                                                { driver.arc($2, $3, $4, $5, $6); }
    ;

lanes
    : lane
    | lanes lane
    ;

lane
    : OPEN INTEGER INTEGER CLOSE                { driver.lane($2, $3); }
    ;

/* 5: [Lane Connectors] */

connector_section
    : section_name count OPEN connectors CLOSE
    ;

connectors
    : connector
    | connectors connector
    ;

connector
    : OPEN INTEGER INTEGER CLOSE                { driver.connector($2, $3); }
    ;

/* 6: [Turn Prohibitors]; the topology is complete after it */

prohibitor_section
    : section_name count OPEN prohibitors CLOSE { driver.organize(); }
    ;

prohibitors
    : %empty
    | prohibitors prohibitor
    ;

prohibitor
    : OPEN INTEGER INTEGER CLOSE                { driver.prohibitor($2, $3); }
    ;

/* 7: [Sensors], grouped in surveillance stations */

sensor_section
    : section_name count                        { driver.reserve(GrnParser::Sensors, $2); }
      OPEN surv_stations CLOSE
    ;

surv_stations
    : %empty
    | surv_stations surv_station
    ;

surv_station
    : surv_header link_sensor CLOSE
    | surv_header lane_sensors CLOSE
    ;

surv_header
    : OPEN INTEGER INTEGER number INTEGER number
                                                { driver.survStation($2, $3, $4, $5, $6); }
    ;

link_sensor
    : OPEN INTEGER number CLOSE                 { driver.sensor($2, $3, -1); }
    ;

lane_sensors
    : lane_sensor
    | lane_sensors lane_sensor
    ;

lane_sensor
    : OPEN INTEGER number INTEGER CLOSE         { driver.sensor($2, $3, $4); }
    ;

/* 8: [Signals], grouped in control stations */

signal_section
    : section_name count                        { driver.reserve(GrnParser::Signals, $2); }
      OPEN ctrl_stations CLOSE
    ;

ctrl_stations
    : %empty
    | ctrl_stations ctrl_station
    ;

ctrl_station
    : ctrl_header link_signal CLOSE
    | ctrl_header lane_signals CLOSE
    ;

ctrl_header
    : OPEN INTEGER number INTEGER number        { driver.ctrlStation($2, $3, $4, $5); }
    ;

link_signal
    : OPEN INTEGER INTEGER CLOSE                { driver.signal($2, $3, -1); }
    ;

lane_signals
    : lane_signal
    | lane_signals lane_signal
    ;

lane_signal
    : OPEN INTEGER INTEGER INTEGER CLOSE        { driver.signal($2, $3, $4); }
    ;

/* 9: [Toll Plazas], control stations of booths */

toll_plaza_section
    : section_name count OPEN toll_plazas CLOSE { driver.finished(); }
    ;

toll_plazas
    : %empty
    | toll_plazas toll_plaza
    ;

toll_plaza
    : toll_plaza_header booths CLOSE
    ;

toll_plaza_header
    : OPEN number INTEGER number                { driver.tollPlaza($2, $3, $4); }
    ;

booths
    : booth
    | booths booth
    ;

booth
    : OPEN INTEGER INTEGER INTEGER INTEGER INTEGER number CLOSE
                                                { driver.booth($2, $3, $4, $5, $6, $7); }
    ;

%%

void grnparser::GrnBisonParser::error(const std::string& message)
{
    // The system's own wording of the two failures of the generated parser.
    if (message == "syntax error")
        driver.yyerror("parse error");
    else if (message == "memory exhausted")
        driver.yyerror("parser stack overflow");
    else
        driver.yyerror(message.c_str());
}
