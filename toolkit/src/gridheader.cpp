/*
 * Paints the grid's fixed cells as a header view's sections, with colours and style from the grid.
 * paintEvent first fills what lies past the last section, then walks the sections that the exposed
 * area touches and hands each one's text from the model to paintFixedCell, which the grid's corner
 * uses as well. The parent must be the grid, as paintEvent takes it from parentWidget.
 */
#include "toolkit/gridheader.h"

#include "toolkit/griddelegate.h"
#include "toolkit/gridlines.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

GridHeader::GridHeader(Qt::Orientation orientation, QWidget* grid)
    : QHeaderView(orientation, grid) {}

void GridHeader::paintFixedCell(QPainter& painter, const QWidget& grid, const QRect& cell,
                                const QString& text) {
    painter.fillRect(cell, grid.palette().color(QPalette::Button));
    const int margin = GridDelegate::textMargin(*grid.style(), &grid);
    painter.setPen(grid.palette().color(QPalette::ButtonText));
    painter.drawText(cell.adjusted(margin, 0, -margin, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    GridLines lines(painter, gridLineColour(grid));
    lines.vertical(cell.right(), cell.top(), cell.bottom());
    lines.horizontal(cell.bottom(), cell.left(), cell.right());
}

void GridHeader::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QWidget& grid = *parentWidget();
    const bool across = orientation() == Qt::Horizontal;
    const QRect area = event->rect();
    // In viewport pixels: sections 300 long in all, scrolled by 250, end at 50. The lower bound of
    // 0 keeps the empty part from starting outside the view.
    const int length = std::max(0, this->length() - offset());
    // The part beyond the last cell shows the cells' background.
    const QRect beyond =
        across ? QRect(length, 0, width(), height()) : QRect(0, length, width(), height());
    if (const QRect empty = beyond.intersected(area); !empty.isEmpty())
        painter.fillRect(empty, grid.palette().color(QPalette::Base));
    const int start = across ? area.left() : area.top();
    if (count() == 0 || start >= length)
        return;
    const int first = visualIndexAt(start);
    int last = visualIndexAt(across ? area.right() : area.bottom());
    // visualIndexAt gives -1 past the last section, so the exposed area reaches beyond it.
    if (last < 0)
        last = count() - 1;
    painter.setFont(font());
    for (int visual = first; visual <= last; ++visual) {
        const int section = logicalIndex(visual);
        const int position = sectionViewportPosition(section);
        const int size = sectionSize(section);
        const QRect cell =
            across ? QRect(position, 0, size, height()) : QRect(0, position, width(), size);
        paintFixedCell(painter, grid, cell,
                       model()->headerData(section, orientation(), Qt::DisplayRole).toString());
    }
}
