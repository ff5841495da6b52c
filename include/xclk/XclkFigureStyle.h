// XclkFigureStyle: how the five figures of a time ruler look in the normal and in the planning
// version: whether the ruler shows them, shape and justification of the markers, the colour
// names of fill and outline (named colours of the drawing code) and the marker names.
#pragma once

enum XclkFigure {
    XclkEstimationBar,
    XclkPredictionBar,
    XclkEstimationMarker,
    XclkPredictionMarker,
    XclkCurrentMarker,
    XclkFigureCount
};

struct XclkFigureStyle {
    bool registered;      // drawn on the ruler
    bool upper;           // a marker at the upper marker line (else the lower one)
    int shape;            // markers: 0 arrow up, 1 arrow down
    int justify;          // markers: 0 centre, 1 left, 2 right
    const char *fill;     // colour name
    const char *outline;  // colour name; null for bars
    const char *name;     // marker name; null for bars

    static XclkFigureStyle of(XclkFigure figure, bool planning);
};
