#pragma once

#include <QColor>

class QPainter;
class QWidget;

// A grid's lines, one pixel wide in the window's units, each drawn over the same whole number
// of device pixels at every scale: a one-pixel pen at a scale of 1.5 would fall on one pixel
// or two by where the line lies. A line in column x covers the device pixels that end where
// column x + 1 begins, so it meets the cell after it edge to edge.
class GridLines {
public:
    GridLines(QPainter& painter, QColor colour);

    // The line in column x, from row top to row bottom, both included.
    void vertical(int x, int top, int bottom);
    // The line in row y, from column left to column right, both included.
    void horizontal(int y, int left, int right);

private:
    QPainter& painter_;
    QColor colour_;
    qreal scale_;
    qreal shiftX_;
    qreal shiftY_;
    // In device pixels.
    int width_;
};

// The colour of the lines between the cells of a grid, as its style draws them.
QColor gridLineColour(const QWidget& grid);
