#pragma once

#include "toolkit/sharedtexts.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

// Texts kept in order, each of IntToStr's shared texts (sharedtexts.h) as its value in two bytes
// and any other text as its string. A block of a matrix's cells kept for Undo costs two bytes a
// cell, where its strings would cost 24: fresh memory, which the system hands over a page at a
// time, is what keeping a step of 65,025 cells cost most.
class PackedTexts {
public:
    // Where a walk from the first text has got to.
    struct Position {
        std::size_t code = 0;
        std::size_t other = 0;
    };

    void reserve(std::size_t count) { codes_.reserve(count); }
    // Appends copies of `count` texts.
    void append(const QString* texts, std::size_t count);
    std::size_t size() const { return codes_.size(); }
    // Sets values[i] to the value of the shared text at first + i, for `count` texts, and answers
    // whether every one of them is a shared text; where one is not, values holds nothing of use.
    bool sharedValues(std::size_t first, std::size_t count, std::int32_t* values) const;
    // The memory it holds of its own: its codes and the strings that are not shared.
    std::size_t bytesHeld() const;

    // Whether the `count` texts from `at` on have the characters of those at `texts`; where they
    // have, `at` moves past them.
    bool equals(Position& at, const QString* texts, std::size_t count) const;

    // Exchanges the texts, from the first to the last in order, with strings elsewhere: each
    // string gets the text kept, and the string's text is kept in its place. Until it ends, the
    // texts are in the middle of the exchange.
    class Exchange {
    public:
        explicit Exchange(PackedTexts& texts) : texts_(texts) {}
        ~Exchange() { texts_.others_.swap(others_); }
        Exchange(const Exchange&) = delete;
        Exchange& operator=(const Exchange&) = delete;

        // The next text with `string`. Inline, as a block is exchanged a cell at a time.
        void next(QString& string) {
            std::int16_t& code = texts_.codes_[at_.code++];
            const std::int16_t shown = codeOf(string);
            if (shown == other)
                others_.push_back(std::move(string));
            if (code == other)
                string = std::move(texts_.others_[at_.other++]);
            else if (code == null)
                string = QString();
            else
                string = sharedtexts::stringOf(code);
            code = shown;
        }

    private:
        PackedTexts& texts_;
        Position at_;
        // The strings now kept that are not shared, in order.
        std::vector<QString> others_;
    };

private:
    // A code is a shared text's value, or one of these.
    static constexpr std::int16_t other = std::numeric_limits<std::int16_t>::min();
    static constexpr std::int16_t null = std::numeric_limits<std::int16_t>::max();
    static_assert(sharedtexts::magnitude < null);

    static std::int16_t codeOf(const QString& text) {
        std::int32_t value = 0;
        if (sharedtexts::valueOf(text, value))
            return static_cast<std::int16_t>(value);
        return text.isNull() ? null : other;
    }
    // Sets codes to those of `count` texts, keeping the strings of those coded `other`.
    void appendEach(const QString* texts, std::size_t count, std::int16_t* codes);
    // The text of the code at `at`; `at` moves past it.
    QStringView textAt(Position& at) const;

    std::vector<std::int16_t> codes_;
    // The texts coded `other`, in order.
    std::vector<QString> others_;
};
