#include "toolkit/strtoint.h"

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

// Writes value in decimal, a minus sign first for negatives, so that it ends at `end`; returns
// where it begins.
constexpr char16_t* writeDecimal(std::int32_t value, char16_t* end) {
    char16_t* first = end;
    const bool negative = value < 0;
    // Unsigned, so that the magnitude of the lowest value does not overflow.
    auto magnitude =
        negative ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    do {
        *--first = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        *--first = u'-';
    return first;
}

// The texts of -255 to 255, laid down at compile time: every random cell value and every row
// and column number lies there. They are handed out as strings over that raw data, which copies
// share without counting references, so a grid full of them costs no allocation and no atomic
// operation per cell.
constexpr std::int32_t sharedMagnitude = 255;

struct SharedText {
    std::array<char16_t, 4> chars;
    qsizetype first;
};

constexpr auto sharedTexts = [] {
    std::array<SharedText, 2 * sharedMagnitude + 1> texts{};
    for (std::int32_t value = -sharedMagnitude; value <= sharedMagnitude; ++value) {
        SharedText& text = texts[static_cast<std::size_t>(value + sharedMagnitude)];
        text.first = writeDecimal(value, text.chars.data() + text.chars.size()) - text.chars.data();
    }
    return texts;
}();

using SharedStrings = std::array<QString, sharedTexts.size()>;

// Out of line, so that what IntToStr does on every call stays small.
Q_NEVER_INLINE SharedStrings makeSharedStrings();

// Made on first use, not at load time: other files' statics may ask for a text first.
const SharedStrings& sharedStrings() {
    static const SharedStrings strings = makeSharedStrings();
    return strings;
}

SharedStrings makeSharedStrings() {
    SharedStrings strings;
    for (std::size_t i = 0; i < sharedTexts.size(); ++i) {
        const SharedText& text = sharedTexts[i];
        strings[i] =
            QString::fromRawData(reinterpret_cast<const QChar*>(text.chars.data() + text.first),
                                 std::ssize(text.chars) - text.first);
    }
    return strings;
}

// The value whose shared text `text` is, known by where its characters lie: none for any other
// string, even one of the same characters.
std::optional<std::int32_t> sharedValueOf(const QString& text) {
    const auto address = reinterpret_cast<std::uintptr_t>(text.constData());
    const auto first = reinterpret_cast<std::uintptr_t>(sharedTexts.data());
    if (address - first >= sizeof sharedTexts)
        return std::nullopt;
    const std::size_t index = (address - first) / sizeof(SharedText);
    const SharedText& shared = sharedTexts[index];
    if (text.constData() != reinterpret_cast<const QChar*>(shared.chars.data() + shared.first) ||
        text.size() != std::ssize(shared.chars) - shared.first)
        return std::nullopt;
    return static_cast<std::int32_t>(index) - sharedMagnitude;
}

// The value of a text exactly as IntToStr writes it: a minus sign for negatives, then the digits
// with no leading zero; none for anything else.
std::optional<std::int32_t> plainDecimalValue(QStringView text) {
    const char16_t* const chars = text.utf16();
    const qsizetype size = text.size();
    const qsizetype firstDigit = size > 0 && chars[0] == u'-' ? 1 : 0;
    const qsizetype digits = size - firstDigit;
    // Ten digits hold any 32-bit value; only "0" itself starts with a zero.
    if (digits < 1 || digits > 10 || (chars[firstDigit] == u'0' && size > 1))
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (qsizetype i = firstDigit; i < size; ++i) {
        const auto digit = static_cast<unsigned>(chars[i] - u'0');
        if (digit > 9)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    const std::int64_t value = firstDigit ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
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
    if (const std::optional<std::int32_t> shared = sharedValueOf(text))
        return *shared;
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

QString IntToStr(std::int32_t value) {
    if (value >= -sharedMagnitude && value <= sharedMagnitude)
        return sharedStrings()[static_cast<std::size_t>(value + sharedMagnitude)];
    // Ten digits and a sign hold any 32-bit value.
    std::array<char16_t, 11> digits;
    const char16_t* first = writeDecimal(value, digits.data() + digits.size());
    return QString(reinterpret_cast<const QChar*>(first), digits.data() + digits.size() - first);
}

std::optional<std::int32_t> IntToStrValue(const QString& text) {
    if (const std::optional<std::int32_t> shared = sharedValueOf(text))
        return shared;
    return plainDecimalValue(text);
}

QString SharedTextOf(QStringView text) {
    const std::optional<std::int32_t> value = plainDecimalValue(text);
    if (!value || *value < -sharedMagnitude || *value > sharedMagnitude)
        return text.toString();
    return sharedStrings()[static_cast<std::size_t>(*value + sharedMagnitude)];
}
