#pragma once

#include <QLineEdit>
#include <QString>

#include <optional>

class QMenu;

// A line edit that takes any text whole, yet never lays out more than a bounded part of it: a line
// edit shapes the whole of its text on every change, so a text of fifty million characters would
// freeze the window at every keystroke. QLineEdit's own text() is therefore only "the window",
// at most `longestWindow` characters, and the part before it is kept aside, marked by an
// ellipsis drawn in the left margin (the mark is no part of the text). The window always ends at
// the end of the whole text.
//
// setWholeText() shows the text's last `shownLength` characters, the cursor at the end.
// Whenever an edit (typing, paste, drop, a middle-click paste of the selection, undo or redo,
// QLineEdit::setText) would leave the window longer than `longestWindow`, the edit re-windows:
// the window then starts `shownLength` characters before the end, or earlier where the cursor or
// the selection starts, so both stay where they were in the whole text. A paste, drop or
// selection paste too long for the window goes into the whole text directly, never through
// QLineEdit. Re-windowing sets QLineEdit's text, which empties its undo history; Undo with no
// history left then brings back the whole text as it was before the latest re-windowing edit,
// and Redo after that the text it undid.
//
// wholeText() is the part kept aside followed by the window as edited. Home and Shift+Home reach
// the start of the window only, and Backspace there deletes nothing. Whenever the whole window
// is selected (after selectAll(), Ctrl+A, or Shift+Home from the end), the part kept aside is
// selected with it and the mark shows selected: typing, pasting or deleting then replaces the
// whole text, and undoing that brings the whole text back; copying or cutting it (keys, context
// menu) and the X selection hand over the whole text. Dragging text out is off, as in QLineEdit.
// text(), and so the accessible value, is the window.
class WindowedLineEdit : public QLineEdit {
    Q_OBJECT

public:
    // What a re-windowing leaves in the window at most, unless the cursor or the selection
    // starts before it.
    static constexpr qsizetype shownLength = 512;
    // The most the window ever holds; between the two, typing needs no re-windowing.
    static constexpr qsizetype longestWindow = 2 * shownLength;

    explicit WindowedLineEdit(QWidget* parent = nullptr);

    // Emits wholeTextChanged unless the edit already holds text.
    void setWholeText(const QString& text);
    QString wholeText() const;
    // Whether wholeText() == text, found without putting the whole text together.
    bool holdsWholeText(QStringView text) const;
    // Inserts text at the cursor over the selection, as the user's edit.
    void insertWhole(const QString& text);
    // Remembers the whole text as it stands, for returnToRemembered(). Only its window is copied:
    // the part kept aside is remembered where it lies, so that edits of the window still write
    // the whole text in place rather than copy millions of characters kept aside.
    void rememberWholeText();
    // Sets the whole text remembered, as setWholeText() does, and forgets it; nothing without one.
    void returnToRemembered();

    // QLineEdit's, for the whole text: they hide QLineEdit's, which know only the window. The keys
    // and the context menu come here.
    void copy() const;
    void cut();
    void paste();
    void undo();
    void redo();
    QMenu* createStandardContextMenu();

signals:
    // Every change of the whole text, the user's or the code's, once.
    void wholeTextChanged();
    // Every change of the whole text by the user, once, after wholeTextChanged.
    void wholeTextEdited();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QStringView keptAside() const;
    // The part kept aside followed by window.
    QString joined(QStringView window) const;
    bool windowWhollySelected() const;
    // Where the platform has an X selection, it holds the whole text while that is selected.
    void offerSelection() const;
    // Selects from `start` in the window to its end and cuts that, as Qt's delete-line keys do.
    void cutToEnd(int start);
    // Whether inserting this many characters over the selection leaves the window in bounds.
    bool fitsWindow(qsizetype inserted) const;
    void followSelection();
    void followEdit();
    void followChange();
    // Makes whole the whole text, windowed as the header comment says, with the selection from
    // anchor to cursor (positions in whole).
    void showWindow(QString whole, qsizetype anchor, qsizetype cursor);
    // Shows whole as the user's edit, the cursor at `cursor`.
    void showEdited(QString whole, qsizetype cursor);
    void rewindow();
    void keepAside(qsizetype length);
    // Before whole_ is replaced: the remembered text's part kept aside, which lies in whole_, is
    // held from then on.
    void holdRemembered() const;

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
    // The whole text before the latest re-windowing edit, which Undo brings back, and the one that
    // Undo took away, which Redo brings back; none once anything else has set the text.
    std::optional<QString> beforeRewindow_;
    std::optional<QString> undone_;
    // The text rememberWholeText() took: its first keptLength characters are those of base, or of
    // whole_ while base is null, followed by window.
    struct Remembered {
        qsizetype keptLength;
        QString window;
        QString base;
    };
    mutable std::optional<Remembered> remembered_;
    // Set while the edit itself sets QLineEdit's text.
    bool showing_ = false;
    // Set from a user's edit of the window until its change is told.
    bool edited_ = false;
};
