#pragma once

#include <QString>

// The texts of both count edits when Edit1Change ran.
struct CountTexts {
    QString rows;
    QString cols;
    bool operator==(const CountTexts&) const = default;
};

// What the window should show, kept alongside it by the rules of its handlers.
struct ExpectedWindow {
    int rows = 5;
    int cols = 4;
    // Task 1 narrows the grid to two columns until the next sizing.
    bool narrowed = false;
    // Task 1's view hides Edit2 and Edit3; Task 2's shows them again.
    bool vectorView = false;
    // Label8 shows from the start until Task 2, and again after Task 1.
    bool resultShown = true;
    // A count of 0 turns the header row or column into an ordinary one for good.
    bool headerRow = true;
    bool headerColumn = true;
    int reports = 0;
    QString evenCount = QStringLiteral("...");

    // SetupGrid
    void sized(int newRows, int newCols);
    // Edit1Change, which both count edits run: both counts or neither, nothing for an empty
    // edit.
    void countsChanged(const CountTexts& texts);
};
