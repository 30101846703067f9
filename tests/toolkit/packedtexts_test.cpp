#include "toolkit/packedtexts.h"
#include "toolkit/strtoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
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

// `width` of IntToStr's shared texts, of the values from `first` on in steps of `step`, and those
// values.
std::pair<std::vector<QString>, std::vector<std::int32_t>>
sharedRow(std::size_t width, std::int32_t first, std::int32_t step) {
    std::vector<QString> texts;
    std::vector<std::int32_t> values;
    for (std::size_t i = 0; i < width; ++i) {
        values.push_back(first + static_cast<std::int32_t>(i) * step);
        texts.push_back(IntToStr(values.back()));
    }
    return {texts, values};
}

// A row of a matrix's width reads back as values, and any one text that is not shared, wherever
// it lies among the others, makes the row not all shared.
TEST(PackedTextsTest, SharedValuesAreThoseOfAllSharedTextsOnly) {
    constexpr std::size_t width = 21;
    const auto [row, expected] = sharedRow(width, -255, 25);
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

// Wherever in a row a text lies that is not one of the shared texts, though it may look like one
// (its characters, or a part of a shared text's own), it is kept as itself, and every text around
// it still as its value.
TEST(PackedTextsTest, KeepsEachTextOfARowAsItselfWhereverAnOddOneLies) {
    constexpr std::size_t width = 19;
    const auto [row, expected] = sharedRow(width, -250, 27);
    const sharedtexts::Text& shared = sharedtexts::texts[5]; // "-250"
    const QString odd[] = {
        QString(u"7"_qs),
        IntToStr(1000),
        QString(),
        QString(u""_qs),
        QString::fromRawData(shared.begin(), shared.size - 1), // "-25" over "-250"'s characters
        QString::fromRawData(shared.begin() + 1, 3),           // "250" from inside it
        QString::fromRawData(shared.begin(), 0),
    };
    for (const QString& text : odd)
        for (std::size_t at = 0; at < width; ++at) {
            SCOPED_TRACE(testing::Message() << '"' << qPrintable(text) << "\" at " << at);
            std::vector<QString> withOne = row;
            withOne[at] = text;
            PackedTexts kept;
            kept.append(withOne.data(), withOne.size());

            std::vector<std::int32_t> values(width);
            EXPECT_FALSE(kept.sharedValues(0, width, values.data()));
            if (at > 0) {
                EXPECT_TRUE(kept.sharedValues(0, at, values.data()));
                EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + at, values.begin()));
            }
            if (at + 1 < width) {
                EXPECT_TRUE(kept.sharedValues(at + 1, width - at - 1, values.data()));
                EXPECT_TRUE(std::equal(expected.begin() + at + 1, expected.end(), values.begin()));
            }
            std::vector<QString> shown(width);
            {
                PackedTexts::Exchange exchange(kept);
                for (QString& string : shown)
                    exchange.next(string);
            }
            for (std::size_t i = 0; i < width; ++i)
                EXPECT_TRUE(sameString(shown[i], withOne[i])) << i;
            EXPECT_EQ(shown[at].constData(), text.constData());
        }
}

} // namespace
