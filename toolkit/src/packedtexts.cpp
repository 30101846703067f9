#include "toolkit/packedtexts.h"

#include <algorithm>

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
