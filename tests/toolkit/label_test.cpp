#include "toolkit/label.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

TEST(Label, OneLineCaptionGrowsToTheRightOfItsLeftEdge) {
    TLabel label;
    label.setGeometry(176, 336, 9, 13);
    label.setCaption(QStringLiteral("1234567890"));
    EXPECT_EQ(label.x(), 176);
    EXPECT_EQ(label.y(), 336);
    EXPECT_GT(label.width(), 9);
    const int wide = label.width();
    label.setCaption(QStringLiteral("1"));
    EXPECT_EQ(label.x(), 176);
    EXPECT_LT(label.width(), wide);
}

TEST(Label, WrappedCaptionKeepsItsWidthAndTakesTheHeightOfItsLines) {
    TLabel label;
    label.setWordWrap(true);
    label.setGeometry(24, 2, 120, 13);
    label.setCaption(QStringLiteral("several words that cannot fit on one line of this label"));
    EXPECT_EQ(label.width(), 120);
    EXPECT_GT(label.height(), 2 * label.fontMetrics().height() - 1);
}

TEST(Label, FontHeightIsThePixelHeight) {
    TLabel label;
    label.setFontHeight(-13);
    EXPECT_EQ(label.font().pixelSize(), 13);
    EXPECT_EQ(label.FontHeight(), -13);
}

// The window description names a family the system lacks; the font settles on the installed
// family that would be drawn for it, so drawing never searches fontconfig's fallbacks.
TEST(Label, FontHeightSettlesTheFamilyOnAnInstalledOne) {
    for (const QString& named :
         {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Serif")}) {
        SCOPED_TRACE(named.toStdString());
        TLabel label;
        label.setFont(QFont(named));
        label.setFontHeight(-13);
        EXPECT_TRUE(QFontDatabase::families().contains(label.font().family()));
        EXPECT_EQ(label.font().family(), QFontInfo(label.font()).family());
    }
}

} // namespace
