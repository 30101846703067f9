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

// Plain signed decimal: a minus sign for negatives, no leading zeros, no grouping.
QString IntToStr(std::int32_t value);

namespace strtoint_detail {
// IntToStrValue read from the characters.
bool plainDecimalValue(QStringView text, std::int32_t& value);
} // namespace strtoint_detail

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
// text, leaving
// value as it was. Reads nothing but its arguments and branches on nothing in them, so that a
// reader of many short texts of every length pays no mispredicted branch a text.
inline bool SharedTextValue(std::uint64_t firstEight, qsizetype size, std::int32_t& value) {
    const bool negative = (firstEight & 0xFFu) == '-';
    const std::uint64_t digitBytes = firstEight >> (negative ? 8 : 0);
    const qsizetype digits = size - (negative ? 1 : 0);
    const auto digitAt = [digitBytes](int place) {
        return static_cast<unsigned>((digitBytes >> (8 * place)) & 0xFFu) - unsigned{'0'};
    };
    const unsigned first = digitAt(0);
    const unsigned second = digitAt(1);
    const unsigned third = digitAt(2);
    const unsigned magnitude = digits == 1   ? first
                               : digits == 2 ? first * 10 + second
                                             : first * 100 + second * 10 + third;
    // One to three digits, no leading zero (nor "-0"), at most 255: & rather than &&, so that
    // nothing branches.
    const bool shared = (digits >= 1) & (digits <= 3) & (first < 10) &
                        ((digits < 2) | (second < 10)) & ((digits < 3) | (third < 10)) &
                        ((first != 0) | ((digits == 1) & !negative)) &
                        (magnitude <= unsigned{sharedtexts::magnitude});
    if (shared)
        value =
            negative ? -static_cast<std::int32_t>(magnitude) : static_cast<std::int32_t>(magnitude);
    return shared;
}
