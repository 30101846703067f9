#pragma once

#include "toolkit/windowedtext.h"

#include <QLineEdit>

class QMenu;
class WindowedLineEdit;

// The part of a WindowedLineEdit that draws its window of the whole text and edits it: a
// QLineEdit whose own text() is only the window, with the part before it kept aside and marked
// by an ellipsis drawn in the left margin (the mark is no part of the text).
//
// QLineEdit edits the window itself for the keys that edit in place (typing, Backspace, Delete
// and the like), and the editor tells the edit's WindowedText of each edit and each move of the
// cursor or the selection; whatever needs the whole text (copy, cut, paste, a drop or a
// middle-click paste, Undo and Redo, the keys that delete to the end of the line, the context
// menu's entries for them) goes to the edit, which then has the editor show its window. Home and
// Shift+Home reach the start of the window only, and Backspace there deletes nothing. Whenever the
// whole window is selected (after selectAll(), Ctrl+A, or Shift+Home from the end), the part kept
// aside is selected with it and the mark shows selected; the X selection then holds the whole
// text. Dragging text out is off, as in QLineEdit.
//
// The editor is its edit's alone, and has no focus of its own: the edit keeps the focus and hands
// it the keys, the input method's events, the focus changes and whatever mouse events are sent to
// the edit itself. Set through QLineEdit's own setText(), as an assistive tool's editable text
// does, the window changes within the whole text, the part kept aside left as it is.
class WindowEditor : public QLineEdit {
    Q_OBJECT

public:
    explicit WindowEditor(WindowedLineEdit& edit);

    // Shows the WindowedText's window, cursor and selection.
    void showText();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // QLineEdit's, its entries that copy, cut, paste, undo or redo calling the edit's instead, and
    // Undo and Redo enabled as the whole text's history allows.
    QMenu* createStandardContextMenu();
    // Selects from `start` in the window to its end and cuts that, as Qt's delete-line keys do.
    void cutToEnd(int start);
    // Where the platform has an X selection, it holds the whole text while that is selected.
    void offerSelection() const;
    int windowAnchor() const;
    void followSelection();
    void followChange();

    WindowedLineEdit& edit_;
    WindowedText& text_;
    // The WindowedText's revision the window shown was set from.
    unsigned shownRevision_ = 0;
    // What the key QLineEdit is answering edits, while it does.
    WindowedText::Edit keyEdit_ = WindowedText::Edit::Other;
    // Set while the editor itself sets QLineEdit's text or selection.
    bool showing_ = false;
    // Set from a user's edit of the window until its change is told.
    bool edited_ = false;
};
