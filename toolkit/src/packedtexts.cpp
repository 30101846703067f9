#include "toolkit/packedtexts.h"

#include <algorithm>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#define PACKEDTEXTS_EIGHT_AT_A_TIME
#endif

namespace {

#ifdef PACKEDTEXTS_EIGHT_AT_A_TIME

constexpr std::size_t group = 8;

// A shared text's size from its value: a digit, one more from 10 and from 100, and a minus sign.
constexpr bool sizesFollowTheDigits() {
    for (std::int32_t value = -sharedtexts::magnitude; value <= sharedtexts::magnitude; ++value) {
        const std::int32_t digits = value < 0 ? -value : value;
        const qsizetype size = 1 + (value < 0) + (digits > 9) + (digits > 99);
        if (sharedtexts::texts[static_cast<std::size_t>(value + sharedtexts::magnitude)].size !=
            size)
            return false;
    }
    return true;
}
static_assert(sizesFollowTheDigits());
// Every offset into the texts lies below the bits of `beyond`.
constexpr std::int64_t beyond = 0x2000;
static_assert(sizeof(sharedtexts::texts) <= beyond && sizeof(sharedtexts::Text) == 16);

// The low 16 bits of each of the eight 64-bit lanes of `lanes`, each below 2^15, in order.
__m128i lowWords(const __m128i (&lanes)[4]) {
    // A lane's high half is zero, so each pack keeps the low half whole.
    return _mm_packs_epi32(_mm_packs_epi32(lanes[0], lanes[1]),
                           _mm_packs_epi32(lanes[2], lanes[3]));
}

// Sets codes to the values of eight texts and answers true where all eight are shared texts;
// else answers false, codes holding nothing of use. With no branch a text: the texts' data
// pointers and sizes are tested two to a register, eight at once.
bool sharedCodes(const QString* texts, std::int16_t* codes) {
    const auto first = reinterpret_cast<std::uintptr_t>(sharedtexts::texts.data());
    const auto offsetOf = [first](const QString& text) {
        return static_cast<long long>(reinterpret_cast<std::uintptr_t>(text.data_ptr().data()) -
                                      first);
    };
    // Any bit below a text's size or from `beyond` on tells an offset that is no text's start;
    // any from 8 on a size no shared text has.
    const __m128i notAStart =
        _mm_set1_epi64x(~(beyond - 1) | std::int64_t{sizeof(sharedtexts::Text) - 1});
    const __m128i notASize = _mm_set1_epi64x(~std::int64_t{7});
    __m128i stray = _mm_setzero_si128();
    __m128i indexes[4];
    __m128i sizes[4];
    for (std::size_t pair = 0; pair < 4; ++pair) {
        const QString& a = texts[2 * pair];
        const QString& b = texts[2 * pair + 1];
        const __m128i offsets = _mm_set_epi64x(offsetOf(b), offsetOf(a));
        sizes[pair] = _mm_set_epi64x(b.size(), a.size());
        stray = _mm_or_si128(stray, _mm_or_si128(_mm_and_si128(offsets, notAStart),
                                                 _mm_and_si128(sizes[pair], notASize)));
        indexes[pair] = _mm_srli_epi64(offsets, 4);
    }
    const __m128i index = lowWords(indexes);
    const __m128i value = _mm_sub_epi16(index, _mm_set1_epi16(sharedtexts::magnitude));
    // The size each value's text has (sizesFollowTheDigits), a comparison's true being -1.
    const __m128i negative = _mm_cmpgt_epi16(_mm_setzero_si128(), value);
    const __m128i digits = _mm_sub_epi16(_mm_xor_si128(value, negative), negative);
    const __m128i size = _mm_sub_epi16(_mm_sub_epi16(_mm_sub_epi16(_mm_set1_epi16(1), negative),
                                                     _mm_cmpgt_epi16(digits, _mm_set1_epi16(9))),
                                       _mm_cmpgt_epi16(digits, _mm_set1_epi16(99)));
    // An index past the last text lies below `beyond` too.
    const __m128i past = _mm_cmpgt_epi16(index, _mm_set1_epi16(2 * sharedtexts::magnitude));
    const __m128i wrong =
        _mm_or_si128(_mm_or_si128(_mm_xor_si128(size, lowWords(sizes)), past), stray);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(codes), value);
    return _mm_movemask_epi8(_mm_cmpeq_epi8(wrong, _mm_setzero_si128())) == 0xffff;
}

#endif

} // namespace

void PackedTexts::append(const QString* texts, std::size_t count) {
    const std::size_t first = codes_.size();
    codes_.resize(first + count);
    std::int16_t* const codes = codes_.data() + first;
    std::size_t done = 0;
#ifdef PACKEDTEXTS_EIGHT_AT_A_TIME
    for (; done + group <= count; done += group)
        if (!sharedCodes(texts + done, codes + done)) [[unlikely]]
            appendEach(texts + done, group, codes + done);
#endif
    appendEach(texts + done, count - done, codes + done);
}

void PackedTexts::appendEach(const QString* texts, std::size_t count, std::int16_t* codes) {
    for (std::size_t i = 0; i < count; ++i)
        if (codes[i] = codeOf(texts[i]); codes[i] == other) [[unlikely]]
            others_.push_back(texts[i]);
}

std::size_t PackedTexts::bytesHeld() const {
    std::size_t bytes =
        codes_.capacity() * sizeof(std::int16_t) + others_.capacity() * sizeof(QString);
    // A text over static data holds no memory.
    for (const QString& text : others_)
        bytes += static_cast<std::size_t>(text.capacity()) * sizeof(QChar);
    return bytes;
}

bool PackedTexts::sharedValues(std::size_t first, std::size_t count, std::int32_t* values) const {
    const std::int16_t* const codes = codes_.data() + first;
    // The codes' bounds rather than a test of each: no branch in the loop, which widens the codes
    // several at a time.
    std::int16_t lowest = 0;
    std::int16_t highest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        values[i] = codes[i];
        lowest = std::min(lowest, codes[i]);
        highest = std::max(highest, codes[i]);
    }
    return lowest != other && highest != null;
}

QStringView PackedTexts::textAt(Position& at) const {
    const std::int16_t code = codes_[at.code++];
    if (code == other)
        return others_[at.other++];
    if (code == null)
        return {};
    const sharedtexts::Text& text =
        sharedtexts::texts[static_cast<std::size_t>(code + sharedtexts::magnitude)];
    return QStringView(text.begin(), text.size);
}

bool PackedTexts::equals(Position& at, const QString* texts, std::size_t count) const {
    for (const QString* text = texts; text != texts + count; ++text) {
        const QStringView kept = textAt(at);
        // The same characters shared, as most unchanged cells are, need no comparing.
        if (kept.size() != text->size() ||
            (kept.data() != text->constData() && kept != QStringView(*text)))
            return false;
    }
    return true;
}
