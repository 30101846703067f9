#include "toolkit/strtoint.h"

#include "toolkit/sharedtexts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>

namespace {

std::optional<unsigned> digitValue(QChar ch, unsigned base) {
    const char16_t c = ch.unicode();
    unsigned value = base;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10u;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10u;
    if (value >= base)
        return std::nullopt;
    return value;
}

// Length of the hexadecimal prefix at the start of rest, 0 when there is none.
qsizetype hexPrefixLength(QStringView rest) {
    if (rest.isEmpty())
        return 0;
    const char16_t first = rest.front().unicode();
    if (first == u'$' || first == u'x' || first == u'X')
        return 1;
    const bool zeroX = first == u'0' && rest.size() > 1 &&
                       (rest[1].unicode() == u'x' || rest[1].unicode() == u'X');
    return zeroX ? 2 : 0;
}

// Where the leading zeros from `position` end. They add nothing to the value, and a text may hold
// millions of them: they are passed over sixteen characters at a time.
qsizetype afterLeadingZeros(const QString& text, qsizetype position) {
    constexpr std::uint64_t fourZeros = 0x0030'0030'0030'0030u;
    const char16_t* chars = QStringView(text).utf16();
    for (; position + 16 <= text.size(); position += 16) {
        std::array<std::uint64_t, 4> sixteen;
        std::memcpy(sixteen.data(), chars + position, sizeof sixteen);
        if (((sixteen[0] ^ fourZeros) | (sixteen[1] ^ fourZeros) | (sixteen[2] ^ fourZeros) |
             (sixteen[3] ^ fourZeros)) != 0)
            break;
    }
    while (position < text.size() && chars[position] == u'0')
        ++position;
    return position;
}

// The text as a message quotes it: a text of any length costs a message of a line.
QString quoted(const QString& text) {
    constexpr qsizetype longest = 64;
    return text.size() <= longest ? text : text.first(longest) + u'…';
}

// The whole rule, for any text.
std::int32_t convertAnyText(const QString& text) {
    qsizetype position = 0;
    while (position < text.size() && text[position] == u' ')
        ++position;

    bool negative = false;
    if (position < text.size() && (text[position] == u'+' || text[position] == u'-')) {
        negative = text[position] == u'-';
        ++position;
    }

    const qsizetype prefix = hexPrefixLength(QStringView(text).sliced(position));
    const unsigned base = prefix > 0 ? 16 : 10;
    position += prefix;

    // The limit on the magnitude: 32 bits for hex, the int32 range for decimal.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 2147483648u : 2147483647u);
    std::uint64_t magnitude = 0;
    const qsizetype firstDigit = position;
    for (position = afterLeadingZeros(text, position); position < text.size(); ++position) {
        const std::optional<unsigned> digit = digitValue(text[position], base);
        if (!digit)
            throw EConvertError(text);
        magnitude = magnitude * base + *digit;
        if (magnitude > limit)
            throw EConvertError(text);
    }
    if (position == firstDigit)
        throw EConvertError(text);

    if (base == 16) {
        const auto pattern = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

} // namespace

EConvertError::EConvertError(const QString& text)
    : std::runtime_error(
          QStringLiteral("«%1» не является целым числом").arg(quoted(text)).toStdString()) {}

std::int32_t StrToInt(const QString& text) {
    // A cell's text is nearly always one of IntToStr's shared texts, whose value its place gives.
    if (std::int32_t shared; sharedtexts::valueOf(text, shared))
        return shared;
    // Nearly every cell holds a sign at most and a few decimal digits: nine digits cannot
    // overflow, so such a text needs neither the prefix rules nor a range check.
    const char16_t* chars = QStringView(text).utf16();
    const qsizetype size = text.size();
    const qsizetype firstDigit = size > 0 && (chars[0] == u'-' || chars[0] == u'+') ? 1 : 0;
    if (size == firstDigit || size - firstDigit > 9)
        return convertAnyText(text);
    std::int32_t value = 0;
    for (qsizetype i = firstDigit; i < size; ++i) {
        const auto digit = static_cast<unsigned>(chars[i] - u'0');
        if (digit > 9)
            return convertAnyText(text);
        value = value * 10 + static_cast<std::int32_t>(digit);
    }
    return chars[0] == u'-' ? -value : value;
}

QString strtoint_detail::decimalText(std::int32_t value) {
    // Ten digits and a sign hold any 32-bit value.
    std::array<char16_t, 11> digits;
    const char16_t* first = sharedtexts::writeDecimal(value, digits.data() + digits.size());
    return QString(reinterpret_cast<const QChar*>(first), digits.data() + digits.size() - first);
}

// The value of a text exactly as IntToStr writes it: a minus sign for negatives, then the digits
// with no leading zero; false for anything else.
bool strtoint_detail::plainDecimalValue(QStringView text, std::int32_t& value) {
    const char16_t* const chars = text.utf16();
    const qsizetype size = text.size();
    const qsizetype firstDigit = size > 0 && chars[0] == u'-' ? 1 : 0;
    const qsizetype digits = size - firstDigit;
    // Ten digits hold any 32-bit value; only "0" itself starts with a zero.
    if (digits < 1 || digits > 10 || (chars[firstDigit] == u'0' && size > 1))
        return false;
    std::int64_t magnitude = 0;
    for (qsizetype i = firstDigit; i < size; ++i) {
        const auto digit = static_cast<unsigned>(chars[i] - u'0');
        if (digit > 9)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    const std::int64_t signedValue = firstDigit ? -magnitude : magnitude;
    if (signedValue < std::numeric_limits<std::int32_t>::min() ||
        signedValue > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}
