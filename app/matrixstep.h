#pragma once

// A change of the matrix as one step of the window's undo history: what a handler changed in the
// grid, in the counts MatrixRows and MatrixCols with the edits that show them, and in which
// controls show.

#include "toolkit/edit.h"
#include "toolkit/gridchange.h"
#include "toolkit/stringgrid.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>

// The controls a step shows the matrix in: the grid, the count edits, and the six controls the
// tasks show and hide.
struct MatrixControls {
    TStringGrid* grid;
    TEdit* rowsEdit;
    TEdit* colsEdit;
    std::array<QWidget*, 6> switched;
};

// What a step changes beside the grid.
struct MatrixState {
    std::uint8_t rows;
    std::uint8_t cols;
    // The count edits' texts as they show the counts (see MatrixRecording).
    QString rowsText;
    QString colsText;
    std::array<bool, 6> shown;
};

// Records one handler's run as a step, once the run has done what it does: a run that ends in
// the failure report adds none, and leaves the history as it was. A run inside another
// (Edit1Change inside «Задача 2») is part of the outer one's step.
//
// A step puts back the count edits' texts with the counts. An edit has its new text already when
// Edit1Change runs, so the text before is the one the edit held when the last run ended, where
// that text reads as the count; else, and for a text too long to be worth holding (holding it
// would have the edit copy it at the next key rather than change it in place), the count in plain
// decimal.
class MatrixRecording {
public:
    explicit MatrixRecording(const MatrixControls& controls);
    ~MatrixRecording();
    MatrixRecording(const MatrixRecording&) = delete;
    MatrixRecording& operator=(const MatrixRecording&) = delete;

    // The run writes most of these cells: they are taken whole (TStringGrid::ChangeRecording).
    void takeWhole(const QRect& cells) { cells_.takeWhole(cells); }
    const GridChange::Block& takenWhole() const { return cells_.takenWhole(); }
    // The run has done what it does: what it changed, if anything, becomes a step.
    void keep();

    // The count edits' texts as they stand now are those a next run finds before it.
    static void settle(const MatrixControls& controls);

private:
    // The count edits' texts when the last run ended, those of a length worth holding.
    struct SettledTexts {
        QPointer<const TEdit> rowsEdit;
        QString rows;
        QString cols;
    };

    const MatrixControls controls_;
    const bool outermost_;
    TStringGrid::ChangeRecording cells_;
    const MatrixState before_;
    inline static int running_ = 0;
    inline static SettledTexts settled_;
};
