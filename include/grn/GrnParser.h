// Parser of the road network file: a generated LALR(1) parser (GrnBisonParser) over a
// GrnScanner, filling whatever network it is handed. Every record creates and initialises its
// element as soon as it is complete; errors end the program (see parse).
#pragma once

#include <string>

#include "GrnBisonParser.hh"
#include "GrnScanner.h"

// The generated parser class.
typedef grnparser::GrnBisonParser GrnBisonParser;

class GrnNetwork;

class GrnParser : public GrnBisonParser {
public:
    // The lists whose capacity the section counts hint at.
    enum Capacity { Labels, Nodes, Links, Segments, Lanes, Sensors, Signals };

    // Builds the scanner on the file (a missing file ends the program, see GrnScanner); no
    // network yet.
    explicit GrnParser(const char *fileName);
    ~GrnParser() override;
    GrnParser(const GrnParser &) = delete;
    GrnParser &operator=(const GrnParser &) = delete;

    // Reads the whole file into the network: sets its file name, reports "Parsing network
    // database <file>" through its message operation, creates every element in file order,
    // organises the network after the [Turn Prohibitors] section and reports "Finished parsing
    // network database <file>" after the ninth. Returns only after a complete file: syntax
    // errors, element errors and scanner failures end the program. A parser reads one network
    // only; a second call ends the program.
    void parse(GrnNetwork *network);

    // Writes the message, " (", the file name, ":", the line number, ")" to the error stream
    // and ends the program with status -1.
    [[noreturn]] void yyerror(const char *message);
    // A real narrowed to single precision; one outside its range is a parse error.
    float narrow(double value);

    // The next token from the scanner, its value stored for the grammar.
    int yylex(GrnBisonParser::value_type *value);

    const char *fileName() const { return _scanner.fileName().c_str(); }
    int lineNumber() const { return _scanner.lineno(); }

    // Capacity hint of a section: a count below 1 takes the list's default, and no hint
    // reserves more entries than the file could hold.
    int clampedCapacity(Capacity list, int count) const;

    // Grammar actions, one per record (in file order).
    void sectionName(const std::string &text);
    void title(const std::string &text);
    void reserve(Capacity list, int count);
    void label(int code, const std::string &name);
    void node(int code, int type, const std::string &name);
    void link(int code, int type, int upNode, int dnNode, int label);
    void segment(int code, int speedLimit, float freeSpeed, float grade);
    void performanceFunction(int index);
    void arc(float startX, float startY, float bulge, float endX, float endY);
    void lane(int code, int rules);
    void connector(int upLane, int dnLane);
    void prohibitor(int fromLink, int toLink);
    void organize();
    void survStation(int type, int task, float zoneLength, int segment, float position);
    void sensor(int code, float workProbability, int lane);
    void ctrlStation(int type, float visibility, int segment, float position);
    void signal(int code, int state, int lane);
    void tollPlaza(float visibility, int segment, float position);
    void booth(int code, int state, int lane, int rules, int maxSpeed, float stopTime);
    void finished();

private:
    // Completes an element's message for a non-zero init result: "Problem in parsing (file:line)";
    // a negative result ends the program with status -1.
    void check(int result);

    // The element being initialised stays reachable from the parser until the next one, also
    // when its init fails and the program ends.
    template <class T> T *keep(T *element)
    {
        _element = element;
        return element;
    }

    // The current token's text without its delimiters, in the text slot after the last one
    // used: a record holds at most one text, so two slots keep it until the record is complete.
    const std::string *keepText(const char *delimiters);

    GrnScanner _scanner;
    GrnNetwork *_network = nullptr;
    const void *_element = nullptr;
    std::string _texts[2];
    int _lastText = 0;
};
