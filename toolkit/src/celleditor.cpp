#include "toolkit/celleditor.h"

#include <QPainter>
#include <QStyleOptionFrame>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

const QString ellipsis = QStringLiteral("\u2026");

} // namespace

CellEditor::CellEditor(QWidget* parent, QString textBeforeEdit)
    : QLineEdit(parent), textBeforeEdit(std::move(textBeforeEdit)) {
    setFrame(false);
    // Qt cuts a text at 32,767 characters by default; the editor takes any text whole.
    setMaxLength(std::numeric_limits<int>::max());
    // Whichever Qt tells of first, an edit or the selection it leaves, followSelection leaves
    // the edit to followEdit, which needs the selection the edit replaced.
    connect(this, &QLineEdit::selectionChanged, this, &CellEditor::followSelection);
    connect(this, &QLineEdit::textEdited, this, &CellEditor::followEdit);
}

void CellEditor::setWholeText(const QString& text) {
    qsizetype cut = std::max<qsizetype>(0, text.size() - shownLength);
    // A window never starts inside a surrogate pair.
    if (cut > 0 && text[cut].isLowSurrogate())
        --cut;
    whole_ = text;
    dropped_.clear();
    keepAside(cut);
    windowBeforeChange_ = text.sliced(cut);
    setText(windowBeforeChange_);
    followSelection();
}

QString CellEditor::wholeText() const {
    if (keptLength_ == 0)
        return text();
    whole_ = joined(text());
    return whole_;
}

QString CellEditor::joined(QStringView window) const {
    if (QStringView(whole_).sliced(keptLength_) == window)
        return whole_;
    QString text;
    text.reserve(keptLength_ + window.size());
    text.append(keptAside()).append(window);
    return text;
}

bool CellEditor::holdsWholeText(QStringView text) const {
    const QStringView kept = keptAside();
    // A text sharing the editor's own needs no comparing of the part kept aside.
    const bool sameKept = text.data() == kept.data() || text.startsWith(kept);
    return text.size() == kept.size() + this->text().size() && sameKept &&
           text.sliced(kept.size()) == this->text();
}

void CellEditor::paintEvent(QPaintEvent* event) {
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

bool CellEditor::windowWhollySelected() const {
    return hasSelectedText() && selectionStart() == 0 && selectionLength() == text().size();
}

void CellEditor::followSelection() {
    if (text() != windowBeforeChange_)
        return; // an edit under way, which followEdit answers
    if (const bool selected = keptLength_ > 0 && windowWhollySelected();
        selected != keptAsideSelected_) {
        keptAsideSelected_ = selected;
        update();
    }
}

void CellEditor::followEdit() {
    if (keptAsideSelected_) {
        dropped_ = joined(windowBeforeChange_);
        droppedLength_ = keptLength_;
        whole_.clear();
        keepAside(0);
    } else if (keptLength_ == 0 && !dropped_.isEmpty() &&
               QStringView(dropped_).sliced(droppedLength_) == text()) {
        // Undone back to the window the part kept aside was dropped with.
        whole_ = std::exchange(dropped_, {});
        keepAside(droppedLength_);
    }
    windowBeforeChange_ = text();
    followSelection();
}

QStringView CellEditor::keptAside() const {
    return QStringView(whole_).first(keptLength_);
}

void CellEditor::keepAside(qsizetype length) {
    keptLength_ = length;
    keptAsideSelected_ = false;
    const int markWidth = length == 0 ? 0 : fontMetrics().horizontalAdvance(ellipsis) + 2;
    setTextMargins(markWidth, 0, 0, 0);
    update();
}
