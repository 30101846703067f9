#pragma once

#include <QByteArray>

// The clipboard's text fetched from another X11 program in the fewest round trips: Qt's own fetch
// asks the owner what it offers before asking for the text, and each of its answers goes through
// Qt's event reader thread before the main thread sees it. Here a connection of the toolkit's own
// to Qt's display, opened on the first fetch and kept, asks the owner once for UTF-8 text onto a
// window of its own and waits on that connection alone: one conversion, then one read of the
// whole text (more where the owner hands it over in parts).
//
// Only on Qt's xcb platform, and only for another program's text: the program's own copy is
// Qt's to give, and asking Qt's connection for it while the main thread waits here would wait
// for nobody. Whatever else this cannot do it reports, for the caller to take Qt's way.

enum class X11ClipboardOutcome {
    Fetched,
    // Not on Qt's xcb platform, or no connection to its display.
    Unavailable,
    NoOwner,
    // The clipboard is this program's own.
    OwnedHere,
    // The owner offers no UTF-8 text, or answered with something else.
    Refused,
    // The owner did not answer, or stopped answering, in time.
    TimedOut,
};

struct X11ClipboardText {
    X11ClipboardOutcome outcome = X11ClipboardOutcome::Unavailable;
    // The owner's UTF-8, when fetched.
    QByteArray text;
};

// Fetches the text that another program holds on the clipboard. Call it on the GUI thread, and
// only when the user pastes: the first call connects to the display.
X11ClipboardText fetchX11ClipboardText();
