#include "qtprinters.h"
#include "toolkit/strtoint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct ValidText {
    const char16_t* text;
    std::int32_t value;
};

void PrintTo(const ValidText& valid, std::ostream* out) {
    PrintTo(QString::fromUtf16(valid.text), out);
}

class StrToIntValid : public ::testing::TestWithParam<ValidText> {};

TEST_P(StrToIntValid, Converts) {
    EXPECT_EQ(StrToInt(QString::fromUtf16(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntValid,
    ::testing::Values(ValidText{u" 12", 12}, ValidText{u"   7", 7}, ValidText{u"+7", 7},
                      ValidText{u"-0", 0}, ValidText{u"007", 7}, ValidText{u"$1F", 31},
                      ValidText{u"x1f", 31}, ValidText{u"X1F", 31}, ValidText{u"0x1f", 31},
                      ValidText{u"0X1F", 31}, ValidText{u"-$10", -16}, ValidText{u"+$10", 16},
                      ValidText{u"$FFFFFFFF", -1}, ValidText{u"$80000000", INT32_MIN},
                      ValidText{u"-$80000000", INT32_MIN}, ValidText{u"$000000000001", 1},
                      ValidText{u"2147483647", INT32_MAX}, ValidText{u"-2147483648", INT32_MIN},
                      ValidText{u"00000000002147483647", INT32_MAX}, ValidText{u"0", 0},
                      ValidText{u" -0x7fffffff", -INT32_MAX},
                      // Either side of the nine digits that short decimals are taken at once by.
                      ValidText{u"999999999", 999999999}, ValidText{u"-999999999", -999999999},
                      ValidText{u"+999999999", 999999999}, ValidText{u"1000000000", 1000000000},
                      ValidText{u"-1000000000", -1000000000}, ValidText{u"-50", -50},
                      ValidText{u"+0", 0}));

class StrToIntInvalid : public ::testing::TestWithParam<const char16_t*> {};

TEST_P(StrToIntInvalid, Throws) {
    EXPECT_THROW(StrToInt(QString::fromUtf16(GetParam())), EConvertError);
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToIntInvalid,
                         ::testing::Values(u"", u"   ", u"12 ", u"1 2", u"-", u"+", u"+-1", u"--1",
                                           u"$", u"0x", u"x", u"-$", u"1e3", u"12.0", u"2147483648",
                                           u"-2147483649", u"$100000000", u"99999999999999999999",
                                           u"\t1", u"1\t", u"0x-1", u"$ 1", u"- 1", u"$G", u"١٢",
                                           u"１２", u"12a", u"1-", u"4+", u"-a", u"9/",
                                           // Either side of the digits, for the short decimals'
                                           // own check.
                                           u"1:", u"9:", u"/1", u"-:", u"+/"));

// Texts of any length are taken whole: leading spaces and zeros as far as they go.
TEST(StrToInt, TakesALongTextWhole) {
    const QString zeros(100'000, u'0');
    const QString spaces(100'000, u' ');
    EXPECT_EQ(StrToInt(zeros + u"7"_qs), 7);
    EXPECT_EQ(StrToInt(spaces + u"-7"_qs), -7);
    EXPECT_EQ(StrToInt(spaces + u"-$"_qs + zeros + u"10"_qs), -16);
    EXPECT_EQ(StrToInt(spaces + zeros + u"2147483647"_qs), INT32_MAX);
    EXPECT_THROW(StrToInt(spaces + u"7 "_qs), EConvertError);
    EXPECT_THROW(StrToInt(zeros + u"2147483648"_qs), EConvertError);
    EXPECT_THROW(StrToInt(QString(100'000, u'4')), EConvertError);
}

// Leading zeros are passed over several at a time: whatever follows a run of any length, and
// wherever it starts within such a step, is still read.
TEST(StrToInt, ReadsWhatFollowsAnyRunOfZeros) {
    for (qsizetype count = 1; count <= 40; ++count) {
        const QString zeros(count, u'0');
        SCOPED_TRACE(count);
        EXPECT_EQ(StrToInt(zeros), 0);
        EXPECT_EQ(StrToInt(zeros + u"7"_qs), 7);
        EXPECT_EQ(StrToInt(u"-"_qs + zeros + u"10"_qs), -10);
        EXPECT_EQ(StrToInt(u"$"_qs + zeros + u"A"_qs), 10);
        for (const QString& bad : {u":"_qs, u"a"_qs, u" "_qs, u"0 "_qs, u"\u0660"_qs})
            EXPECT_THROW(StrToInt(zeros + bad), EConvertError);
    }
}

TEST(StrToInt, MessageOfALongTextQuotesItsBeginningOnly) {
    try {
        StrToInt(u"abc"_qs + QString(1'000'000, u'4'));
        FAIL() << "no exception";
    } catch (const std::exception& error) {
        const QString message = QString::fromUtf8(error.what());
        EXPECT_TRUE(message.startsWith(u"«abc444"));
        EXPECT_LT(message.size(), 200);
    }
}

TEST(StrToInt, MessageNamesTheText) {
    try {
        StrToInt(QStringLiteral("abc"));
        FAIL() << "no exception";
    } catch (const std::exception& error) {
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf(u"abc"), -1);
    }
}

TEST(IntToStr, PlainSignedDecimal) {
    EXPECT_EQ(IntToStr(0), u"0");
    EXPECT_EQ(IntToStr(-50), u"-50");
    EXPECT_EQ(IntToStr(INT32_MIN), u"-2147483648");
    EXPECT_EQ(IntToStr(INT32_MAX), u"2147483647");
}

// Small values come from a table, the rest are formatted: both sides of the seam agree.
TEST(IntToStr, AgreesWithQtAcrossTheSmallValuesAndBeyond) {
    for (std::int32_t value = -1000; value <= 1000; ++value)
        ASSERT_EQ(IntToStr(value), QString::number(value)) << value;
    for (const std::int32_t value :
         {INT32_MIN, INT32_MIN + 1, -1000000000, 999999999, INT32_MAX - 1})
        ASSERT_EQ(IntToStr(value), QString::number(value)) << value;
}

TEST(IntToStr, TextsStayValidAfterCopiesAndChanges) {
    QString text = IntToStr(7);
    QString copy = text;
    text.append(u'0');
    EXPECT_EQ(text, u"70");
    EXPECT_EQ(copy, u"7");
    EXPECT_EQ(IntToStr(7), u"7");
}

struct OverSharedCase {
    const char* name;
    QString text;
    std::int32_t value;
};

// IntToStrValue's answer and value as one.
std::optional<std::int32_t> plainValueOf(const QString& text) {
    std::int32_t value = 0;
    return IntToStrValue(text, value) ? std::optional(value) : std::nullopt;
}

// IntToStr's own strings are read by where their characters lie; any other string over those
// characters, starting inside one or ending early, is read by its characters.
TEST(StrToInt, ReadsStringsOverIntToStrsCharactersByTheirOwnText) {
    const QChar* minus17 = IntToStr(-17).constData();
    for (const OverSharedCase& each : {
             OverSharedCase{"lowest shared", IntToStr(-255), -255},
             OverSharedCase{"highest shared", IntToStr(255), 255},
             OverSharedCase{"shared", IntToStr(-17), -17},
             OverSharedCase{"beyond the shared", IntToStr(256), 256},
             OverSharedCase{"from its second character", QString::fromRawData(minus17 + 1, 2), 17},
             OverSharedCase{"ending early", QString::fromRawData(minus17, 2), -1},
             OverSharedCase{"an equal copy", QString(minus17, 3), -17},
         }) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(StrToInt(each.text), each.value);
        EXPECT_EQ(plainValueOf(each.text), each.value);
    }
}

// Exactly the texts IntToStr writes have a value here, in strings of their own as much as in
// IntToStr's; every other integer text has none.
TEST(IntToStrValue, OnlyForWhatIntToStrWrites) {
    for (const std::int32_t value : {0, -50, 255, 256, -1000, INT32_MAX, INT32_MIN})
        EXPECT_EQ(plainValueOf(QString::number(value)), value);
    for (const char16_t* text : {u"2147483648", u"-2147483649", u"99999999999", u"007", u"-0",
                                 u"+5", u" 5", u"5 ", u"$10", u"1:", u"/1", u"-", u""}) {
        const QString notPlain = QString::fromUtf16(text);
        std::int32_t untouched = 12345;
        EXPECT_FALSE(IntToStrValue(notPlain, untouched)) << notPlain.toStdString();
        EXPECT_EQ(untouched, 12345) << notPlain.toStdString();
    }
}

struct EdgeCase {
    const char* name;
    QString text;
    std::optional<std::int32_t> value;
};

// Only a string that spans a shared text exactly is that text, at the first and the last of them
// too; nothing beside or beyond them is taken for one, and nothing beyond them is read.
TEST(SharedTexts, OnlyAStringSpanningATextIsIt) {
    const QChar* first = IntToStr(-255).constData();
    const auto* pastLast =
        reinterpret_cast<const QChar*>(sharedtexts::texts.data() + sharedtexts::texts.size());
    for (const EdgeCase& each : {
             EdgeCase{"the first", QString::fromRawData(first, 4), -255},
             EdgeCase{"the last", IntToStr(255), 255},
             EdgeCase{"the first's beginning", QString::fromRawData(first, 2), {}},
             EdgeCase{"none of the first", QString::fromRawData(first, 0), {}},
             EdgeCase{"the first's second character on", QString::fromRawData(first + 1, 3), {}},
             EdgeCase{"just past the last", QString::fromRawData(pastLast, 0), {}},
             EdgeCase{"a null string", QString(), {}},
         }) {
        SCOPED_TRACE(each.name);
        std::int32_t value = 12345;
        EXPECT_EQ(sharedtexts::valueOf(each.text, value), each.value.has_value());
        EXPECT_EQ(value, each.value.value_or(12345));
    }
}

struct BytesCase {
    const char* text;
    std::optional<std::int32_t> value;
};

// The text's first eight bytes as they lie in memory on a little-endian machine, followed by
// digits that are not the text's.
std::uint64_t firstEightOf(std::string_view text) {
    const std::string bytes = std::string(text) + "98765432";
    std::uint64_t eight = 0;
    for (std::size_t i = 0; i < 8; ++i)
        eight |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return eight;
}

// Exactly the texts IntToStr gives for -255 to 255 have a value here; every other text, an
// integer text among them, has none, whatever its length.
TEST(SharedTextValue, OnlyForIntToStrsOwnTexts) {
    for (const BytesCase& each :
         {BytesCase{"0", 0},         BytesCase{"7", 7},          BytesCase{"-9", -9},
          BytesCase{"10", 10},       BytesCase{"-50", -50},      BytesCase{"199", 199},
          BytesCase{"255", 255},     BytesCase{"-255", -255},    BytesCase{"256", {}},
          BytesCase{"-256", {}},     BytesCase{"1000", {}},      BytesCase{"007", {}},
          BytesCase{"05", {}},       BytesCase{"-0", {}},        BytesCase{"-05", {}},
          BytesCase{"+5", {}},       BytesCase{" 5", {}},        BytesCase{"5 ", {}},
          BytesCase{"1:", {}},       BytesCase{"/1", {}},        BytesCase{"1/2", {}},
          BytesCase{"-", {}},        BytesCase{"--5", {}},       BytesCase{"", {}},
          BytesCase{"12345678", {}}, BytesCase{"123456789", {}}, BytesCase{"\xd9\xa3", {}}}) {
        SCOPED_TRACE(each.text);
        const std::string_view text(each.text);
        std::int32_t value = 12345;
        const bool shared =
            SharedTextValue(firstEightOf(text), static_cast<qsizetype>(text.size()), value);
        EXPECT_EQ(shared, each.value.has_value());
        EXPECT_EQ(value, each.value.value_or(12345));
    }
}

} // namespace
