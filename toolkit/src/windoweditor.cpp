#include "windoweditor.h"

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

// A context menu entry of QLineEdit's, by its caption before translation, and what the edit does
// for it instead; with, for Undo and Redo, whether the whole text's history offers a step.
struct MenuEntry {
    const char* caption;
    void (*ask)(WindowedLineEdit& edit);
    bool (WindowedText::*offered)() const = nullptr;
};

const MenuEntry menuEntries[] = {
    {"&Undo", [](WindowedLineEdit& edit) { edit.undo(); }, &WindowedText::isUndoAvailable},
    {"&Redo", [](WindowedLineEdit& edit) { edit.redo(); }, &WindowedText::isRedoAvailable},
    {"Cu&t", [](WindowedLineEdit& edit) { edit.cut(); }},
    {"&Copy", [](WindowedLineEdit& edit) { edit.copy(); }},
    {"&Paste", [](WindowedLineEdit& edit) { edit.paste(); }},
};

} // namespace

WindowEditor::WindowEditor(WindowedLineEdit& edit)
    : QLineEdit(&edit), edit_(edit), text_(edit.text_) {
    // No focus of its own: seen as focused, its cursor and frame drawn so, while the edit has it.
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(&edit);
    // Qt cuts a text at 32,767 characters by default; the edit takes any text whole.
    setMaxLength(std::numeric_limits<int>::max());
    // Qt tells of an edit before the selection and the cursor it leaves, which followSelection
    // then finds told.
    connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    connect(this, &QLineEdit::textChanged, this, &WindowEditor::followChange);
    connect(this, &QLineEdit::selectionChanged, this, &WindowEditor::followSelection);
    connect(this, &QLineEdit::cursorPositionChanged, this, &WindowEditor::followSelection);
}

QMenu* WindowEditor::createStandardContextMenu() {
    QMenu* menu = QLineEdit::createStandardContextMenu();
    // QLineEdit's entries, found by their captions (translated alike), call QLineEdit's slots and
    // are enabled by its history, which know only the window.
    for (QAction* action : menu->actions()) {
        for (const MenuEntry& entry : menuEntries) {
            if (!action->text().startsWith(QLineEdit::tr(entry.caption)))
                continue;
            action->disconnect(this);
            connect(action, &QAction::triggered, &edit_, [this, ask = entry.ask] { ask(edit_); });
            if (entry.offered)
                action->setEnabled((text_.*entry.offered)());
            break;
        }
    }
    return menu;
}

void WindowEditor::paintEvent(QPaintEvent* event) {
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

void WindowEditor::keyPressEvent(QKeyEvent* event) {
    // The keys QLineEdit answers with the window alone.
    if (event->matches(QKeySequence::Copy)) {
        edit_.copy();
    } else if (event->matches(QKeySequence::Cut)) {
        edit_.cut();
    } else if (event->matches(QKeySequence::Paste)) {
        edit_.paste();
    } else if (event->matches(QKeySequence::Undo)) {
        edit_.undo();
    } else if (event->matches(QKeySequence::Redo)) {
        edit_.redo();
    } else if (event->matches(QKeySequence::DeleteCompleteLine)) {
        cutToEnd(0);
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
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

void WindowEditor::cutToEnd(int start) {
    setSelection(start, static_cast<int>(text().size()) - start);
    edit_.cut();
}

void WindowEditor::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard.supportsSelection()) {
        deselect();
        edit_.insertWhole(clipboard.text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        offerSelection();
}

void WindowEditor::offerSelection() const {
    // QLineEdit has just offered the window alone.
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (text_.selectsKeptAside() && clipboard.supportsSelection())
        clipboard.setText(text_.whole(), QClipboard::Selection);
}

void WindowEditor::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void WindowEditor::dropEvent(QDropEvent* event) {
    const QMimeData& mime = *event->mimeData();
    if (mime.hasText() && event->source() != this &&
        text().size() + mime.text().size() > WindowedText::longestWindow) {
        // Where Qt's own drop puts the text: at the drop point, the selection let go.
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        edit_.insertWhole(mime.text());
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}

int WindowEditor::windowAnchor() const {
    if (!hasSelectedText())
        return cursorPosition();
    return cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
}

void WindowEditor::followSelection() {
    if (showing_ || text() != text_.window())
        return; // an edit under way, which followChange answers
    const bool keptAsideSelected = text_.selectsKeptAside();
    text_.select(windowAnchor(), cursorPosition());
    if (text_.selectsKeptAside() != keptAsideSelected)
        update();
}

void WindowEditor::followChange() {
    if (showing_)
        return;
    const bool edited = std::exchange(edited_, false);
    if (edited)
        text_.editWindow(text(), windowAnchor(), cursorPosition(), keyEdit_);
    else
        text_.setWindow(text()); // set as QLineEdit's text, which empties its history
    showText();
    edit_.tellChanged(edited);
}

void WindowEditor::showText() {
    showing_ = true;
    if (text_.revision() != shownRevision_ || text() != text_.window()) {
        // Also empties QLineEdit's own history, which knew only the window as it was.
        setText(text_.window());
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
