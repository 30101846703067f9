#pragma once

#include "gridcells.h"

#include <QAbstractTableModel>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <utility>

// A string grid's cells as a table: the model holds only the cells that are not fixed, model
// (row, column) being grid cell (column + fixed columns, row + fixed rows). The fixed row and
// column are served as header data, the corner cell through cornerTextChanged.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // 64 x 24 pixels of cell and a one-pixel grid line: QTableView draws the line inside each
    // section, along its right and bottom edge, so a section is one pixel larger than its cell.
    static constexpr QSize cellSize{65, 25};

    explicit GridModel(QObject* parent = nullptr);

    int gridRowCount() const { return rows_.count; }
    int gridColCount() const { return cols_.count; }
    int fixedRows() const { return rows_.fixed; }
    int fixedCols() const { return cols_.fixed; }
    // Below 1 is taken as 1; a count not above the fixed ones lowers them for good.
    void setGridRowCount(int rows);
    void setGridColCount(int cols);

    QString cell(int col, int row) const { return cells_.text(col, row); }
    // Stores at once; views hear of it once per burst of writes, when events are next processed.
    // Inline, as a grid filled cell by cell writes once a cell.
    void setCell(int col, int row, QString text) {
        if (col < 0 || row < 0)
            return; // no such cell: nothing stored, nothing to tell
        cells_.setText(col, row, std::move(text));
        if (changed_.isNull())
            startBurst(col, row);
        else
            changed_ = spanning(changed_, col, row);
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void cornerTextChanged(const QString& text);

private:
    struct Axis {
        int count;
        int fixed;
        int modelCount() const { return count - fixed; }
    };

    // The smallest rectangle holding both `cells` and cell (col, row); cheaper than QRect's
    // union, which a full grid of writes would pay once a cell.
    static QRect spanning(const QRect& cells, int col, int row) {
        return QRect(QPoint(std::min(cells.left(), col), std::min(cells.top(), row)),
                     QPoint(std::max(cells.right(), col), std::max(cells.bottom(), row)));
    }

    void resize(Axis& axis, int count, Qt::Orientation orientation);
    void startBurst(int col, int row);
    void notifyChangedCells();
    void notifyHeader(Qt::Orientation orientation, const QRect& changed, const Axis& along);
    QModelIndex modelIndexOf(QPoint cell) const;

    GridCells cells_;
    Axis rows_{5, 1};
    Axis cols_{5, 1};
    // Cells written since views were last told, in grid coordinates; null when none.
    QRect changed_;
};
