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

// The text as a string: IntToStr's own string when the text is exactly what IntToStr gives for
// a value from -255 to 255 (so it shares IntToStr's characters and costs no allocation), else a
// copy of it.
QString SharedTextOf(QStringView text);
