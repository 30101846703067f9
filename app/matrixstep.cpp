#include "matrixstep.h"

#include "Unit1.h"
#include "toolkit/strtoint.h"
#include "toolkit/undohistory.h"

#include <memory>
#include <utility>

namespace {

QString textShowing(const TEdit& edit, std::uint8_t count) {
    QString text = edit.text();
    try {
        if (StrToInt(text) == count)
            return text;
    } catch (const EConvertError&) {
        // An empty or refused text shows no count.
    }
    return IntToStr(count);
}

MatrixState stateOf(const MatrixControls& controls) {
    MatrixState state{MatrixRows,
                      MatrixCols,
                      textShowing(*controls.rowsEdit, MatrixRows),
                      textShowing(*controls.colsEdit, MatrixCols),
                      {}};
    for (std::size_t i = 0; i < controls.switched.size(); ++i)
        state.shown[i] = !controls.switched[i]->isHidden();
    return state;
}

std::size_t bytesOf(const MatrixState& state) {
    return static_cast<std::size_t>(state.rowsText.capacity() + state.colsText.capacity()) *
           sizeof(QChar);
}

class MatrixStep : public UndoStep {
public:
    MatrixStep(const MatrixControls& controls, GridChange cells, MatrixState before,
               MatrixState after)
        : controls_(controls), cells_(std::move(cells)), before_(std::move(before)),
          after_(std::move(after)) {}

    void undo() override {
        show(after_, before_);
        cells_.undo(*controls_.grid);
    }
    void redo() override {
        show(before_, after_);
        cells_.redo(*controls_.grid);
    }
    std::size_t bytesHeld() const override {
        return sizeof(*this) + cells_.bytesHeld() + bytesOf(before_) + bytesOf(after_);
    }

private:
    // Only what the step changed, from `from` to `to`: what else has changed since, as Task 1's
    // view, stays.
    void show(const MatrixState& from, const MatrixState& to) const {
        for (std::size_t i = 0; i < to.shown.size(); ++i)
            if (from.shown[i] != to.shown[i])
                controls_.switched[i]->setVisible(to.shown[i]);
        if (from.rows != to.rows || from.cols != to.cols) {
            MatrixRows = to.rows;
            MatrixCols = to.cols;
        }
        if (from.rowsText != to.rowsText)
            controls_.rowsEdit->putBackText(to.rowsText);
        if (from.colsText != to.colsText)
            controls_.colsEdit->putBackText(to.colsText);
    }

    const MatrixControls controls_;
    const GridChange cells_;
    const MatrixState before_;
    const MatrixState after_;
};

} // namespace

MatrixRecording::MatrixRecording(const MatrixControls& controls)
    : controls_(controls), outermost_(running_++ == 0), cells_(*controls.grid),
      before_(stateOf(controls)) {}

MatrixRecording::~MatrixRecording() {
    --running_;
}

void MatrixRecording::keep() {
    if (!outermost_)
        return;
    GridChange cells = cells_.finish();
    MatrixState after = stateOf(controls_);
    if (cells.isEmpty() && after == before_)
        return;
    controls_.grid->history().push(
        std::make_unique<MatrixStep>(controls_, std::move(cells), before_, std::move(after)));
}
