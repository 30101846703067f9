#pragma once

#include "toolkit/windowedlineedit.h"

#include <QString>

// The line edit a grid cell is edited in: a windowed line edit, so it opens on a text of fifty
// million characters, and takes a paste of one, about as fast as on one of three. A view selects
// the whole window when it opens the editor, and with it the part kept aside: typing then
// replaces the whole text.
class CellEditor : public WindowedLineEdit {
public:
    CellEditor(QWidget* parent, QString textBeforeEdit);

    // The cell's text when the editor opened, which Esc puts back.
    const QString textBeforeEdit;
};
