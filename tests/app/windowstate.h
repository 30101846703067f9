#pragma once

// All the window shows of the matrix, to compare the window with itself at another time: what
// Undo must bring back.

#include "windowfixture.h"

#include <vector>

// The counts, the texts of their edits as they show them, the grid's shape, which of the controls
// the tasks switch show, and every cell a grid can have.
struct WindowState {
    int matrixRows;
    int matrixCols;
    QString rowsText;
    QString colsText;
    int gridRows;
    int gridCols;
    std::vector<bool> shown;
    Rows cells;
    bool operator==(const WindowState&) const = default;
};

// Of every cell a grid can have, or of those the grid and the counts reach: the cheaper one for
// a long run, blind to the texts of cells hidden beyond them.
enum class Cells { All, Shown };
WindowState windowState(Cells cells = Cells::All);

// The first difference, where a plain comparison would print every cell.
::testing::AssertionResult sameWindow(const WindowState& shown, const WindowState& expected);
