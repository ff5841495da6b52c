// A link's back reference to a path passing through it, with the link's position in the path.
#ifndef GRNPATHPOINTER_H
#define GRNPATHPOINTER_H

#include "CodedObject.h"

class GrnPath;

class GrnPathPointer : public CodedObject {
public:
    GrnPathPointer(GrnPath *path, int position);
    ~GrnPathPointer() override;

    GrnPath *path() const { return _path; }
    short position() const { return _position; }

private:
    GrnPath *_path;
    short _position;
};

#endif
