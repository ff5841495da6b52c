// A street name that links may carry.
#ifndef GRNLABEL_H
#define GRNLABEL_H

#include "GrnBlockStore.h"
#include "NamedObject.h"

class GrnLabel : public NamedObject, public GrnBlockElement {
public:
    GrnLabel();
    ~GrnLabel() override;
    // "{" code "\"" name "\"}" and an end of line (defined with the writer).
    void print(std::ostream &os) const override;

    // Code 0 is refused (-1, message written); otherwise appended to the network's labels (0).
    virtual int init(int code, const char *name);

    short nameLength() const { return _nameLength; }

private:
    short _nameLength;
};

#endif
