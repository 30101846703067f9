#pragma once

#include "toolkit/windowedlineedit.h"

#include <QString>

// The line edit a grid cell is edited in: a windowed line edit, so it opens on a text of fifty
// million characters, and takes a paste of one, about as fast as on one of three. It opens with
// the whole text selected, as a view opens a QLineEdit: typing then replaces the whole text.
//
// It opens holding the cell's text and remembers it (rememberWholeText), for Esc to put back:
// the cell lets go of its text before each write, so that the first key typed beside millions
// of characters, like every later one, writes only the window.
//
// What an opening of the editor changed is one step of the grid's history: the text before the
// edit is taken from the editor when the edit ends, rather than held by the grid from the start,
// which would have the first key copy a long text that the editor otherwise changes in place.
class CellEditor : public WindowedLineEdit {
public:
    CellEditor(QWidget* parent, const QString& textBeforeEdit);

    // The text Esc would put back, which from then on is the text as it stands: the edit so far
    // becomes a step of its own. Costs a copy of the text only where the user has changed it.
    QString takeTextBeforeEdit();

private:
    // The user has changed the text since it was remembered.
    bool edited_ = false;
};
