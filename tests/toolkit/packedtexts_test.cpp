#include "toolkit/packedtexts.h"
#include "toolkit/strtoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

// Each kind of text a cell can hold: IntToStr's shared ones, the same characters in a string of
// their own, a text beyond the shared ones, none, and an empty one that is a string all the same.
std::array<QString, 6> everyKind() {
    return {IntToStr(-255), QString(u"7"_qs), IntToStr(1000),
            QString(),      QString(u""_qs),  IntToStr(255)};
}

bool isShared(const QString& text) {
    std::int32_t value = 0;
    return sharedtexts::valueOf(text, value);
}

// The same text, null or not, shared or not.
bool sameString(const QString& a, const QString& b) {
    return a == b && a.isNull() == b.isNull() && isShared(a) == isShared(b);
}

TEST(PackedTextsTest, AnExchangeHandsBackEachTextAsItWasKept) {
    const std::array<QString, 6> kept = everyKind();
    PackedTexts texts;
    texts.append(kept.data(), 3);
    texts.append(kept.data() + 3, 3);

    // What a grid shows instead: the same kinds one place on, so that each kind meets another.
    std::array<QString, 6> shown = everyKind();
    std::rotate(shown.begin(), shown.begin() + 1, shown.end());
    const std::array<QString, 6> shownBefore = shown;
    {
        PackedTexts::Exchange exchange(texts);
        for (QString& string : shown)
            exchange.next(string);
    }
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_TRUE(sameString(shown[i], kept[i])) << i;

    // And back: the texts kept in the exchange are those the strings had.
    {
        PackedTexts::Exchange exchange(texts);
        for (QString& string : shown)
            exchange.next(string);
    }
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_TRUE(sameString(shown[i], shownBefore[i])) << i;
}

TEST(PackedTextsTest, EqualsComparesCharactersNotStrings) {
    const std::array<QString, 6> kept = everyKind();
    PackedTexts texts;
    texts.append(kept.data(), kept.size());

    // The same characters in other strings: the shared texts copied, the others shared.
    std::array<QString, 6> same{QString(u"-255"_qs), IntToStr(7), QString(u"1000"_qs),
                                QString(u""_qs),     QString(),   QString(u"255"_qs)};
    PackedTexts::Position at;
    EXPECT_TRUE(texts.equals(at, same.data(), same.size()));
    EXPECT_EQ(at.code, texts.size());

    same[2] = u"1001"_qs;
    PackedTexts::Position again;
    EXPECT_FALSE(texts.equals(again, same.data(), same.size()));
}

// Shared texts hold no memory of their own; any other text is held as itself.
TEST(PackedTextsTest, HoldsTwoBytesAForSharedTextAndItsOwnStringForAnyOther) {
    const QString huge(1'000'000, u'9');
    PackedTexts shared;
    const std::array<QString, 2> small{IntToStr(1), IntToStr(-1)};
    shared.append(small.data(), small.size());
    EXPECT_LT(shared.bytesHeld(), 100u);

    PackedTexts other;
    other.append(&huge, 1);
    EXPECT_GE(other.bytesHeld(), 2'000'000u);
}

// A row of a matrix's width reads back as values, and any one text that is not shared, wherever
// it lies among the others, makes the row not all shared.
TEST(PackedTextsTest, SharedValuesAreThoseOfAllSharedTextsOnly) {
    constexpr std::size_t width = 21;
    std::vector<QString> row;
    std::vector<std::int32_t> expected;
    for (std::size_t i = 0; i < width; ++i) {
        expected.push_back(static_cast<std::int32_t>(i * 25) - 255);
        row.push_back(IntToStr(expected.back()));
    }
    PackedTexts texts;
    texts.append(row.data(), row.size());
    std::vector<std::int32_t> values(width);
    EXPECT_TRUE(texts.sharedValues(0, width, values.data()));
    EXPECT_EQ(values, expected);
    std::vector<std::int32_t> part(3);
    EXPECT_TRUE(texts.sharedValues(4, part.size(), part.data()));
    EXPECT_EQ(part, std::vector<std::int32_t>(expected.begin() + 4, expected.begin() + 7));

    for (const QString& unshared : {QString(u"7"_qs), IntToStr(1000), QString(), QString(u""_qs)})
        for (std::size_t at = 0; at < width; ++at) {
            std::vector<QString> withOne = row;
            withOne[at] = unshared;
            PackedTexts mixed;
            mixed.append(withOne.data(), withOne.size());
            EXPECT_FALSE(mixed.sharedValues(0, width, values.data()))
                << qPrintable(unshared) << " at " << at;
        }
}

} // namespace
