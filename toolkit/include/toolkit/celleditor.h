#pragma once

#include <QLineEdit>
#include <QString>

// The line edit a grid cell is edited in. It takes any text whole, yet opens on a text of fifty
// million characters about as fast as on one of three: a line edit lays out the whole of its text
// whenever the text is set, so a text longer than `shownLength` is shown by its last
// `shownLength` characters only, the window the cursor can reach, and the part before it is
// kept aside, marked by an ellipsis drawn in the left margin (the mark is no part of the text).
//
// wholeText() is the part kept aside followed by the window as edited. Home and Shift+Home reach
// the start of the window only, and Backspace there deletes nothing. Whenever the whole window
// is selected (as it is when a view opens the editor, after Ctrl+A, or after Shift+Home from the
// end), the part kept aside is selected with it and the mark shows selected: typing or deleting
// then replaces the whole text, and undoing that brings the whole text back.
// text(), and so the accessible value, is the window.
class CellEditor : public QLineEdit {
public:
    static constexpr qsizetype shownLength = 512;

    CellEditor(QWidget* parent, QString textBeforeEdit);

    void setWholeText(const QString& text);
    QString wholeText() const;
    // Whether wholeText() == text, found without putting the whole text together.
    bool holdsWholeText(QStringView text) const;

    // The cell's text when the editor opened, which Esc puts back.
    const QString textBeforeEdit;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringView keptAside() const;
    // The part kept aside followed by window.
    QString joined(QStringView window) const;
    bool windowWhollySelected() const;
    void followSelection();
    void followEdit();
    void keepAside(qsizetype length);

    // The whole text as last put together, shared with whoever holds it, and how many of its
    // characters are kept aside; opening or committing unchanged then copies nothing.
    mutable QString whole_;
    qsizetype keptLength_ = 0;
    // The window as it stood before the latest change, so an edit can tell whether it replaced
    // the part kept aside.
    QString windowBeforeChange_;
    bool keptAsideSelected_ = false;
    // The whole text as it was when an edit of the whole window dropped the part kept aside, and
    // that part's length, for an undo back to that window.
    QString dropped_;
    qsizetype droppedLength_ = 0;
};
