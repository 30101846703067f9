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

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

namespace {

const QString ellipsis = QStringLiteral("\u2026");

} // namespace

WindowedLineEdit::WindowedLineEdit(QWidget* parent) : QLineEdit(parent) {
    // Qt cuts a text at 32,767 characters by default; the edit takes any text whole.
    setMaxLength(std::numeric_limits<int>::max());
    // Whichever Qt tells of first, an edit or the selection it leaves, followSelection leaves
    // the edit to followEdit, which needs the selection the edit replaced. Qt tells of an edit
    // before the change it makes.
    connect(this, &QLineEdit::selectionChanged, this, &WindowedLineEdit::followSelection);
    connect(this, &QLineEdit::textEdited, this, &WindowedLineEdit::followEdit);
    connect(this, &QLineEdit::textChanged, this, &WindowedLineEdit::followChange);
}

void WindowedLineEdit::setWholeText(const QString& text) {
    if (holdsWholeText(text))
        return;
    dropped_.clear();
    beforeRewindow_.reset();
    undone_.reset();
    showWindow(text, text.size(), text.size());
    emit wholeTextChanged();
}

QString WindowedLineEdit::wholeText() const {
    if (keptLength_ == 0)
        return text();
    const QString window = text();
    if (QStringView(whole_).sliced(keptLength_) == window)
        return whole_;
    if (whole_.isDetached()) {
        // Nobody holds the whole text as last put together: only its window is written anew, so
        // a key typed beside millions of characters kept aside copies none of them.
        whole_.truncate(keptLength_);
        whole_.append(window);
    } else {
        holdRemembered();
        whole_ = joined(window);
    }
    return whole_;
}

QString WindowedLineEdit::joined(QStringView window) const {
    if (QStringView(whole_).sliced(keptLength_) == window)
        return whole_;
    QString text;
    // Room for the longest window, which wholeText() then writes in place.
    text.reserve(keptLength_ + std::max(window.size(), longestWindow));
    text.append(keptAside()).append(window);
    return text;
}

bool WindowedLineEdit::holdsWholeText(QStringView text) const {
    const QStringView kept = keptAside();
    // A text sharing the edit's own needs no comparing of the part kept aside.
    const bool sameKept = text.data() == kept.data() || text.startsWith(kept);
    return text.size() == kept.size() + this->text().size() && sameKept &&
           text.sliced(kept.size()) == this->text();
}

void WindowedLineEdit::insertWhole(const QString& text) {
    if (fitsWindow(text.size())) {
        insert(text);
        return;
    }
    const QString before = joined(QLineEdit::text());
    qsizetype from = keptLength_ + (hasSelectedText() ? selectionStart() : cursorPosition());
    const qsizetype to = from + (hasSelectedText() ? selectionLength() : 0);
    if (keptAsideSelected_)
        from = 0;
    QString whole = text;
    if (from > 0 || to < before.size()) {
        whole.clear();
        whole.reserve(before.size() - (to - from) + text.size());
        whole.append(QStringView(before).first(from))
            .append(text)
            .append(QStringView(before).sliced(to));
    }
    beforeRewindow_ = before;
    undone_.reset();
    showEdited(std::move(whole), from + text.size());
}

void WindowedLineEdit::rememberWholeText() {
    remembered_ = Remembered{keptLength_, text(), QString()};
}

void WindowedLineEdit::returnToRemembered() {
    if (!remembered_)
        return;
    Remembered remembered = *std::exchange(remembered_, std::nullopt);
    QString& base = remembered.base.isNull() ? whole_ : remembered.base;
    QString text;
    if (remembered.keptLength == 0) {
        text = remembered.window;
    } else if (base.isDetached()) {
        // Only the window is written anew, past the part kept aside.
        base.truncate(remembered.keptLength);
        base.append(remembered.window);
        text = base;
    } else {
        text.reserve(remembered.keptLength + remembered.window.size());
        text.append(QStringView(base).first(remembered.keptLength)).append(remembered.window);
    }
    setWholeText(text);
}

void WindowedLineEdit::holdRemembered() const {
    if (remembered_ && remembered_->base.isNull() && remembered_->keptLength > 0)
        remembered_->base = whole_;
}

void WindowedLineEdit::showEdited(QString whole, qsizetype cursor) {
    dropped_.clear();
    showWindow(std::move(whole), cursor, cursor);
    emit wholeTextChanged();
    emit wholeTextEdited();
}

void WindowedLineEdit::copy() const {
    // As QLineEdit's: no copy of a text shown masked.
    if (hasSelectedText() && echoMode() == Normal)
        QGuiApplication::clipboard()->setText(keptAsideSelected_ ? wholeText() : selectedText());
}

void WindowedLineEdit::cut() {
    if (!hasSelectedText())
        return;
    copy();
    del();
}

void WindowedLineEdit::paste() {
    insertWhole(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

void WindowedLineEdit::undo() {
    if (isUndoAvailable() || !beforeRewindow_) {
        QLineEdit::undo();
        return;
    }
    const QString before = *std::exchange(beforeRewindow_, std::nullopt);
    undone_ = wholeText();
    showEdited(before, before.size());
}

void WindowedLineEdit::redo() {
    if (isRedoAvailable() || !undone_) {
        QLineEdit::redo();
        return;
    }
    const QString after = *std::exchange(undone_, std::nullopt);
    beforeRewindow_ = wholeText();
    showEdited(after, after.size());
}

QMenu* WindowedLineEdit::createStandardContextMenu() {
    QMenu* menu = QLineEdit::createStandardContextMenu();
    struct Entry {
        const char* caption;
        std::function<void()> run;
        // Beyond what QLineEdit finds it can do.
        bool alsoAvailable;
    };
    // QLineEdit's own entries, found by their captions (translated alike); Delete and Select All
    // act on the whole text as they are.
    const Entry entries[] = {
        {"&Undo", [this] { undo(); }, beforeRewindow_.has_value()},
        {"&Redo", [this] { redo(); }, undone_.has_value()},
        {"Cu&t", [this] { cut(); }, false},
        {"&Copy", [this] { copy(); }, false},
        {"&Paste", [this] { paste(); }, false},
    };
    for (QAction* action : menu->actions())
        for (const Entry& entry : entries)
            if (action->text().startsWith(QLineEdit::tr(entry.caption))) {
                action->disconnect(this);
                connect(action, &QAction::triggered, this, entry.run);
                action->setEnabled(action->isEnabled() || entry.alsoAvailable);
            }
    return menu;
}

void WindowedLineEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (keptLength_ == 0)
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QRect mark(contents.left(), contents.top(), textMargins().left(), contents.height());
    QPainter painter(this);
    if (keptAsideSelected_)
        painter.fillRect(mark, palette().brush(QPalette::Highlight));
    painter.setPen(
        palette().color(keptAsideSelected_ ? QPalette::HighlightedText : QPalette::Text));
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
        QLineEdit::keyPressEvent(event);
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
    if (keptAsideSelected_ && clipboard.supportsSelection())
        clipboard.setText(wholeText(), QClipboard::Selection);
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

bool WindowedLineEdit::windowWhollySelected() const {
    return hasSelectedText() && selectionStart() == 0 && selectionLength() == text().size();
}

bool WindowedLineEdit::fitsWindow(qsizetype inserted) const {
    return text().size() - selectedText().size() + inserted <= longestWindow;
}

void WindowedLineEdit::followSelection() {
    if (text() != windowBeforeChange_)
        return; // an edit under way, which followEdit answers
    if (const bool selected = keptLength_ > 0 && windowWhollySelected();
        selected != keptAsideSelected_) {
        keptAsideSelected_ = selected;
        update();
    }
}

void WindowedLineEdit::followEdit() {
    if (text().size() > longestWindow) {
        // followChange re-windows; Undo then finds no history in QLineEdit.
        beforeRewindow_ = joined(windowBeforeChange_);
    }
    undone_.reset();
    if (keptAsideSelected_) {
        dropped_ = joined(windowBeforeChange_);
        droppedLength_ = keptLength_;
        holdRemembered();
        whole_.clear();
        keepAside(0);
    } else if (keptLength_ == 0 && !dropped_.isEmpty() &&
               QStringView(dropped_).sliced(droppedLength_) == text()) {
        // Undone back to the window the part kept aside was dropped with.
        holdRemembered();
        whole_ = std::exchange(dropped_, {});
        keepAside(droppedLength_);
    }
    edited_ = true;
}

void WindowedLineEdit::followChange() {
    if (showing_)
        return;
    if (!edited_) {
        // Code has set QLineEdit's text, and with it emptied its history.
        beforeRewindow_.reset();
        undone_.reset();
    }
    if (text().size() > longestWindow)
        rewindow();
    windowBeforeChange_ = text();
    followSelection();
    emit wholeTextChanged();
    if (std::exchange(edited_, false))
        emit wholeTextEdited();
}

void WindowedLineEdit::rewindow() {
    dropped_.clear();
    const qsizetype cursor = keptLength_ + cursorPosition();
    qsizetype anchor = cursor;
    if (hasSelectedText())
        anchor = keptLength_ +
                 (cursorPosition() == selectionStart() ? selectionEnd() : selectionStart());
    showWindow(joined(text()), anchor, cursor);
}

void WindowedLineEdit::showWindow(QString whole, qsizetype anchor, qsizetype cursor) {
    const qsizetype size = whole.size();
    qsizetype start = std::min(size - shownLength, std::min(anchor, cursor));
    start = std::max<qsizetype>({0, start, size - longestWindow});
    // A window never starts inside a surrogate pair. at(), not [], which would copy a shared text.
    if (start > 0 && whole.at(start).isLowSurrogate())
        --start;
    holdRemembered();
    whole_ = std::move(whole);
    keepAside(start);
    showing_ = true;
    setText(whole_.sliced(start));
    if (anchor == cursor)
        setCursorPosition(static_cast<int>(cursor - start));
    else
        setSelection(static_cast<int>(anchor - start), static_cast<int>(cursor - anchor));
    showing_ = false;
    windowBeforeChange_ = text();
    followSelection();
}

QStringView WindowedLineEdit::keptAside() const {
    return QStringView(whole_).first(keptLength_);
}

void WindowedLineEdit::keepAside(qsizetype length) {
    keptLength_ = length;
    keptAsideSelected_ = false;
    const int markWidth = length == 0 ? 0 : fontMetrics().horizontalAdvance(ellipsis) + 2;
    setTextMargins(markWidth, 0, 0, 0);
    update();
}
