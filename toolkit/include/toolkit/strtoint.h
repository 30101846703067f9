#pragma once

#include "toolkit/sharedtexts.h"

#include <QString>

#include <cstdint>
#include <stdexcept>

// Raised when a text is not a valid integer text.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& text);
};

// Converts a text to a 32-bit signed integer or throws EConvertError.
// Valid: leading spaces (only ' '), at most one sign, then decimal digits or a hexadecimal
// prefix ($, x, X, 0x, 0X) with hex digits, and nothing after. Decimal values must lie in
// the int32 range; hexadecimal ones must fit 32 bits and are taken as a two's-complement
// pattern before the sign is applied.
std::int32_t StrToInt(const QString& text);

namespace strtoint_detail {
// IntToStr beyond the shared texts.
QString decimalText(std::int32_t value);
// IntToStrValue read from the characters.
bool plainDecimalValue(QStringView text, std::int32_t& value);
} // namespace strtoint_detail

// Plain signed decimal: a minus sign for negatives, no leading zeros, no grouping. From -255 to
// 255 the shared text (sharedtexts.h), with no allocation; inline, as a fill writes it a cell.
inline QString IntToStr(std::int32_t value) {
    if (value >= -sharedtexts::magnitude && value <= sharedtexts::magnitude)
        return sharedtexts::stringOf(value);
    return strtoint_detail::decimalText(value);
}

// Sets value to the value whose IntToStr is exactly text and answers true; false for any other
// text (a plus sign, a leading zero, spaces, hexadecimal, ...), leaving value as it was.
// IntToStr's own strings for -255 to 255 are known by where their characters lie, with no
// character read; inline, as reading a grid asks it of every cell (see sharedtexts::valueOf).
inline bool IntToStrValue(const QString& text, std::int32_t& value) {
    return sharedtexts::valueOf(text, value) || strtoint_detail::plainDecimalValue(text, value);
}

// Sets value to the value whose IntToStr, from -255 to 255, is the text of `size` bytes of UTF-8
// whose first eight are `firstEight`, in the order they lie in memory on a little-endian machine
// (the first byte the lowest; those past the text's end are not looked at); false for any other
// text, leaving value as it was. Reads nothing but its arguments and branches on nothing in them,
// so that a reader of many short texts of every length pays no mispredicted branch a text.
inline bool SharedTextValue(std::uint64_t firstEight, qsizetype size, std::int32_t& value) {
    // 1 after a minus sign, else 0, by arithmetic alone: compilers make a comparison here a
    // branch, which a block of both signs mispredicts every other text.
    const std::uint64_t negative =
        (((firstEight & 0xFFu) ^ static_cast<std::uint8_t>('-')) - 1) >> 63;
    // Unsigned, so that no text's length wraps into the range below.
    const auto digits = static_cast<std::uint64_t>(size) - negative;
    const bool fewDigits = digits - 1 < 3;
    const std::uint64_t kept = fewDigits ? (std::uint64_t{1} << (8 * digits)) - 1 : 0;
    // The digits' bytes, the first the lowest, and where any of them is not a digit: the top bit
    // of a byte set above '9' by the addition, below '0' by the subtraction.
    const std::uint64_t bytes = (firstEight >> (8 * negative)) & kept;
    const std::uint64_t notDigits =
        ((bytes + 0x4646'46u) | (bytes - 0x3030'30u)) & 0x8080'80u & kept;
    // Right-aligned in three places: "7" as 0, 0, 7.
    const std::uint64_t places = (bytes - (0x3030'30u & kept))
                                 << (8 * (3 - (fewDigits ? digits : 3)));
    const auto magnitude = static_cast<std::int32_t>(
        (places & 0xFFu) * 100 + ((places >> 8) & 0xFFu) * 10 + ((places >> 16) & 0xFFu));
    // No leading zero, nor "-0": only "0" itself starts with one.
    const bool leadingZero = ((bytes & 0xFFu) == '0') & ((digits > 1) | (negative != 0));
    const bool shared =
        fewDigits & (notDigits == 0) & !leadingZero & (magnitude <= sharedtexts::magnitude);
    // The magnitude negated where the sign is: all ones flip it, and one more makes it exact.
    const auto sign = static_cast<std::int32_t>(negative);
    if (shared)
        value = (magnitude ^ -sign) + sign;
    return shared;
}
