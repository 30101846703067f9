#pragma once

#include "toolkit/windowedlineedit.h"

#include <QAccessible>
#include <QString>

// What a windowed line edit shows of its text, as an assistive tool reads it: the window.
inline QString shownWindow(WindowedLineEdit& edit) {
    return QAccessible::queryAccessibleInterface(&edit)->text(QAccessible::Value);
}

// Where the cursor stands in the window shown.
inline int shownCursor(WindowedLineEdit& edit) {
    return QAccessible::queryAccessibleInterface(&edit)->textInterface()->cursorPosition();
}
