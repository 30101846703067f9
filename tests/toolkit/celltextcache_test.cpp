#include "toolkit/celltextcache.h"

#include "namedcase.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

const QString pair = QStringLiteral("\U0001F600");

// A text, the width of its cell, and how much of it shows there. A cell of 0 to 128 pixels
// shows 256 characters, a wider one two a pixel.
struct ShownCase : NamedCase {
    QString text;
    int width;
    qsizetype shown;
};

class ShownPart : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownPart, IsAPrefixThatNeverEndsInsideASurrogatePair) {
    const ShownCase& shownCase = GetParam();
    EXPECT_EQ(shownPart(shownCase.text, shownCase.width).toString(),
              shownCase.text.first(shownCase.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShownPart,
    ::testing::Values(ShownCase{{"PairAcrossTheCut"}, QString(255, u'a') + pair + u'b', 0, 255},
                      ShownCase{{"PairJustBeforeTheCut"}, QString(254, u'a') + pair + u'b', 0, 256},
                      ShownCase{{"PairJustAfterTheCut"}, QString(256, u'a') + pair, 0, 256},
                      ShownCase{{"PairEndingAWholeText"}, QString(254, u'a') + pair, 0, 256},
                      ShownCase{
                          {"PairAcrossAWideCellsCut"}, QString(399, u'a') + pair + u'b', 200, 399},
                      ShownCase{{"OnlyPairs"}, pair.repeated(200), 10, 256}),
    caseName);

} // namespace
