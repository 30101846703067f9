#pragma once

// A change of the matrix as one step of the window's undo history: what a handler changed in the
// grid, in the counts MatrixRows and MatrixCols with the edits that show them, and in which
// controls show.

#include "toolkit/edit.h"
#include "toolkit/gridchange.h"
#include "toolkit/stringgrid.h"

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
    // The count edits' texts: each as it reads, where it reads as its count, as after the count
    // was taken from it; else the count in plain decimal, so that a step taken back shows the
    // counts it brings back.
    QString rowsText;
    QString colsText;
    std::array<bool, 6> shown;
    bool operator==(const MatrixState&) const = default;
};

// Records one handler's run as a step, once the run has done what it does: a run that ends in
// the failure report adds none, and leaves the history as it was. A run inside another
// (Edit1Change inside «Задача 2») is part of the outer one's step.
class MatrixRecording {
public:
    explicit MatrixRecording(const MatrixControls& controls);
    ~MatrixRecording();
    MatrixRecording(const MatrixRecording&) = delete;
    MatrixRecording& operator=(const MatrixRecording&) = delete;

    // The run has done what it does: what it changed, if anything, becomes a step.
    void keep();

private:
    const MatrixControls controls_;
    const bool outermost_;
    TStringGrid::ChangeRecording cells_;
    const MatrixState before_;
    inline static int running_ = 0;
};
