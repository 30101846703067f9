#pragma once

#include <QList>
#include <QString>

// The texts of a grid's cells by (column, row), independent of how many of them the grid
// shows. One flat row-major block of strings, grown on demand, so a large grid costs no
// object per cell.
class GridCells {
public:
    // Empty for a cell never written and for negative coordinates.
    QString text(int col, int row) const;
    // Negative coordinates are ignored.
    void setText(int col, int row, const QString& text);

private:
    void growToInclude(int col, int row);

    qsizetype cols_ = 0;
    qsizetype rows_ = 0;
    QList<QString> texts_;
};
