#pragma once

#include <QString>

class QAbstractButton;
class TStringGrid;

// The program's window as the huge-input benchmarks and the memory probe use it: its controls
// reached by their names, and the texts they paste.

TStringGrid& matrixGrid();
QAbstractButton& button(const char* name);

// The matrix view at 255 x 255, filled with "Random", settled: the state every benchmark starts
// from, whatever the one before left.
void showLargestMatrix();
// The matrix view again, as "Задача 2" leaves it, at rows x 255; cell (1, 1) holds -50.
void backToMatrixView(int rows);

// Pastes the clipboard's text with Ctrl+V at grid cell (col, row).
void pasteAt(int col, int row);

// One line of 50 million characters: "1", tab, "1", tab, ...
QString fiftyMegabyteLine();
// A block of rows x cols cells of "-50".
QString block(int rows, int cols);
