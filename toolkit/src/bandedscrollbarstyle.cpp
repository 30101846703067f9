#include "toolkit/bandedscrollbarstyle.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionComplex>

#include <algorithm>

namespace {

// Pixels a band spans along the bar. A line along the bar is drawn a span a pixel and a fill a
// span a row, and the raster engine splits a call of 96 spans or more.
constexpr int bandLength = 64;

} // namespace

void BandedScrollBarStyle::drawComplexControl(ComplexControl control,
                                              const QStyleOptionComplex* option, QPainter* painter,
                                              const QWidget* widget) const {
    const QRect whole = option->rect;
    const bool vertical = whole.height() > whole.width();
    const int length = vertical ? whole.height() : whole.width();
    if (control != CC_ScrollBar || length <= bandLength) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Each band is drawn whole into an image of its own size and then put in place: a clip would
    // not do, as the style sets clips of its own.
    const qreal ratio = painter->device()->devicePixelRatioF();
    for (int along = 0; along < length; along += bandLength) {
        const int part = std::min(bandLength, length - along);
        const QRect band = vertical
                               ? QRect(whole.left(), whole.top() + along, whole.width(), part)
                               : QRect(whole.left() + along, whole.top(), part, whole.height());
        QImage image(band.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter bandPainter(&image);
        bandPainter.translate(-band.topLeft());
        QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
        bandPainter.end();
        painter->drawImage(band.topLeft(), image);
    }
}
