#include "griddelegate.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace {

class CellEditor : public QLineEdit {
public:
    CellEditor(QWidget* parent, QString textBeforeEdit)
        : QLineEdit(parent), textBeforeEdit(std::move(textBeforeEdit)) {
        setFrame(false);
    }

    const QString textBeforeEdit;
};

} // namespace

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
    auto* editor = new CellEditor(parent, index.data(Qt::EditRole).toString());
    // createEditor is const, emitting is not; the view answers commitData with setModelData.
    connect(editor, &QLineEdit::textEdited, this,
            [this, editor] { emit const_cast<GridDelegate*>(this)->commitData(editor); });
    return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // Each keystroke's own write comes back here; setting the same text again would move the
    // cursor to the end.
    auto* lineEdit = static_cast<QLineEdit*>(editor);
    if (const QString text = index.data(Qt::EditRole).toString(); lineEdit->text() != text)
        lineEdit->setText(text);
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = dynamic_cast<CellEditor*>(object);
    if (editor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        editor->setText(editor->textBeforeEdit);
        emit commitData(editor);
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
