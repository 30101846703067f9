#include "toolkit/gridcorner.h"

#include <QStyleOptionHeader>
#include <QStylePainter>

GridCorner::GridCorner(QWidget* parent) : QWidget(parent) {}

void GridCorner::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    update();
}

void GridCorner::paintEvent(QPaintEvent*) {
    QStyleOptionHeader option;
    option.initFrom(this);
    option.state |= QStyle::State_Raised;
    // The first of a row of sections, so the style draws its line towards the next one.
    option.position = QStyleOptionHeader::Beginning;
    option.text = text_;
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_Header, option);
}
