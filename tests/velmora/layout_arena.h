// Arrays in the library's layout, made in blocks the test owns, the way the program makes them.
#pragma once

#include "velmora.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

using Values = std::vector<std::int32_t>;
using Rows = std::vector<Values>;

// Every block is malloc'ed with guard bytes on both sides (poisoned under ASan, so that reading
// them is reported too) and freed with the arena. blocksIntact() tells whether a call touched
// anything but element values: guards, headers, or a matrix's row pointers.
class LayoutArena {
public:
    LayoutArena() = default;
    LayoutArena(const LayoutArena&) = delete;
    LayoutArena& operator=(const LayoutArena&) = delete;
    ~LayoutArena();

    // Null for no values, as the program stores an empty array.
    VelmoraVector vector(const Values& values);
    // Null for no rows; an empty row becomes a null row pointer.
    VelmoraMatrix matrix(const Rows& rows);

    ::testing::AssertionResult blocksIntact() const;

private:
    struct Block {
        std::byte* base;
        std::size_t length;
        std::size_t elementBytes;
        std::byte guardByte;
        // The elements as made, for blocks whose elements must not change (row pointers).
        std::vector<std::byte> fixedElements;
    };
    enum class Elements { mayChange, fixed };

    void* addBlock(const void* elements, std::size_t length, std::size_t elementSize,
                   Elements elementsRule);

    std::vector<Block> blocks_;
};

Values valuesOf(VelmoraVector vector);
Rows valuesOf(VelmoraMatrix matrix);
