#pragma once

#include "toolkit/windowedtext.h"

#include <QLineEdit>
#include <QString>

class QMenu;

// A line edit that takes any text whole, yet never lays out more than a bounded part of it: a line
// edit shapes the whole of its text on every change, so a text of fifty million characters would
// freeze the window at every keystroke. The text, its window, the cursor, the selection and the
// history of edits are a WindowedText's; QLineEdit's own text() is only the window, and the part
// before it is kept aside, marked by an ellipsis drawn in the left margin (the mark is no part of
// the text).
//
// The edit draws and routes input. QLineEdit edits the window itself for the keys that edit in
// place (typing, Backspace, Delete and the like), and the edit tells the WindowedText of each
// edit and each move of the cursor or the selection; whatever needs the whole text (copy, cut,
// paste, a drop or a middle-click paste, Undo and Redo, the keys that delete to the end of the
// line) goes to the WindowedText, and the edit then shows its window. Home and Shift+Home reach
// the start of the window only, and Backspace there deletes nothing. Whenever the whole window
// is selected (after selectAll(), Ctrl+A, or Shift+Home from the end), the part kept aside is
// selected with it and the mark shows selected; the X selection then holds the whole text.
// Dragging text out is off, as in QLineEdit. text(), and so the accessible value, is the window.
//
// QLineEdit's slots that copy, cut, paste, undo, redo, clear or set the text are replaced by
// slots of the same names, so the keys, the context menu, a call by name and a connection reach
// these. Called through QLineEdit itself, setText(), insert(), del() and the like edit the window
// within the whole text; undo() undoes the latest step of the whole text where QLineEdit has an
// edit of its own to undo, and does nothing otherwise; copy() and cut() hand over only the
// window.
class WindowedLineEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr qsizetype shownLength = WindowedText::shownLength;
    static constexpr qsizetype longestWindow = WindowedText::longestWindow;

    explicit WindowedLineEdit(QWidget* parent = nullptr);

    // Emits wholeTextChanged unless the edit already holds text; a new history.
    void setWholeText(const QString& text);
    QString wholeText() const { return text_.whole(); }
    // Whether wholeText() == text, found without putting the whole text together.
    bool holdsWholeText(QStringView text) const { return text_.holds(text); }
    // Remembers the whole text as it stands, for returnToRemembered().
    void rememberWholeText() { text_.remember(); }
    // Sets the whole text remembered, as setWholeText() does, and forgets it; nothing without one.
    void returnToRemembered();
    // QLineEdit's, with Undo and Redo enabled as the whole text's history allows.
    QMenu* createStandardContextMenu();

public slots:
    void copy() const;
    void cut();
    void paste();
    void undo();
    void redo();
    // As code does: emits wholeTextChanged, not wholeTextEdited; Undo brings the text back.
    void clear();
    void setText(const QString& text) { setWholeText(text); }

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
    // Inserts text at the cursor over the selection, as the user's edit.
    void insertWhole(const QString& text);
    // Selects from `start` in the window to its end and cuts that, as Qt's delete-line keys do.
    void cutToEnd(int start);
    // Where the platform has an X selection, it holds the whole text while that is selected.
    void offerSelection() const;
    int windowAnchor() const;
    void followSelection();
    void followChange();
    // Shows the WindowedText's window, cursor and selection.
    void showText();
    void tellChanged(bool edited);

    WindowedText text_;
    // The WindowedText's revision the window shown was set from.
    unsigned shownRevision_ = 0;
    // What the key QLineEdit is answering edits, while it does.
    WindowedText::Edit keyEdit_ = WindowedText::Edit::Other;
    // Set while the edit itself sets QLineEdit's text or selection.
    bool showing_ = false;
    // Set from a user's edit of the window until its change is told.
    bool edited_ = false;
};
