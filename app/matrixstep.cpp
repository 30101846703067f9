/*
 * Turns a change of the matrix into one undo step. A MatrixRecording notes the counts and the
 * visible controls when it is constructed, and keep() compares them with the state afterwards and
 * pushes a MatrixStep onto the grid's history if something differs. Recordings can nest, as when
 * Button4Click sets the rows edit and so runs Edit1Change; a shared counter lets only the
 * outermost one push. The edits' texts are remembered between recordings, by settle().
 */
#include "matrixstep.h"

#include "Unit1.h"
#include "toolkit/strtoint.h"
#include "toolkit/undohistory.h"
#include "toolkit/windowedlineedit.h"

#include <memory>
#include <utility>

namespace {

// No longer than an edit lays out: holding it costs next to nothing.
bool worthHolding(const QString& text) {
    return text.size() <= WindowedLineEdit::longestWindow;
}

// The text where it is worth holding and reads as the count, else the count in plain decimal.
QString showing(const QString& text, std::uint8_t count) {
    // A refused edit can leave a text that disagrees with the count: "300" beside a count of 12
    // gives "12".
    if (worthHolding(text)) {
        try {
            if (StrToInt(text) == count)
                return text;
        } catch (const EConvertError&) {
            // An empty or refused text shows no count.
        }
    }
    return IntToStr(count);
}

std::array<bool, 6> shownOf(const MatrixControls& controls) {
    std::array<bool, 6> shown{};
    // isHidden reports the control's own setting; isVisible would also be false while the window
    // itself is not shown.
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i] = !controls.switched[i]->isHidden();
    return shown;
}

std::size_t bytesOf(const MatrixState& state) {
    // Capacity rather than size, since that is what the strings keep allocated.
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
        // The texts now shown become the "before" texts of the next recorded step.
        MatrixRecording::settle(controls_);
    }

    const MatrixControls controls_;
    GridChange cells_;
    const MatrixState before_;
    const MatrixState after_;
};

} // namespace

// The texts in before_ stay empty here: when Edit1Change runs, the edit already holds the new
// text, so keep() takes the old ones from settled_.
MatrixRecording::MatrixRecording(const MatrixControls& controls)
    : controls_(controls), outermost_(running_++ == 0),
      cells_(*controls.grid), before_{MatrixRows, MatrixCols, {}, {}, shownOf(controls)} {}

// Only the last recording to end settles. If a nested one did, it would overwrite the old texts
// that the outer keep() still needs.
MatrixRecording::~MatrixRecording() {
    if (--running_ == 0)
        settle(controls_);
}

void MatrixRecording::keep() {
    if (!outermost_)
        return;
    GridChange cells = cells_.finish();
    MatrixState after{MatrixRows, MatrixCols, {}, {}, shownOf(controls_)};
    const bool counted = after.rows != before_.rows || after.cols != before_.cols;
    // A change of the edits' texts alone makes no step.
    if (cells.isEmpty() && !counted && after.shown == before_.shown)
        return;
    // Texts from another window (one closed and made anew) are no texts of this one's.
    const bool settledHere = settled_.rowsEdit == controls_.rowsEdit;
    MatrixState before = before_;
    before.rowsText = showing(settledHere ? settled_.rows : QString(), before.rows);
    before.colsText = showing(settledHere ? settled_.cols : QString(), before.cols);
    after.rowsText = showing(controls_.rowsEdit->text(), after.rows);
    after.colsText = showing(controls_.colsEdit->text(), after.cols);
    controls_.grid->history().push(std::make_unique<MatrixStep>(
        controls_, std::move(cells), std::move(before), std::move(after)));
}

void MatrixRecording::settle(const MatrixControls& controls) {
    // A text too long to hold is stored as empty, which showing() later replaces with the plain
    // count.
    const auto held = [](const QString& text) { return worthHolding(text) ? text : QString(); };
    settled_ = {controls.rowsEdit, held(controls.rowsEdit->text()),
                held(controls.colsEdit->text())};
}
