#include "toolkit/bandedscrollbarstyle.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

QImage drawn(Qt::Orientation orientation, QSize size, QStyle* style) {
    QScrollBar bar(orientation);
    bar.setStyle(style);
    bar.setRange(0, 254);
    bar.setPageStep(5);
    bar.setValue(100);
    bar.resize(size);
    return bar.grab().toImage();
}

int channelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

struct Bar {
    const char* name;
    Qt::Orientation orientation;
    QSize size;
};

// Drawn band by band, a scroll bar of any length has the pixels the style itself draws: a band
// misplaced, left out or drawn twice changes whole rows of them. Only the rounding of a few edge
// pixels that the style blends onto the band's transparent ground may differ.
TEST(BandedScrollBarStyle, DrawsTheApplicationStylesPixels) {
    BandedScrollBarStyle banded;
    for (const Bar& bar : {Bar{"short vertical", Qt::Vertical, {14, 40}},
                           Bar{"tall vertical", Qt::Vertical, {14, 151}},
                           Bar{"wide horizontal", Qt::Horizontal, {321, 14}}}) {
        SCOPED_TRACE(bar.name);
        const QImage own = drawn(bar.orientation, bar.size, QApplication::style());
        const QImage bands = drawn(bar.orientation, bar.size, &banded);
        ASSERT_EQ(bands.size(), own.size());
        int differing = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x) {
                const int difference = channelDifference(own.pixel(x, y), bands.pixel(x, y));
                EXPECT_LE(difference, 32) << x << ", " << y;
                differing += difference > 0;
            }
        EXPECT_LE(differing, 8);
    }
}

} // namespace
