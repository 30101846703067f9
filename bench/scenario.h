#pragma once

#include <array>

// The largest matrix the counts allow: every action is measured there.
inline constexpr int largestCount = 255;
// "Задача 2" grows the matrix by a row, so it starts one row short of the largest.
inline constexpr int rowsBeforeTask2 = largestCount - 1;

// One key typed into the row count: the edit's text before and after it, and whether the
// user selected all of it first (so the key replaces it).
struct Keystroke {
    const char* name;
    const char* textBefore;
    bool selectsAllFirst;
    char key;
    const char* textAfter;
};

// The row count from 5 to 255 and back, a key at a time, the way a user retypes it.
inline constexpr std::array<Keystroke, 4> rowsUpAndBack{{
    {"Rows 5-2 by key", "5", true, '2', "2"},
    {"Rows 2-25 by key", "2", false, '5', "25"},
    {"Rows 25-255 by key", "25", false, '5', "255"},
    {"Rows 255-5 by key", "255", true, '5', "5"},
}};
