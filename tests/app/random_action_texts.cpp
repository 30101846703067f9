/*
 * Draws the strings that the random steps type, paste or write. The count, row number and cell
 * functions each roll 1 to 100 and test it against rising thresholds, so a band's share is the gap
 * between two of them, and whatever is left gets a refused text. Integers go through one speller
 * that varies sign, padding and base but keeps the value. Every choice comes from the caller's
 * Choices, so adding or reordering a draw changes what a seed gives from there on.
 */
#include "random_action_texts.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();

// Texts that are no integer at all: signs or prefixes alone, spaces after, other characters
// that look like digits, signs or spaces, and values beyond 32 bits.
QString refusedText(Choices& choose) {
    // Three entries miss the 32-bit range by one: 2147483648 is int32Max + 1, -2147483649 is
    // int32Min - 1, and $100000000 follows $ffffffff.
    return QString::fromUtf16(choose.oneOf<const char16_t*>({u"",
                                                             u" ",
                                                             u"-",
                                                             u"+",
                                                             u"$",
                                                             u"0x",
                                                             u"x",
                                                             u"3 ",
                                                             u"1 2",
                                                             u"abc",
                                                             u"1.5",
                                                             u"1e3",
                                                             u"\t3",
                                                             u"--1",
                                                             u"+-1",
                                                             u"- 1",
                                                             u"$ 1",
                                                             u"0x-1",
                                                             u"\u0663",
                                                             u"\uff13",
                                                             u"\u22122",
                                                             u"\u00a05",
                                                             u"пять",
                                                             u"2147483648",
                                                             u"-2147483649",
                                                             u"$100000000",
                                                             u"99999999999999999999"}));
}

QString hexDigits(std::uint32_t pattern, bool upper) {
    // The digits come without prefix or padding, so the caller can put zeros between prefix and
    // digits and choose the prefix's case separately.
    const QString digits = QString::number(pattern, 16);
    return upper ? digits.toUpper() : digits;
}

// value in one of the spellings that give it: plain decimal mostly, else with spaces before,
// zeros before the digits, a '+', or in hex under any prefix, as its pattern or as '-' and the
// pattern of its negation.
QString spelled(Choices& choose, std::int32_t value) {
    if (choose.percent(60))
        return QString::number(value);
    const QString spaces(choose.oneOf({0, 0, 1, 3}), u' ');
    const QString zeros(choose.oneOf({0, 0, 1, 9}), u'0');
    // Negated as unsigned because -int32Min does not fit in 32 signed bits: int32Min gives
    // 2147483648, and -5 gives 5.
    const auto magnitude = static_cast<std::uint32_t>(
        value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value));
    if (choose.percent(50)) {
        const QString sign = value < 0 ? u"-"_qs : choose.oneOf({u""_qs, u"+"_qs});
        return spaces + sign + zeros + QString::number(magnitude);
    }
    const QString prefix = choose.oneOf({u"$"_qs, u"x"_qs, u"X"_qs, u"0x"_qs, u"0X"_qs});
    const bool upper = choose.percent(50);
    // A negative value has two hex forms: -1 becomes -$1 here or $ffffffff below. The second draw
    // happens only for negative values.
    if (value < 0 && choose.percent(50))
        return spaces + u'-' + prefix + zeros + hexDigits(magnitude, upper);
    // The pattern of a negative value already carries its sign in the top bit, so only the others
    // may get a '+'.
    const QString sign = value < 0 ? QString() : choose.oneOf({u""_qs, u"+"_qs});
    return spaces + sign + prefix + zeros + hexDigits(static_cast<std::uint32_t>(value), upper);
}

} // namespace

QString countText(Choices& choose) {
    // Mostly plain: other spellings pass through "0" while typed, and a count of 0 drops the
    // grid's header row or column for good.
    const int draw = choose.between(1, 100);
    if (draw <= 72)
        return QString::number(choose.between(1, 6));
    // 73 to 82, so 10 in 100; 0 can come up here as well as in the next band.
    if (draw <= 82)
        return spelled(choose, choose.between(0, 20));
    if (draw <= 85)
        return spelled(choose, choose.oneOf({0, 254, 255}));
    if (draw <= 92)
        return spelled(choose, choose.oneOf({256, -1, 300, 511, int32Max, int32Min}));
    return refusedText(choose);
}

QString rowNumberText(Choices& choose, int rows) {
    const int draw = choose.between(1, 100);
    // With 3 rows this draws 0 to 5, so both 0 and numbers past the last row occur.
    if (draw <= 70)
        return spelled(choose, choose.between(0, rows + 2));
    if (draw <= 80)
        return spelled(choose, choose.oneOf({0, 1, 254, 255}));
    if (draw <= 90)
        return spelled(choose, choose.oneOf({256, -1, 1000, int32Min}));
    return refusedText(choose);
}

QString cellText(Choices& choose) {
    const int draw = choose.between(1, 100);
    // The same range that pressRandom expects of the cells.
    if (draw <= 50)
        return spelled(choose, choose.between(-50, 49));
    if (draw <= 60)
        return spelled(choose, choose.between(-1000, 1000));
    // Stepping inward from each limit keeps the arithmetic in range: 2147483644 to 2147483647, or
    // the four lowest values.
    if (draw <= 75)
        return spelled(choose, choose.percent(50) ? int32Max - choose.between(0, 3)
                                                  : int32Min + choose.between(0, 3));
    if (draw <= 88)
        return spelled(choose, choose.between(int32Min, int32Max));
    return refusedText(choose);
}

bool typeable(const QString& text) {
    // An empty text passes, as all_of holds for an empty range; the tab in a refused text fails.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}
