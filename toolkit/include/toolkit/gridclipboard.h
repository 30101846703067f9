#pragma once

#include "toolkit/stringgrid.h"

// Cells on the clipboard the way spreadsheets exchange them: a block of rows, one line a
// row, the cells of a row separated by tabs.
//
// Copy puts the selected block (the current cell when nothing is selected) on the clipboard.
// Paste writes the clipboard's block into the cells from the current cell right and down,
// as far as the grid's ordinary cells go: the fixed row and column are never written, and
// neither is any cell beyond the counts. Pasting only sets cell texts, as typing does.

// Copy.
void copyCellsToClipboard(const TStringGrid& grid);
// Paste; `recording` takes the block of cells it writes whole before they are written.
void pasteCellsFromClipboard(TStringGrid& grid, TStringGrid::ChangeRecording& recording);
