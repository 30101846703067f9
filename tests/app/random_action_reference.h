#pragma once

// What the window's handlers and the library should make of their input, written from the
// rules they follow, to check a run against.

#include "windowfixture.h"

#include <cstdint>
#include <optional>
#include <vector>

using IntRows = std::vector<std::vector<std::int32_t>>;

// An integer text's value; none for any other text.
std::optional<std::int32_t> integerFrom(const QString& text);
// A count or k as the window takes it: an integer text from 0 to 255.
std::optional<int> countFrom(const QString& text);

// The cells as integers; none when one of them is not an integer text.
std::optional<IntRows> integersOf(const Rows& cells);
Rows textsOf(const IntRows& rows);

// rows x cols: the values kept where they were, zeros where there were none.
IntRows resized(const IntRows& values, int rows, int cols);

// Sum_Col on a matrix whose rows have one length: k clamped to 1..n, the sums of rows
// 1..k-1 inserted as row k, the rows from k on moved down into the last one. None when a
// column sum leaves the 32-bit range.
std::optional<IntRows> withColumnSums(const IntRows& rows, std::uint32_t k);

// Count_Chet: zero and negative even values count.
int evenCount(const IntRows& column);
