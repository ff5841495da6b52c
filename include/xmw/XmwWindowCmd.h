// XmwWindowCmd: the record keeping of a command that opens a window (a network view, a time
// line, a segment chart). Each execution's record holds the window it opened and its name;
// the record owns the window until the command is undone. Copies for the published list hold
// the name only. Undoable and published.
#pragma once

#include "BaseString.h"
#include "KrnCmd.h"
#include "KrnDispatcher.h"

template <class Window> class XmwWindowCmd : public KrnCmd {
public:
    struct State {
        Window *window;
        BaseString name;
    };

    XmwWindowCmd(const char *name) : KrnCmd(name, 1), _state(nullptr)
    {
        setUndoable(1);
        setPublish(1);
    }

    // A new record: no window, empty name.
    void *newState() override { return new State{nullptr, BaseString()}; }
    // The record of the last execution.
    void *state() override { return _state; }
    // A new record with a copy of the name and no window; null for null.
    void *copyState(void *state) override
    {
        if (!state) return nullptr;
        State *copy = static_cast<State *>(newState());
        copy->name = static_cast<State *>(state)->name;
        return copy;
    }
    // Deletes the record, forgetting it when it is the last one.
    void deleteState(void *state) override
    {
        if (state == _state) _state = nullptr;
        delete static_cast<State *>(state);
    }
    // The record's name, " " for none.
    const char *stateDescription(void *state) override
    {
        State *s = static_cast<State *>(state);
        return s ? s->name.c_str() : " ";
    }

    // The window of that record was closed by its own means (the window manager): undo that
    // record wherever it stands, published as the undo button's undo is; nothing when it was
    // undone already.
    void closeWindow(void *state) { KrnDispatcher::the()->undoCmdState(this, state); }

protected:
    // The record of this execution, holding the window and its name, becomes the last one.
    void recordWindow(State *record, Window *window, const BaseString &name)
    {
        record->window = window;
        record->name = name;
        _state = record;
    }

    State *_state;
};
