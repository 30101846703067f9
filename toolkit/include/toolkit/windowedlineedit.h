#pragma once

#include "toolkit/windowedtext.h"

#include <QString>
#include <QWidget>

class WindowEditor;

// A line edit that takes any text whole, yet never lays out more than a bounded part of it: a
// line edit shapes the whole of its text on every change, so a text of fifty million characters
// would freeze the window at every keystroke. It shows a window of the text, ending at the end of
// the text, and keeps the part before it aside, marked by an ellipsis in the left margin; the
// text, the window, the cursor, the selection and the history of edits are a WindowedText's.
//
// Every way in acts on the whole text: the keys, the context menu, the slots below whether called,
// invoked by name or connected to, a drop and a middle-click paste. It is no QLineEdit, whose
// copy(), cut(), clear() and undo() know only the window: it owns one that draws the window and
// edits it (Qt's spin boxes own theirs the same way), keeps the focus itself and hands that editor
// the keys and the rest of the input. An assistive tool meets one editable text, whose value is
// the window, as it meets a QLineEdit.
class WindowedLineEdit : public QWidget {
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

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public slots:
    void copy() const;
    void cut();
    void paste();
    void undo();
    void redo();
    // As code does: emits wholeTextChanged, not wholeTextEdited; Undo brings the text back.
    void clear();
    void setText(const QString& text) { setWholeText(text); }
    // The whole text, the part kept aside with the window.
    void selectAll();

signals:
    // Every change of the whole text, the user's or the code's, once.
    void wholeTextChanged();
    // Every change of the whole text by the user, once, after wholeTextChanged.
    void wholeTextEdited();

protected:
    // Whether the edit draws its frame, as a line edit does by default.
    void setFrame(bool frame);

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shows the text and tells of the user's edits in it.
    friend class WindowEditor;
    // Reads the window and where the cursor stands in it, as a QLineEdit's accessible text does.
    friend class AccessibleWindowedLineEdit;

    // Inserts text at the cursor over the selection, as the user's edit.
    void insertWhole(const QString& text);
    // Where the text has changed, shows it and tells of the change.
    void showChange(bool changed, bool edited);
    void tellChanged(bool edited);

    WindowedText text_;
    WindowEditor* editor_;
};
