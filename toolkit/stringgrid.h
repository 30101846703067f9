#pragma once

#include <QTableView>

class GridCorner;
class GridModel;

// A grid of texts with one fixed (header) row and column that stay in view while the other
// cells scroll. A cell's text is kept by its (column, row) whatever the counts: lowering a
// count hides cells, raising it shows them again, and cells beyond the counts can be written.
// Writing a cell from code raises nothing a program can bind to. Ctrl+C and Ctrl+V copy and
// paste blocks of cells as spreadsheets do (see gridclipboard.h). To a screen reader the grid
// is a table of its ordinary cells with the fixed row and column as their headers, and the
// corner cell's text, while the corner is shown, is the grid's description.
class TStringGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(int RowCount READ RowCount WRITE setRowCount)
    Q_PROPERTY(int ColCount READ ColCount WRITE setColCount)

public:
    explicit TStringGrid(QWidget* parent = nullptr);

    int RowCount() const;
    // Below 1 is taken as 1. A count not above FixedRows lowers FixedRows to count - 1 for
    // good: raising the count again keeps the former header row an ordinary row.
    void setRowCount(int rows);
    int ColCount() const;
    void setColCount(int cols);
    int FixedRows() const;
    int FixedCols() const;

    // (column, row), both from 0.
    QString Cells(int col, int row) const;
    void setCells(int col, int row, QString text);

    // The public edit(index) stays in view beside the override below.
    using QTableView::edit;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;

protected slots:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // Headers, corner and current cell in line with the counts.
    void followShape();
    void describeCorner();

    GridModel* model_;
    GridCorner* corner_;
};
