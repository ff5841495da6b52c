// What a network drawing area asks of the window that owns it and of the application: the
// window's grid and legend toggles and its selected state3d entry; the application's demo-mode
// toggle, the init file's state3d entries and the real-time state base name. The window and
// application layers implement these; the drawing area works with any implementation.
#ifndef XGRNVIEWHOST_H
#define XGRNVIEWHOST_H

class XgrnViewWindow {
public:
    virtual ~XgrnViewWindow() {}
    virtual bool isGridOn() const = 0;
    virtual bool isLegendOn() const = 0;
    // Whether the window has its grid and legend toggle buttons.
    virtual bool hasGridToggle() const = 0;
    virtual bool hasLegendToggle() const = 0;
    // Sets the grid toggle without running its callback.
    virtual void setGridOn(bool on) = 0;
    // Sets the legend toggle without running its callback.
    virtual void setLegendOn(bool on) = 0;
    // The selected state3d entry, counted from 1; 0 when there is none.
    virtual int selectedState3dEntry() const = 0;
};

class XgrnStateSource {
public:
    virtual ~XgrnStateSource() {}
    virtual bool isDemoMode() const = 0;
    virtual int state3dEntriesNum() const = 0;
    virtual const char *state3dEntry(int index) const = 0;
    // The real-time state base name; null or empty when not set.
    virtual const char *realTimeBaseName() const = 0;
};

#endif
