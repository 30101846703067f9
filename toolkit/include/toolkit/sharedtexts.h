#pragma once

#include <QString>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// The texts of -255 to 255 as IntToStr writes them, laid down at compile time: every random cell
// value and every row and column number lies there. IntToStr hands them out as strings over this
// raw data, which copies share without counting references, so a grid full of them costs no
// allocation and no atomic operation per cell, and such a string's value is known by where its
// characters lie.
namespace sharedtexts {

inline constexpr std::int32_t magnitude = 255;

// Writes value in decimal, a minus sign first for negatives, so that it ends at `end`; returns
// where it begins.
constexpr char16_t* writeDecimal(std::int32_t value, char16_t* end) {
    char16_t* first = end;
    const bool negative = value < 0;
    // Unsigned, so that the magnitude of the lowest value does not overflow.
    auto rest =
        negative ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    do {
        *--first = static_cast<char16_t>(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative)
        *--first = u'-';
    return first;
}

// One value's text, from the start of its characters. Sixteen bytes on every target, 32-bit too,
// so that a power of two divides an offset into the texts (valueOf).
struct alignas(16) Text {
    std::array<char16_t, 4> chars;
    qsizetype size;

    const QChar* begin() const { return reinterpret_cast<const QChar*>(chars.data()); }
};

inline constexpr auto texts = [] {
    std::array<Text, 2 * magnitude + 1> all{};
    for (std::int32_t value = -magnitude; value <= magnitude; ++value) {
        std::array<char16_t, 4> written{};
        const char16_t* first = writeDecimal(value, written.data() + written.size());
        Text& text = all[static_cast<std::size_t>(value + magnitude)];
        text.size = written.data() + written.size() - first;
        for (qsizetype i = 0; i < text.size; ++i)
            text.chars[static_cast<std::size_t>(i)] = first[i];
    }
    return all;
}();

// The string IntToStr gives for value, from -magnitude to magnitude: over the shared text's raw
// data, so that it and every copy of it count no references and free nothing.
inline QString stringOf(std::int32_t value) {
    const Text& text = texts[static_cast<std::size_t>(value + magnitude)];
    return QString(QString::DataPointer::fromRawData(text.chars.data(), text.size));
}

// Sets value to the value whose shared text `text` is and answers true; false for any other
// string, even one of the same characters, leaving value as it was. A flag and the value apart,
// not an optional: inline in a loop over a grid's cells both stay in registers, where an
// optional's two parts, stored apart and loaded as one, stall the load on every cell.
inline bool valueOf(const QString& text, std::int32_t& value) {
    static_assert(std::has_single_bit(sizeof(Text)));
    // The string's own data pointer, null for a null string, spares constData()'s test for one:
    // such a string falls outside the texts as any other does.
    const auto offset = reinterpret_cast<std::uintptr_t>(text.data_ptr().data()) -
                        reinterpret_cast<std::uintptr_t>(texts.data());
    // Rotated, an offset that is not a whole number of texts keeps its low bits at the top, so
    // one comparison finds it and any offset outside the texts, on every cell of a block.
    const std::size_t index = std::rotr(offset, std::countr_zero(sizeof(Text)));
    if (index >= texts.size() || text.size() != texts[index].size)
        return false;
    value = static_cast<std::int32_t>(index) - magnitude;
    return true;
}

} // namespace sharedtexts
