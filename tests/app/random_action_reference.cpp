/*
 * Works out on plain integer vectors what a run should show. Cell texts become IntRows through
 * StrToInt, withColumnSums or evenCount computes on them, and textsOf turns rows back into texts.
 * One text that does not convert makes the whole matrix none.
 */
#include "random_action_reference.h"

#include "toolkit/strtoint.h"

#include <algorithm>
#include <limits>

std::optional<std::int32_t> integerFrom(const QString& text) {
    // The conversion itself is checked by its fuzz target against an independent reference.
    try {
        return StrToInt(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

std::optional<int> countFrom(const QString& text) {
    const std::optional<std::int32_t> value = integerFrom(text);
    if (!value || *value < 0 || *value > 255)
        return std::nullopt;
    return *value;
}

std::optional<IntRows> integersOf(const Rows& cells) {
    IntRows rows;
    for (const auto& rowCells : cells) {
        rows.emplace_back();
        for (const QString& cell : rowCells) {
            const std::optional<std::int32_t> value = integerFrom(cell);
            if (!value)
                return std::nullopt;
            rows.back().push_back(*value);
        }
    }
    return rows;
}

Rows textsOf(const IntRows& rows) {
    Rows texts;
    for (const auto& row : rows) {
        texts.emplace_back();
        for (const std::int32_t value : row)
            texts.back().push_back(QString::number(value));
    }
    return texts;
}

IntRows resized(const IntRows& values, int rows, int cols) {
    IntRows result(static_cast<std::size_t>(rows),
                   std::vector<std::int32_t>(static_cast<std::size_t>(cols), 0));
    for (std::size_t i = 0; i < std::min(values.size(), result.size()); ++i)
        std::copy_n(values[i].begin(), std::min(values[i].size(), result[i].size()),
                    result[i].begin());
    return result;
}

std::optional<IntRows> withColumnSums(const IntRows& rows, std::uint32_t k) {
    // Has to come before the clamp below, whose upper bound n must not be less than 1.
    if (rows.empty() || rows.front().empty())
        return rows;
    const std::size_t n = rows.size();
    // For 5 rows, k = 0 gives index 0 and a row of zeros, k = 3 gives 2, and k = 200 gives 4.
    const std::size_t sumRow = std::clamp<std::uint64_t>(k, 1, n) - 1; // from 0
    std::vector<std::int32_t> sums;
    for (std::size_t j = 0; j < rows.front().size(); ++j) {
        // In 64 bits just the final sum has to fit: 2147483647, 1 and -1 pass, though a 32-bit sum
        // would overflow midway.
        std::int64_t sum = 0;
        for (std::size_t i = 0; i < sumRow; ++i)
            sum += rows[i][j];
        if (sum < std::numeric_limits<std::int32_t>::min() ||
            sum > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        sums.push_back(static_cast<std::int32_t>(sum));
    }
    IntRows result(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(sumRow));
    result.push_back(sums);
    // The last row is dropped, so the row count stays n: 11, 21, 31, 41, 51 with k = 3 become 11,
    // 21, 32, 31, 41.
    result.insert(result.end(), rows.begin() + static_cast<std::ptrdiff_t>(sumRow), rows.end() - 1);
    return result;
}

int evenCount(const IntRows& column) {
    // Each row needs a first value, as front() of an empty vector is undefined.
    return static_cast<int>(std::count_if(column.begin(), column.end(),
                                          [](const auto& row) { return row.front() % 2 == 0; }));
}
