// StrToInt against a reference written from the rule for integer texts, plus round trips of
// every spelling of a value back to it.
//
// Input: byte 0 picks how the rest becomes a text: even, one code unit per byte (Latin-1),
// so that mutations of ASCII texts stay short; odd, UTF-16 code units in little-endian byte
// pairs, so that every code unit (other digits, other spaces, lone surrogates) reaches
// StrToInt unchanged.

#include "toolkit/strtoint.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Every code unit as it is: fromUtf16 and its kin drop a leading byte order mark.
QString qStringOf(const std::u16string& text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

void fail(const char* what, const std::u16string& text) {
    std::fprintf(stderr, "%s: \"%s\"\n", what, qStringOf(text).toUtf8().constData());
    __builtin_trap();
}

bool isDecimalDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

std::optional<int> hexDigitValue(char16_t c) {
    if (isDecimalDigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return std::nullopt;
}

std::u16string_view withoutLeadingZeros(std::u16string_view digits) {
    return digits.substr(std::min(digits.find_first_not_of(u'0'), digits.size()));
}

// Ten significant decimal digits hold every int32 magnitude; a longer run is out of range
// whatever it says, so 64 bits never overflow here.
std::optional<std::int32_t> decimalValue(std::u16string_view digits, bool negative) {
    if (digits.empty())
        return std::nullopt;
    for (char16_t c : digits)
        if (!isDecimalDigit(c))
            return std::nullopt;
    const std::u16string_view significant = withoutLeadingZeros(digits);
    if (significant.size() > 10)
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (char16_t c : significant)
        magnitude = magnitude * 10 + (c - u'0');
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Eight significant hex digits are 32 bits: the two's complement pattern of the value.
std::optional<std::int32_t> hexValue(std::u16string_view digits, bool negative) {
    if (digits.empty())
        return std::nullopt;
    std::uint64_t pattern = 0;
    for (char16_t c : withoutLeadingZeros(digits)) {
        const std::optional<int> digit = hexDigitValue(c);
        if (!digit)
            return std::nullopt;
        pattern = pattern * 16 + static_cast<std::uint64_t>(*digit);
        if (pattern > 0xFFFFFFFFu)
            return std::nullopt;
    }
    const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
    // Negating INT32_MIN gives INT32_MIN again, as the bit pattern does.
    return negative ? static_cast<std::int32_t>(static_cast<std::uint32_t>(-std::int64_t{value}))
                    : value;
}

constexpr std::array<std::u16string_view, 5> hexPrefixes{u"0x", u"0X", u"$", u"x", u"X"};

std::optional<std::int32_t> referenceValue(std::u16string_view text) {
    std::u16string_view rest = text.substr(std::min(text.find_first_not_of(u' '), text.size()));
    bool negative = false;
    if (!rest.empty() && (rest.front() == u'+' || rest.front() == u'-')) {
        negative = rest.front() == u'-';
        rest.remove_prefix(1);
    }
    // "0x" before "0": "0x1F" is hex, never the decimal 0 followed by letters.
    for (std::u16string_view prefix : hexPrefixes)
        if (rest.starts_with(prefix))
            return hexValue(rest.substr(prefix.size()), negative);
    return decimalValue(rest, negative);
}

std::optional<std::int32_t> converted(const std::u16string& text) {
    try {
        return StrToInt(qStringOf(text));
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

void expectConversion(const std::u16string& text, std::optional<std::int32_t> expected) {
    const std::optional<std::int32_t> actual = converted(text);
    if (actual.has_value() != expected.has_value())
        fail(expected ? "refused a valid text" : "took an invalid text", text);
    if (actual && *actual != *expected)
        fail("converted to another value", text);
}

std::u16string ascii(std::string_view text) {
    return {text.begin(), text.end()};
}

std::u16string decimalDigits(std::uint64_t magnitude) {
    return ascii(std::to_string(magnitude));
}

// Lower-case hex digits of a pattern; letterCase's bits, one per digit, turn letters upper.
std::u16string hexDigits(std::uint32_t pattern, std::uint64_t letterCase) {
    std::u16string digits;
    do {
        const char16_t digit = u"0123456789abcdef"[pattern % 16];
        const bool upper = (letterCase >> digits.size()) & 1;
        digits.insert(digits.begin(), upper && digit >= u'a' ? digit - u'a' + u'A' : digit);
        pattern /= 16;
    } while (pattern != 0);
    return digits;
}

// How a spelling is padded: spaces before it, zeros before its digits.
struct Padding {
    std::size_t spaces;
    std::size_t zeros;
};

std::u16string spelled(Padding padding, std::u16string_view sign, std::u16string_view prefix,
                       const std::u16string& digits) {
    return std::u16string(padding.spaces, u' ') + std::u16string(sign) + std::u16string(prefix) +
           std::u16string(padding.zeros, u'0') + digits;
}

// Every spelling of value that the rule gives the same value: decimal, with '+' when not
// negative, "-0"; each hex prefix with the pattern, with '+', and with '-' before the pattern
// of the negated value. The knobs pick the padding and the letter case of the hex digits
// (lower, upper or mixed), so that inputs in turn cover them all at a fraction of the cost.
void expectRoundTrips(std::int32_t value, std::uint64_t knobs) {
    const std::u16string magnitude = decimalDigits(
        static_cast<std::uint64_t>(value < 0 ? -std::int64_t{value} : std::int64_t{value}));
    const std::u16string plainDecimal = (value < 0 ? u"-" : u"") + magnitude;
    if (IntToStr(value) != qStringOf(plainDecimal))
        fail("IntToStr is not the plain decimal", plainDecimal);

    const Padding padding =
        knobs % 2 == 0 ? Padding{0, 0} : Padding{(knobs >> 1) % 5, (knobs >> 4) % 13};
    const std::uint64_t letterCase =
        std::array<std::uint64_t, 3>{0, ~std::uint64_t{0}, knobs >> 16}[(knobs >> 8) % 3];
    if (value >= 0)
        for (std::u16string_view sign : {u"", u"+"})
            expectConversion(spelled(padding, sign, u"", magnitude), value);
    if (value <= 0)
        expectConversion(spelled(padding, u"-", u"", magnitude), value);
    const auto pattern = static_cast<std::uint32_t>(value);
    const std::u16string digits = hexDigits(pattern, letterCase);
    const std::u16string negatedDigits = hexDigits(0u - pattern, letterCase);
    for (std::u16string_view prefix : hexPrefixes) {
        expectConversion(spelled(padding, u"", prefix, digits), value);
        expectConversion(spelled(padding, u"+", prefix, digits), value);
        expectConversion(spelled(padding, u"-", prefix, negatedDigits), value);
    }
}

std::u16string textOf(const std::uint8_t* bytes, std::size_t size, bool utf16) {
    std::u16string text;
    if (utf16)
        for (std::size_t i = 0; i + 1 < size; i += 2)
            text.push_back(static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8));
    else
        text.assign(bytes, bytes + size);
    return text;
}

// FNV-1a: spreads every input byte over the padding and letter-case choices.
std::uint64_t knobsOf(const std::uint8_t* bytes, std::size_t size) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 0x100000001b3u;
    return hash;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::u16string text = textOf(data + 1, size - 1, data[0] & 1);
    const std::optional<std::int32_t> expected = referenceValue(text);
    expectConversion(text, expected);

    const std::uint64_t knobs = knobsOf(data, size);
    if (expected)
        expectRoundTrips(*expected, knobs);
    // The first four bytes as a value, so that any 32-bit value is one mutation away.
    if (size >= 5) {
        std::uint32_t raw = 0;
        std::memcpy(&raw, data + 1, sizeof raw);
        expectRoundTrips(static_cast<std::int32_t>(raw), knobs);
    }
    return 0;
}
