#pragma once

#include <QAccessibleWidget>

class WindowedLineEdit;

// What an assistive tool meets of a WindowedLineEdit: what it meets of a QLineEdit, one editable
// text with no children, named as a widget is, whose value, text and editable text are the
// window's, which the edit's editor shows. The editor is no node of its own: its text, cursor,
// selection and focus changes are told as the edit's.
class AccessibleWindowedLineEdit : public QAccessibleWidget,
                                   public QAccessibleTextInterface,
                                   public QAccessibleEditableTextInterface {
public:
    explicit AccessibleWindowedLineEdit(WindowedLineEdit& edit);

    // Has Qt make one for every windowed line edit, and retell what its editor tells; called
    // before the first edit is made, it does so once.
    static void install();

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    void addSelection(int startOffset, int endOffset) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    int cursorPosition() const override;
    QRect characterRect(int offset) const override;
    int selectionCount() const override;
    int offsetAtPoint(const QPoint& point) const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    void removeSelection(int selectionIndex) override;
    void setCursorPosition(int position) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int characterCount() const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    // The editor's own, a QLineEdit's, whose text the edit's is.
    QAccessibleInterface& editor() const;
    QAccessibleTextInterface& editorText() const { return *editor().textInterface(); }
    QAccessibleEditableTextInterface& editorEditing() const {
        return *editor().editableTextInterface();
    }
};
