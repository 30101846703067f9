#pragma once

#include "Unit1.h"

#include <QString>
#include <QtGlobal>

// A control of the program's window by its name in the window description, so that the
// benchmarks rely on the names alone, not on how the window class holds its controls.
template <class Control> Control& control(const char* name) {
    auto* found = Form1->findChild<Control*>(QString::fromLatin1(name));
    if (!found)
        qFatal("The window has no control %s of the expected class", name);
    return *found;
}
