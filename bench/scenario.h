#pragma once

#include <array>

// The largest matrix the counts allow: every action is measured there.
inline constexpr int largestCount = 255;
// "Задача 2" grows the matrix by a row, so it starts one row short of the largest.
inline constexpr int rowsBeforeTask2 = largestCount - 1;

// One key typed into the row count; the edit's text after it is what Edit1Change converts.
struct Keystroke {
    bool selectsAllFirst;
    char key;
    const char* textAfter;
};

// The row count from 5 to 255 and back, a key at a time, the way a user retypes it.
inline constexpr std::array<Keystroke, 4> rowsUpAndBack{{
    {true, '2', "2"},
    {false, '5', "25"},
    {false, '5', "255"},
    {true, '5', "5"},
}};
