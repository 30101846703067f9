/*
 * Builds vectors and matrices as malloc blocks of guard, header, elements and guard, and checks
 * later that calls wrote nothing but element values. Vectors and matrices both go through
 * addBlock, which records the block in blocks_; blocksIntact and the destructor walk that list.
 * Callers get a pointer to element 0, which is good only as long as the arena lives.
 */
#include "layout_arena.h"

// Compilers without the sanitizers (mingw-w64) lack the header; the guards are checked by value
// there all the same.
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// As wide as the header, so elements start four words into the block: at byte 32 where a word has
// 8 bytes. Whole words also keep the header aligned.
constexpr std::size_t guardBytes = 2 * sizeof(std::intptr_t);
constexpr std::size_t headerBytes = 2 * sizeof(std::intptr_t);
constexpr std::intptr_t freshReferenceCount = 1;

std::byte* elementsIn(std::byte* base) {
    return base + guardBytes + headerBytes;
}

std::byte* leadingGuard(std::byte* base) {
    return base;
}

std::byte* trailingGuard(std::byte* base, std::size_t elementBytes) {
    return elementsIn(base) + elementBytes;
}

void setGuard(std::byte* guard, std::byte guardByte) {
    std::fill_n(guard, guardBytes, guardByte);
    // Poisoning comes after the fill, because under ASan a write to poisoned bytes is itself
    // reported.
    ASAN_POISON_MEMORY_REGION(guard, guardBytes);
}

bool guardIntact(std::byte* guard, std::byte guardByte) {
    // Reading a poisoned guard would be reported as an error, so the poison is lifted for the
    // comparison and put back before returning.
    ASAN_UNPOISON_MEMORY_REGION(guard, guardBytes);
    const bool intact =
        std::all_of(guard, guard + guardBytes, [guardByte](std::byte b) { return b == guardByte; });
    ASAN_POISON_MEMORY_REGION(guard, guardBytes);
    return intact;
}

std::array<std::intptr_t, 2> headerOf(std::byte* base) {
    std::array<std::intptr_t, 2> header{};
    std::memcpy(header.data(), base + guardBytes, headerBytes);
    return header;
}

} // namespace

LayoutArena::~LayoutArena() {
    for (const Block& block : blocks_) {
        // Covers the same bytes that addBlock asked malloc for, so both guards are unpoisoned
        // before the memory goes back.
        ASAN_UNPOISON_MEMORY_REGION(block.base, 2 * guardBytes + headerBytes + block.elementBytes);
        std::free(block.base);
    }
}

VelmoraVector LayoutArena::vector(const Values& values) {
    if (values.empty())
        return nullptr;
    return static_cast<VelmoraVector>(
        addBlock(values.data(), values.size(), sizeof(std::int32_t), Elements::mayChange));
}

VelmoraMatrix LayoutArena::matrix(const Rows& rows) {
    if (rows.empty())
        return nullptr;
    std::vector<VelmoraVector> rowPointers;
    // An empty row adds a null pointer and no block. Rows are recorded before the outer block, so
    // in a fresh arena with three filled rows a failure in block 3 concerns the row pointers.
    for (const Values& row : rows)
        rowPointers.push_back(vector(row));
    return static_cast<VelmoraMatrix>(
        addBlock(rowPointers.data(), rowPointers.size(), sizeof(VelmoraVector), Elements::fixed));
}

void* LayoutArena::addBlock(const void* elements, std::size_t length, std::size_t elementSize,
                            Elements elementsRule) {
    // Three int32_t make 12 element bytes, and with 8-byte words the whole block is 16 + 16 + 12 +
    // 16 = 60 bytes.
    const std::size_t elementBytes = length * elementSize;
    auto* base = static_cast<std::byte*>(std::malloc(2 * guardBytes + headerBytes + elementBytes));
    if (base == nullptr)
        throw std::bad_alloc();
    const std::array<std::intptr_t, 2> header{freshReferenceCount,
                                              static_cast<std::intptr_t>(length)};
    std::memcpy(base + guardBytes, header.data(), headerBytes);
    std::byte* first = elementsIn(base);
    std::memcpy(first, elements, elementBytes);
    // A guard byte of its own for each block, so that copying one block's guard over another's
    // shows.
    const auto guardByte = static_cast<std::byte>(0xA5 + blocks_.size());
    // The cast to a byte keeps the low 8 bits, so guard values repeat after 256 blocks.
    setGuard(leadingGuard(base), guardByte);
    setGuard(trailingGuard(base, elementBytes), guardByte);

    Block block{base, length, elementBytes, guardByte, {}};
    // An empty copy tells blocksIntact to skip the comparison. A fixed block has at least one
    // element, since matrix returns null for no rows, so its copy is not empty.
    if (elementsRule == Elements::fixed)
        block.fixedElements.assign(first, first + elementBytes);
    // Growth of blocks_ moves the records but not the malloc'ed memory, so pointers handed out
    // earlier stay good.
    blocks_.push_back(std::move(block));
    return first;
}

::testing::AssertionResult LayoutArena::blocksIntact() const {
    for (std::size_t index = 0; index < blocks_.size(); ++index) {
        const Block& block = blocks_[index];
        // Rebuilt from the length recorded at creation, so a changed length in the block cannot
        // vouch for itself.
        const std::array<std::intptr_t, 2> expectedHeader{freshReferenceCount,
                                                          static_cast<std::intptr_t>(block.length)};
        if (!guardIntact(leadingGuard(block.base), block.guardByte) ||
            !guardIntact(trailingGuard(block.base, block.elementBytes), block.guardByte))
            return ::testing::AssertionFailure() << "block " << index << ": a guard was written";
        if (headerOf(block.base) != expectedHeader)
            return ::testing::AssertionFailure() << "block " << index << ": header changed";
        if (!block.fixedElements.empty() &&
            !std::equal(block.fixedElements.begin(), block.fixedElements.end(),
                        elementsIn(block.base)))
            return ::testing::AssertionFailure() << "block " << index << ": row pointers changed";
    }
    return ::testing::AssertionSuccess();
}

Values valuesOf(VelmoraVector vector) {
    // A null vector needs length 0 here: both iterators are then null and the result is empty.
    return Values(vector, vector + velmora_length(vector));
}

Rows valuesOf(VelmoraMatrix matrix) {
    Rows rows;
    // A null row reads back as empty Values, so the result compares equal to the Rows the matrix
    // was made from.
    for (intptr_t row = 0; row < velmora_length(matrix); ++row)
        rows.push_back(valuesOf(matrix[row]));
    return rows;
}
