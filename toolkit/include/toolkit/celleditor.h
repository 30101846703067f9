#pragma once

#include "toolkit/windowedlineedit.h"

#include <QString>

// The line edit a grid cell is edited in: a windowed line edit, so it opens on a text of fifty
// million characters, and takes a paste of one, about as fast as on one of three. A view selects
// the whole window when it opens the editor, and with it the part kept aside: typing then
// replaces the whole text.
//
// It opens holding the cell's text and remembers it (rememberWholeText), for Esc to put back:
// the cell lets go of its text before each write, so that the first key typed beside millions
// of characters, like every later one, writes only the window.
class CellEditor : public WindowedLineEdit {
public:
    CellEditor(QWidget* parent, const QString& textBeforeEdit);
};
