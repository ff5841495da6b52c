// A toll booth: the model's booth drawn as a signal; both share one signal part.
#ifndef XGRNTOLLBOOTH_H
#define XGRNTOLLBOOTH_H

#include "GrnTollBooth.h"
#include "XgrnSignal.h"

class XgrnTollBooth : public GrnTollBooth, public XgrnSignal {
public:
    XgrnTollBooth();
    ~XgrnTollBooth() override;
};

#endif
