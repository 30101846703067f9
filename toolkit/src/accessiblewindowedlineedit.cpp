/*
 * Shows an assistive tool a windowed line edit and the editor inside it as one editable text.
 * Calls travel inwards: the interface Qt gets from the factory hands text, cursor, selection and
 * editing requests to the editor's own accessible interface. Events travel outwards: an update
 * handler catches those of the editor and sends them again with the edit as their object. Both
 * routes are opened by install(), and the handler that was there before is kept for the events
 * that need no retelling.
 */
#include "accessiblewindowedlineedit.h"

#include "toolkit/windowedlineedit.h"
#include "windoweditor.h"

#include <memory>

namespace {

// Whoever had the events before the edits' handler was installed: another handler, or none.
QAccessible::UpdateHandler passedOn = nullptr;

// Delivers an event unchanged, either to the earlier handler or, where there was none, to the
// platform.
void passOn(QAccessibleEvent* event) {
    if (passedOn) {
        passedOn(event);
        return;
    }
    // Qt hands an event to the platform only while no handler is installed.
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    // With the handler still in place this call would come straight back to retell and never end.
    QAccessible::updateAccessibility(event);
    // Puts back whatever was found installed, which may be a later handler that forwards to
    // retell.
    QAccessible::installUpdateHandler(installed);
}

// A text event of the editor's, told anew as its edit's: made from the arguments that follow the
// edit, with the cursor where the editor's event has it.
template <typename Event, typename... Arguments>
std::unique_ptr<QAccessibleEvent> told(const QAccessibleTextCursorEvent& event, QObject* edit,
                                       const Arguments&... arguments) {
    auto retold = std::make_unique<Event>(edit, arguments...);
    // The constructors work out a cursor of their own: "abc" inserted at 2 puts it at 5, and a
    // selection from 2 to 5 puts it at 5 even when it was made backwards with the cursor at 2.
    retold->setCursorPosition(event.cursorPosition());
    return retold;
}

// An editor's event as its edit's, for the events by which an assistive tool follows a text and
// the focus; none for the rest, which the edit tells of itself (shown, hidden, enabled).
std::unique_ptr<QAccessibleEvent> asTheEdits(QAccessibleEvent& event, QObject* edit) {
    // The type decides which class the event is cast to, so each case must name the class Qt uses
    // for that type.
    switch (event.type()) {
    case QAccessible::TextInserted: {
        const auto& inserted = static_cast<QAccessibleTextInsertEvent&>(event);
        return told<QAccessibleTextInsertEvent>(inserted, edit, inserted.changePosition(),
                                                inserted.textInserted());
    }
    case QAccessible::TextRemoved: {
        const auto& removed = static_cast<QAccessibleTextRemoveEvent&>(event);
        return told<QAccessibleTextRemoveEvent>(removed, edit, removed.changePosition(),
                                                removed.textRemoved());
    }
    case QAccessible::TextUpdated: {
        const auto& updated = static_cast<QAccessibleTextUpdateEvent&>(event);
        return told<QAccessibleTextUpdateEvent>(updated, edit, updated.changePosition(),
                                                updated.textRemoved(), updated.textInserted());
    }
    case QAccessible::TextCaretMoved: {
        const auto& moved = static_cast<QAccessibleTextCursorEvent&>(event);
        return told<QAccessibleTextCursorEvent>(moved, edit, moved.cursorPosition());
    }
    case QAccessible::TextSelectionChanged: {
        const auto& selected = static_cast<QAccessibleTextSelectionEvent&>(event);
        return told<QAccessibleTextSelectionEvent>(selected, edit, selected.selectionStart(),
                                                   selected.selectionEnd());
    }
    case QAccessible::Focus:
        return std::make_unique<QAccessibleEvent>(edit, QAccessible::Focus);
    // Null makes retell drop the event.
    default:
        return nullptr;
    }
}

// The retold event passes through here a second time, but its object is then the editor's parent
// and no WindowEditor, so it goes on to passOn and the round ends. An event without an object goes
// there too.
void retell(QAccessibleEvent* event) {
    const auto* editor = qobject_cast<const WindowEditor*>(event->object());
    if (!editor) {
        passOn(event);
        return;
    }
    // Told through Qt again, so that a handler installed later sees it as the edit's too.
    if (const auto edits = asTheEdits(*event, editor->parentWidget()))
        QAccessible::updateAccessibility(edits.get());
}

// Qt asks with the object's class name and then with those of its base classes, so classes derived
// from WindowedLineEdit, such as TEdit and CellEditor, are served as well. Null lets Qt go on
// looking; an interface returned belongs to Qt.
QAccessibleInterface* make(const QString& className, QObject* object) {
    if (className != QLatin1StringView(WindowedLineEdit::staticMetaObject.className()))
        return nullptr;
    auto* edit = qobject_cast<WindowedLineEdit*>(object);
    return edit ? new AccessibleWindowedLineEdit(*edit) : nullptr;
}

} // namespace

AccessibleWindowedLineEdit::AccessibleWindowedLineEdit(WindowedLineEdit& edit)
    : QAccessibleWidget(&edit, QAccessible::EditableText) {}

void AccessibleWindowedLineEdit::install() {
    // A static's initialiser runs once, so a repeated call can't make retell its own predecessor
    // in passedOn, which would have passOn and retell call each other without end.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(make);
        passedOn = QAccessible::installUpdateHandler(retell);
        return true;
    }();
}

// Asked for anew on each call, since Qt keeps the interface it made for an object and finds it
// again. The downcast holds because the constructor accepts nothing but a WindowedLineEdit.
QAccessibleInterface& AccessibleWindowedLineEdit::editor() const {
    return *QAccessible::queryAccessibleInterface(
        static_cast<WindowedLineEdit*>(widget())->editor_);
}

// Only the value is the editor's; name, description and the rest come from the edit as a widget.
QString AccessibleWindowedLineEdit::text(QAccessible::Text t) const {
    return t == QAccessible::Value ? editor().text(t) : QAccessibleWidget::text(t);
}

void AccessibleWindowedLineEdit::setText(QAccessible::Text t, const QString& text) {
    if (t == QAccessible::Value)
        editor().setText(t, text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State AccessibleWindowedLineEdit::state() const {
    // The widget base class knows nothing of text, so the two flags that mark one are added to its
    // answer.
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
}

void* AccessibleWindowedLineEdit::interface_cast(QAccessible::InterfaceType t) {
    // Each interface is a base with an address of its own. The result loses its type as void*, so
    // the cast must come first, or the caller would use the wrong part of the object.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

// Here and below, offsets go to the editor unchanged: they count from the start of the text it
// holds, not of the edit's whole text.
void AccessibleWindowedLineEdit::addSelection(int startOffset, int endOffset) {
    editorText().addSelection(startOffset, endOffset);
}

QString AccessibleWindowedLineEdit::attributes(int offset, int* startOffset, int* endOffset) const {
    return editorText().attributes(offset, startOffset, endOffset);
}

int AccessibleWindowedLineEdit::cursorPosition() const {
    return editorText().cursorPosition();
}

// Qt gives this rectangle in screen coordinates, and takes the point of offsetAtPoint in them too,
// so nothing need be mapped between editor and edit.
QRect AccessibleWindowedLineEdit::characterRect(int offset) const {
    return editorText().characterRect(offset);
}

int AccessibleWindowedLineEdit::selectionCount() const {
    return editorText().selectionCount();
}

int AccessibleWindowedLineEdit::offsetAtPoint(const QPoint& point) const {
    return editorText().offsetAtPoint(point);
}

void AccessibleWindowedLineEdit::selection(int selectionIndex, int* startOffset,
                                           int* endOffset) const {
    editorText().selection(selectionIndex, startOffset, endOffset);
}

QString AccessibleWindowedLineEdit::text(int startOffset, int endOffset) const {
    return editorText().text(startOffset, endOffset);
}

QString AccessibleWindowedLineEdit::textBeforeOffset(int offset,
                                                     QAccessible::TextBoundaryType boundaryType,
                                                     int* startOffset, int* endOffset) const {
    return editorText().textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString AccessibleWindowedLineEdit::textAfterOffset(int offset,
                                                    QAccessible::TextBoundaryType boundaryType,
                                                    int* startOffset, int* endOffset) const {
    return editorText().textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

QString AccessibleWindowedLineEdit::textAtOffset(int offset,
                                                 QAccessible::TextBoundaryType boundaryType,
                                                 int* startOffset, int* endOffset) const {
    return editorText().textAtOffset(offset, boundaryType, startOffset, endOffset);
}

void AccessibleWindowedLineEdit::removeSelection(int selectionIndex) {
    editorText().removeSelection(selectionIndex);
}

void AccessibleWindowedLineEdit::setCursorPosition(int position) {
    editorText().setCursorPosition(position);
}

void AccessibleWindowedLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset) {
    editorText().setSelection(selectionIndex, startOffset, endOffset);
}

int AccessibleWindowedLineEdit::characterCount() const {
    return editorText().characterCount();
}

void AccessibleWindowedLineEdit::scrollToSubstring(int startIndex, int endIndex) {
    editorText().scrollToSubstring(startIndex, endIndex);
}

// Text events the editor raises for such a change come back through retell as the edit's.
void AccessibleWindowedLineEdit::deleteText(int startOffset, int endOffset) {
    editorEditing().deleteText(startOffset, endOffset);
}

void AccessibleWindowedLineEdit::insertText(int offset, const QString& text) {
    editorEditing().insertText(offset, text);
}

void AccessibleWindowedLineEdit::replaceText(int startOffset, int endOffset, const QString& text) {
    editorEditing().replaceText(startOffset, endOffset, text);
}
