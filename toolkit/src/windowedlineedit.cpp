#include "toolkit/windowedlineedit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include <limits>
#include <utility>

namespace {

const QString ellipsis = QStringLiteral("\u2026");

// What QLineEdit does with the key, for the runs of keys that Undo takes back at once.
WindowedText::Edit editOf(const QKeyEvent& event) {
    if (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return WindowedText::Edit::Other;
    if (event.key() == Qt::Key_Backspace)
        return WindowedText::Edit::Backspacing;
    if (event.key() == Qt::Key_Delete)
        return WindowedText::Edit::Deleting;
    const QString typed = event.text();
    return !typed.isEmpty() && typed.front().isPrint() ? WindowedText::Edit::Typing
                                                       : WindowedText::Edit::Other;
}

} // namespace

WindowedLineEdit::WindowedLineEdit(QWidget* parent) : QLineEdit(parent) {
    // Qt cuts a text at 32,767 characters by default; the edit takes any text whole.
    setMaxLength(std::numeric_limits<int>::max());
    // Qt tells of an edit before the selection and the cursor it leaves, which followSelection
    // then finds told.
    connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    connect(this, &QLineEdit::textChanged, this, &WindowedLineEdit::followChange);
    connect(this, &QLineEdit::selectionChanged, this, &WindowedLineEdit::followSelection);
    connect(this, &QLineEdit::cursorPositionChanged, this, &WindowedLineEdit::followSelection);
}

void WindowedLineEdit::setWholeText(const QString& text) {
    if (!text_.setText(text))
        return;
    showText();
    tellChanged(false);
}

void WindowedLineEdit::returnToRemembered() {
    if (!text_.returnToRemembered())
        return;
    showText();
    tellChanged(false);
}

void WindowedLineEdit::insertWhole(const QString& text) {
    if (!text_.insert(text))
        return;
    showText();
    tellChanged(true);
}

void WindowedLineEdit::copy() const {
    // As QLineEdit's: no copy of a text shown masked.
    if (text_.hasSelection() && echoMode() == Normal)
        QGuiApplication::clipboard()->setText(text_.selectedText());
}

void WindowedLineEdit::cut() {
    if (!text_.hasSelection())
        return;
    copy();
    insertWhole(QString());
}

void WindowedLineEdit::paste() {
    insertWhole(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

void WindowedLineEdit::undo() {
    if (!text_.undo())
        return;
    showText();
    tellChanged(true);
}

void WindowedLineEdit::redo() {
    if (!text_.redo())
        return;
    showText();
    tellChanged(true);
}

void WindowedLineEdit::clear() {
    QLineEdit::selectAll();
    if (!text_.insert(QString()))
        return;
    showText();
    tellChanged(false);
}

QMenu* WindowedLineEdit::createStandardContextMenu() {
    QMenu* menu = QLineEdit::createStandardContextMenu();
    // QLineEdit's entries, found by their captions (translated alike), call the slots above by
    // name; QLineEdit enables Undo and Redo by its own history, which knows only the window.
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QLineEdit::tr("&Undo")))
            action->setEnabled(text_.isUndoAvailable());
        else if (action->text().startsWith(QLineEdit::tr("&Redo")))
            action->setEnabled(text_.isRedoAvailable());
    }
    return menu;
}

void WindowedLineEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (text_.windowStart() == 0)
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QRect mark(contents.left(), contents.top(), textMargins().left(), contents.height());
    QPainter painter(this);
    const bool selected = text_.selectsKeptAside();
    if (selected)
        painter.fillRect(mark, palette().brush(QPalette::Highlight));
    painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(mark, Qt::AlignCenter, ellipsis);
}

void WindowedLineEdit::keyPressEvent(QKeyEvent* event) {
    // The keys QLineEdit answers with the window alone; read-only, it answers only Copy.
    const bool editable = !isReadOnly();
    if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (editable && event->matches(QKeySequence::Cut)) {
        cut();
    } else if (editable && event->matches(QKeySequence::Paste)) {
        paste();
    } else if (editable && event->matches(QKeySequence::Undo)) {
        undo();
    } else if (editable && event->matches(QKeySequence::Redo)) {
        redo();
    } else if (editable && event->matches(QKeySequence::DeleteCompleteLine)) {
        cutToEnd(0);
    } else if (editable && event->matches(QKeySequence::DeleteEndOfLine)) {
        cutToEnd(cursorPosition());
    } else {
        keyEdit_ = editOf(*event);
        QLineEdit::keyPressEvent(event);
        keyEdit_ = WindowedText::Edit::Other;
        if (!event->isAccepted())
            return;
    }
    event->accept();
    offerSelection();
}

void WindowedLineEdit::cutToEnd(int start) {
    setSelection(start, static_cast<int>(QLineEdit::text().size()) - start);
    cut();
}

void WindowedLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && !isReadOnly() && clipboard.supportsSelection()) {
        deselect();
        insertWhole(clipboard.text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        offerSelection();
}

void WindowedLineEdit::offerSelection() const {
    // QLineEdit has just offered the window alone.
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (text_.selectsKeptAside() && clipboard.supportsSelection())
        clipboard.setText(text_.whole(), QClipboard::Selection);
}

void WindowedLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void WindowedLineEdit::dropEvent(QDropEvent* event) {
    const QMimeData& mime = *event->mimeData();
    if (!isReadOnly() && mime.hasText() && event->source() != this &&
        QLineEdit::text().size() + mime.text().size() > longestWindow) {
        // Where Qt's own drop puts the text: at the drop point, the selection let go.
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        insertWhole(mime.text());
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}

int WindowedLineEdit::windowAnchor() const {
    if (!hasSelectedText())
        return cursorPosition();
    return cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
}

void WindowedLineEdit::followSelection() {
    if (showing_ || QLineEdit::text() != text_.window())
        return; // an edit under way, which followChange answers
    const bool keptAsideSelected = text_.selectsKeptAside();
    text_.select(windowAnchor(), cursorPosition());
    if (text_.selectsKeptAside() != keptAsideSelected)
        update();
}

void WindowedLineEdit::followChange() {
    if (showing_)
        return;
    const bool edited = std::exchange(edited_, false);
    if (edited && QLineEdit::isRedoAvailable()) {
        // QLineEdit has undone an edit of its own, called as QLineEdit: the window goes back, and
        // the whole text's latest step is undone instead.
        showText();
        undo();
        return;
    }
    if (edited)
        text_.editWindow(QLineEdit::text(), windowAnchor(), cursorPosition(), keyEdit_);
    else
        text_.setWindow(QLineEdit::text()); // code set QLineEdit's text, and emptied its history
    showText();
    tellChanged(edited);
}

void WindowedLineEdit::showText() {
    showing_ = true;
    if (text_.revision() != shownRevision_ || QLineEdit::text() != text_.window()) {
        // Also empties QLineEdit's own history, which knew only the window as it was.
        QLineEdit::setText(text_.window());
        shownRevision_ = text_.revision();
    }
    const int anchor = text_.windowAnchor();
    const int cursor = text_.windowCursor();
    if (anchor != windowAnchor() || cursor != cursorPosition()) {
        if (anchor == cursor)
            setCursorPosition(cursor);
        else
            setSelection(anchor, cursor - anchor);
    }
    showing_ = false;
    const int markWidth =
        text_.windowStart() == 0 ? 0 : fontMetrics().horizontalAdvance(ellipsis) + 2;
    if (textMargins().left() != markWidth)
        setTextMargins(markWidth, 0, 0, 0);
    update();
}

void WindowedLineEdit::tellChanged(bool edited) {
    emit wholeTextChanged();
    if (edited)
        emit wholeTextEdited();
}
