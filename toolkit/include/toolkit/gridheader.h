#pragma once

#include <QHeaderView>

// The fixed row or column of a grid, drawn as the grid's fixed cells are on every style: the
// button-face colour, the text left-aligned, a grid line along each cell's right and bottom edge
// as between the other cells; beyond the last cell, the cells' background. A style's own header
// sections differ (white and without lines between them under windowsvista) and lie off the
// device pixels at fractional scales.
class GridHeader : public QHeaderView {
    Q_OBJECT

public:
    GridHeader(Qt::Orientation orientation, QWidget* grid);

    // A fixed cell of `grid` at `cell` in the painter's coordinates.
    static void paintFixedCell(QPainter& painter, const QWidget& grid, const QRect& cell,
                               const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
};
