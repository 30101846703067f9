#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// What an action cannot do without, and so the limit it is measured against: its random draws,
// its text <-> integer conversions with the toolkit's own StrToInt and IntToStr, and its stores
// of texts, into one flat block of strings with no grid, model, view or window. Cells are
// (column, row) from 0 like the grid's, the header row and column included.
class BareCells {
public:
    BareCells();

    // As "Random" does: cells (1..cols, 1..rows) from -50 to 49.
    void fillRandom(int cols, int rows);
    // As the grid is sized: the header row and column numbered.
    void number(int cols, int rows);
    // As the tasks read the matrix: cells (1..cols, 1..rows), row after row.
    void read(int cols, int rows, std::vector<std::int32_t>& values) const;
    // As the tasks write it back.
    void write(int cols, int rows, const std::vector<std::int32_t>& values);
    void store(int col, int row, const QString& text);

private:
    static constexpr int side = 256;

    std::vector<QString> texts_;
};
