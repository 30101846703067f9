/*
 * Moves the expected window on when its count texts change: countsChanged converts both and either
 * resizes through sized or adds one report, leaving the old size in place.
 */
#include "random_action_expected.h"

#include "random_action_reference.h"

void ExpectedWindow::sized(int newRows, int newCols) {
    rows = newRows;
    cols = newCols;
    narrowed = false;
    headerRow = headerRow && rows > 0;
    headerColumn = headerColumn && cols > 0;
}

void ExpectedWindow::countsChanged(const CountTexts& texts) {
    if (texts.rows.isEmpty() || texts.cols.isEmpty())
        return;
    const std::optional<int> newRows = countFrom(texts.rows);
    const std::optional<int> newCols = countFrom(texts.cols);
    if (newRows && newCols)
        sized(*newRows, *newCols);
    else
        ++reports;
}
