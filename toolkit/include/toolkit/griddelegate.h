#pragma once

#include "toolkit/celltextcache.h"

#include <QStyledItemDelegate>

class CellEditor;

// Draws a grid cell as the style draws an item of a view that neither wraps nor elides, but
// with no more of its text than can show in it, laid out once: a frame costs the same for a
// cell of ten characters and one of fifty million, whose text stays whole in the grid.
//
// Edits a cell in a CellEditor, which takes any text whole and opens as fast on a huge one as
// on a short one, and writes every change into the cell at once, so code reading the cell while
// the editor is open sees the edited text; Esc puts back the text the cell had when the editor
// opened.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // What the style's own drawing of a view item leaves between a cell's edges and its text.
    static int textMargin(const QStyle& style, const QWidget* view);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

protected:
    // The option for the part of the text that can show, so that size hints and the editor's
    // place, which the style works out from the text, are as cheap as painting.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    mutable CellTextCache texts_;
    // The editor whose Esc the next setModelData answers.
    mutable const CellEditor* puttingBack_ = nullptr;
};
