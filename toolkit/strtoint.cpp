/*
 * Converts text to 32-bit integers and back. Parsing makes one pass from left to right: leading
 * spaces, one optional sign, an optional hexadecimal prefix, then digits up to the very end, so
 * even a trailing space is an error. Every rejection throws EConvertError with the whole input in
 * its message.
 */
#include "strtoint.h"

#include <optional>

namespace {

std::optional<int> digitValue(QChar ch, int base) {
    const char16_t c = ch.unicode();
    int value = -1;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    // The base decides here: 'A' gives 10, which passes for base 16 but not for base 10.
    if (value < 0 || value >= base)
        return std::nullopt;
    return value;
}

// Length of the hexadecimal prefix at position, 0 when there is none.
qsizetype hexPrefixLength(const QString& text, qsizetype position) {
    const QStringView rest = QStringView(text).mid(position);
    if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X'))
        return 1;
    if (rest.startsWith(u"0x") || rest.startsWith(u"0X"))
        return 2;
    return 0;
}

} // namespace

EConvertError::EConvertError(const QString& text)
    : std::runtime_error(QStringLiteral("«%1» не является целым числом").arg(text).toStdString()) {}

std::int32_t StrToInt(const QString& text) {
    qsizetype position = 0;
    while (position < text.size() && text[position] == u' ')
        ++position;

    bool negative = false;
    if (position < text.size() && (text[position] == u'+' || text[position] == u'-')) {
        negative = text[position] == u'-';
        ++position;
    }

    const qsizetype prefix = hexPrefixLength(text, position);
    const int base = prefix > 0 ? 16 : 10;
    position += prefix;

    // The limit on the magnitude: 32 bits for hex, the int32 range for decimal.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 2147483648u : 2147483647u);
    std::uint64_t magnitude = 0;
    const qsizetype firstDigit = position;
    for (; position < text.size(); ++position) {
        const std::optional<int> digit = digitValue(text[position], base);
        if (!digit)
            throw EConvertError(text);
        magnitude = magnitude * base + *digit;
        // Checked after each digit, so magnitude is at most 32 bits wide before the next
        // multiplication and cannot wrap, however long the text.
        if (magnitude > limit)
            throw EConvertError(text);
    }
    // Catches empty text, a lone sign and a bare prefix such as "$".
    if (position == firstDigit)
        throw EConvertError(text);

    if (base == 16) {
        const auto pattern = static_cast<std::uint32_t>(magnitude);
        // Hex is a bit pattern: "$FFFFFFFF" gives -1, and "-$FFFFFFFF" wraps round to 1.
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    // Negated in 64 bits because 2147483648, the magnitude of the lowest value, does not fit a
    // positive int32.
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

QString IntToStr(std::int32_t value) {
    return QString::number(value);
}
