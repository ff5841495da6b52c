#include "GrnMessage.h"

#include <iostream>

void grnWriteMessage(const std::string &text)
{
    std::cerr << text;
    std::cerr.flush();
}
