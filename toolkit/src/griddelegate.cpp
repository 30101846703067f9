#include "toolkit/griddelegate.h"

#include "toolkit/celleditor.h"
#include "toolkit/gridmodel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <utility>

namespace {

const QStyle& styleOf(const QStyleOptionViewItem& option) {
    return option.widget ? *option.widget->style() : *QApplication::style();
}

QPalette::ColorGroup colourGroup(const QStyleOptionViewItem& option) {
    if (!option.state.testFlag(QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state.testFlag(QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

} // namespace

int GridDelegate::textMargin(const QStyle& style, const QWidget* view) {
    return style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const QString cellText = index.data(Qt::DisplayRole).toString();
    const QStyle& style = styleOf(option);
    const int margin = textMargin(style, option.widget);
    const QRect textArea = option.rect.adjusted(margin, 0, -margin, 0);
    painter->setFont(option.font);
    painter->setLayoutDirection(option.direction);
    const CellTextCache::LaidOut* text =
        option.direction == Qt::RightToLeft
            ? nullptr
            : texts_.layOut(*painter, shownPart(cellText, option.rect.width()),
                            option.rect.right() + 1 - textArea.left());
    // Texts of several lines and views laid out right to left go the style's way, which
    // initStyleOption bounds as well.
    if (!text) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->setPen(option.palette.color(colourGroup(option),
                                         selected ? QPalette::HighlightedText : QPalette::Text));
    texts_.draw(*painter, *text, option.rect, textArea);
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        // The frame the style draws around the focused item of a view.
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(option);
        frame.rect = style.subElementRect(QStyle::SE_ItemViewItemFocusRect, &item, option.widget);
        frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        frame.backgroundColor = option.palette.color(
            option.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled,
            selected ? QPalette::Highlight : QPalette::Window);
        style.drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, option.widget);
    }
}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    option->index = index;
    option->features |= QStyleOptionViewItem::HasDisplay;
    const QString text = index.data(Qt::DisplayRole).toString();
    option->text = displayText(shownPart(text, option->rect.width()).toString(), option->locale);
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
    auto* editor = new CellEditor(parent, index.data(Qt::EditRole).toString());
    // createEditor is const, emitting is not; the view answers commitData with setModelData.
    connect(editor, &WindowedLineEdit::wholeTextEdited, this,
            [this, editor] { emit const_cast<GridDelegate*>(this)->commitData(editor); });
    return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // Each keystroke's own write comes back here: setWholeText leaves the editor, and its
    // cursor, alone when it holds the text already.
    static_cast<CellEditor*>(editor)->setWholeText(index.data(Qt::EditRole).toString());
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
    auto* cellEditor = static_cast<CellEditor*>(editor);
    const bool putBack = std::exchange(puttingBack_, nullptr) == cellEditor;
    const auto text = [cellEditor, putBack] {
        if (putBack)
            cellEditor->returnToRemembered();
        return cellEditor->wholeText();
    };
    // Each key writes the cell, Esc too: letting go of the text it shares with the editor first,
    // a key typed beside millions of characters copies none of them.
    if (auto* cells = qobject_cast<GridModel*>(model))
        cells->setDataMade(index, text);
    else
        model->setData(index, text(), Qt::EditRole);
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = dynamic_cast<CellEditor*>(object);
    if (editor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // The view answers with setModelData, which puts the text back once the cell has let go
        // of the one it holds.
        puttingBack_ = editor;
        emit commitData(editor);
        puttingBack_ = nullptr;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
