#pragma once

#include <QWidget>

#include <initializer_list>
#include <memory>

// Controls of one window shown and hidden in turn while the pointer rests clear of them all. For
// each control shown, Qt asks the window system where the pointer is (on X11 a round trip to the
// server), to tell the control that the pointer entered it should it appear under the pointer.
// While a PointerElsewhere lives and the widget last known to be under the pointer lies clear of
// every control given, those questions go unasked: the pointer can then be over none of them
// unless it has moved since, and a move brings its own enter and leave events. Where it may be
// over one (on the window's bare ground, say), Qt asks as ever.
class PointerElsewhere {
public:
    // The controls all lie in one window; their places are those they will be shown at.
    explicit PointerElsewhere(std::initializer_list<const QWidget*> controls);
    ~PointerElsewhere();
    PointerElsewhere(const PointerElsewhere&) = delete;
    PointerElsewhere& operator=(const PointerElsewhere&) = delete;

private:
    // Holds the mouse grab while this lives: Qt sends no enter or leave events on showing or
    // hiding a widget while another holds the grab. Never shown, so it has no window of its own
    // and grabbing asks the window system nothing.
    std::unique_ptr<QWidget> grabber_;
};
