#include "GrnPathPointer.h"

GrnPathPointer::GrnPathPointer(GrnPath *path, int position)
    : CodedObject(0), _path(path), _position((short)position)
{}

GrnPathPointer::~GrnPathPointer() {}
