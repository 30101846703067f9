#include "toolkit/label.h"
#include "toolkit/windowfonts.h"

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

// A window description sets a label's font and text as QLabel's own properties, which must size
// it as a caption does: a fixed size from the description cuts a text in a wider font.
TEST(Label, TextFromAWindowDescriptionSizesItWhole) {
    TLabel label;
    label.setGeometry(32, 96, 20, 13);
    label.setText(QStringLiteral("Количество столбцов:"));
    EXPECT_EQ(label.pos(), QPoint(32, 96));
    EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text()));
    EXPECT_GE(label.height(), label.fontMetrics().height());
}

TEST(Label, AWiderFontWidensIt) {
    TLabel label;
    label.setCaption(QStringLiteral("Номер строки, k ="));
    const int narrow = label.width();
    label.setFontHeight(-22);
    EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text()));
    EXPECT_GT(label.width(), narrow);
}

TEST(Label, WrappedCaptionKeepsItsWidthAndTakesTheHeightOfItsLines) {
    TLabel label;
    label.setWordWrap(true);
    label.setGeometry(24, 2, 120, 13);
    label.setCaption(QStringLiteral("several words that cannot fit on one line of this label"));
    EXPECT_EQ(label.width(), 120);
    EXPECT_GT(label.height(), 2 * label.fontMetrics().height() - 1);
    const int lines = label.height();
    label.setFontHeight(-26);
    EXPECT_EQ(label.width(), 120);
    EXPECT_GT(label.height(), lines);
}

// As a window description gives them: geometry, font and word wrap before the caption.
TEST(Label, UntilItHasACaptionItKeepsTheSizeItWasGiven) {
    TLabel label;
    label.setGeometry(24, 2, 397, 32);
    label.setFontHeight(-13);
    label.setWordWrap(true);
    EXPECT_EQ(label.geometry(), QRect(24, 2, 397, 32));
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

// The classic face is drawn as the face of its metrics that the tests' systems have.
TEST(WindowFonts, TheClassicFaceIsDrawnAsLiberationSans) {
    EXPECT_EQ(installedFamily(QStringLiteral("MS Sans Serif")), u"Liberation Sans");
}

// Named for its metrics, a face gives way to its stand-in even where a font of its name is
// installed.
TEST(WindowFonts, AStandInComesBeforeTheInstalledFaceItself) {
    const QString named = QStringLiteral("Liberation Serif");
    ASSERT_EQ(installedFamily(named), named);
    QFont::insertSubstitution(named, QStringLiteral("Liberation Mono"));
    EXPECT_EQ(installedFamily(named), u"Liberation Mono");
    QFont::removeSubstitutions(named);
}

} // namespace
