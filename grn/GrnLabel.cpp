#include "GrnLabel.h"
#include "GrnMessage.h"
#include "GrnNetwork.h"

#include <cstring>
#include <iostream>

GrnLabel::GrnLabel() : _nameLength(0) {}

GrnLabel::~GrnLabel() {}

int GrnLabel::init(int code, const char *name)
{
    if (code == 0) {
        GrnMessage() << "Error:: Label code <0> is not allowed. ";
        return -1;
    }
    set(name, code);
    _nameLength = (short)(name ? strlen(name) : 0);
    GrnNetwork::the()->appendLabel(this);
    return 0;
}
