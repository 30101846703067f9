#pragma once

#include <QProxyStyle>

// The application's style, with scroll bars drawn in bands a few dozen pixels high. Qt's raster
// engine hands a fill or line spanning more than about a hundred rows to its thread pool in
// pieces and waits for them; for a scroll bar's few thousand pixels, waking those threads costs
// more than the drawing, and on a busy machine far more, in every frame that moves the slider.
// Drawn a band at a time, each fill stays on the painting thread; the pixels are the same but
// for the rounding of a few edge pixels blended onto a band.
class BandedScrollBarStyle : public QProxyStyle {
public:
    // The style follows the application's (its -style option included).
    BandedScrollBarStyle() = default;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};
