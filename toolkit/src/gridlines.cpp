/*
 * Draws grid lines a whole number of device pixels wide that end on a device pixel's edge, at
 * fractional scales too. The painter's transform is read once, so it must not change while the
 * object is in use.
 */
#include "toolkit/gridlines.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

GridLines::GridLines(QPainter& painter, QColor colour)
    : painter_(painter), colour_(colour), scale_(painter.deviceTransform().m11()),
      shiftX_(painter.deviceTransform().dx()), shiftY_(painter.deviceTransform().dy()),
      width_(std::max(1, static_cast<int>(std::lround(scale_)))) {}

void GridLines::vertical(int x, int top, int bottom) {
    // Where column x + 1 begins on the device, and from there back the line's width.
    const qreal end = std::round((x + 1) * scale_ + shiftX_);
    // Back to logical units: at scale 1.5 with no shift the width is 2, and the line for x = 9
    // ends at 15, filling device pixels 13 and 14.
    painter_.fillRect(
        QRectF((end - width_ - shiftX_) / scale_, top, width_ / scale_, bottom - top + 1), colour_);
}

void GridLines::horizontal(int y, int left, int right) {
    const qreal end = std::round((y + 1) * scale_ + shiftY_);
    painter_.fillRect(
        QRectF(left, (end - width_ - shiftY_) / scale_, right - left + 1, width_ / scale_),
        colour_);
}

QColor gridLineColour(const QWidget& grid) {
    QStyleOption option;
    option.initFrom(&grid);
    return QColor::fromRgba(
        static_cast<QRgb>(grid.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &grid)));
}
