#include "XclkFigureStyle.h"

XclkFigureStyle XclkFigureStyle::of(XclkFigure figure, bool planning)
{
    switch (figure) {
    case XclkEstimationBar: return {!planning, false, 0, 0, "green", nullptr, nullptr};
    case XclkPredictionBar: return {true, false, 0, 0, planning ? "blue" : "red", nullptr, nullptr};
    case XclkEstimationMarker: return {!planning, false, 0, 2, "lightGreen", "green", "Estimation"};
    case XclkPredictionMarker:
        if (planning) return {true, false, 0, 0, "blue", "cyan", "Time"};
        return {true, false, 0, 1, "lightRed", "red", "Prediction"};
    case XclkCurrentMarker:
    default: return {!planning, true, 1, 0, "blue", "cyan", "Current Time"};
    }
}
