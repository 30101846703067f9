/*
 * Paints one fixed cell's text through GridHeader, with colours and style from its parent widget,
 * so it must have one.
 */
#include "toolkit/gridcorner.h"

#include "toolkit/gridheader.h"

#include <QPainter>

GridCorner::GridCorner(QWidget* parent) : QWidget(parent) {}

void GridCorner::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    update();
}

void GridCorner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    GridHeader::paintFixedCell(painter, *parentWidget(), rect(), text_);
}
