// The one way out of the network layer's error and warning texts ("Error:: ...",
// "Warning:: ..."). GrnMessage() collects the text of one statement, written with <<, and hands
// it to grnWriteMessage at the end of the statement; grnWriteMessage writes it unchanged to the
// error stream. A message may be built over several statements (the first names the fault, a
// later one what was ignored): each part is written when its statement ends.
#pragma once

#include <ostream>
#include <sstream>
#include <string>

// Writes text to the error stream as it is (no line end is added).
void grnWriteMessage(const std::string &text);

class GrnMessage {
public:
    GrnMessage() = default;
    ~GrnMessage() { grnWriteMessage(_text.str()); }
    GrnMessage(const GrnMessage &) = delete;
    GrnMessage &operator=(const GrnMessage &) = delete;

    template <class T> GrnMessage &operator<<(const T &value)
    {
        _text << value;
        return *this;
    }
    GrnMessage &operator<<(std::ostream &(*manipulator)(std::ostream &))
    {
        _text << manipulator;
        return *this;
    }

private:
    std::ostringstream _text;
};
