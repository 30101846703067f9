#pragma once

#include <QStyledItemDelegate>

// Edits a grid cell in a line edit that writes every change into the cell at once, so code
// reading the cell while the editor is open sees the edited text; Esc puts back the text the
// cell had when the editor opened.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};
