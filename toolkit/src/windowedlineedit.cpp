#include "toolkit/windowedlineedit.h"

#include "accessiblewindowedlineedit.h"
#include "windoweditor.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>

WindowedLineEdit::WindowedLineEdit(QWidget* parent)
    : QWidget(parent), editor_(new WindowEditor(*this)) {
    AccessibleWindowedLineEdit::install();
    // As a QLineEdit takes the focus, the input method, drops and room in a layout.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_KeyCompression);
    setAcceptDrops(true);
    setSizePolicy(editor_->sizePolicy());
    editor_->setGeometry(rect());
    // The input method asks the focus widget, this one, where the cursor stands.
    const auto cursorMoved = [this] { updateMicroFocus(); };
    connect(editor_, &QLineEdit::cursorPositionChanged, this, cursorMoved);
    connect(editor_, &QLineEdit::selectionChanged, this, cursorMoved);
    connect(editor_, &QLineEdit::textChanged, this, cursorMoved);
}

void WindowedLineEdit::setWholeText(const QString& text) {
    showChange(text_.setText(text), false);
}

void WindowedLineEdit::returnToRemembered() {
    showChange(text_.returnToRemembered(), false);
}

QSize WindowedLineEdit::sizeHint() const {
    return editor_->sizeHint();
}

QSize WindowedLineEdit::minimumSizeHint() const {
    return editor_->minimumSizeHint();
}

QVariant WindowedLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    return editor_->inputMethodQuery(query);
}

void WindowedLineEdit::copy() const {
    if (text_.hasSelection())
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
    showChange(text_.undo(), true);
}

void WindowedLineEdit::redo() {
    showChange(text_.redo(), true);
}

void WindowedLineEdit::clear() {
    selectAll();
    showChange(text_.insert(QString()), false);
}

void WindowedLineEdit::selectAll() {
    editor_->selectAll();
}

void WindowedLineEdit::insertWhole(const QString& text) {
    showChange(text_.insert(text), true);
}

void WindowedLineEdit::showChange(bool changed, bool edited) {
    if (!changed)
        return;
    editor_->showText();
    tellChanged(edited);
}

void WindowedLineEdit::tellChanged(bool edited) {
    emit wholeTextChanged();
    if (edited)
        emit wholeTextEdited();
}

void WindowedLineEdit::setFrame(bool frame) {
    editor_->setFrame(frame);
    updateGeometry();
}

bool WindowedLineEdit::event(QEvent* event) {
    switch (event->type()) {
    // The input this widget is given as the focus widget, or sent to it, is the editor's. Mouse
    // events from the window system reach the editor itself, which covers this widget.
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        return editor_->event(event);
    // The editor shows the cursor and the frame as focused while this widget has the focus.
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        editor_->event(event);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void WindowedLineEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    editor_->setGeometry(rect());
}
