/*
 * Keeps steps in order, with done_ as the boundary: those before it can be undone, those from it
 * on redone. Pushing, undoing and redoing move the boundary and then enable the two actions to
 * match; triggering an action leads back into undo() or redo(). Old steps are let go by their
 * number and by the bytes they hold.
 */
#include "toolkit/undohistory.h"

#include "toolkit/handlerscope.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>

#include <numeric>

namespace {

// The texts of Qt's undo stack's own actions, from Qt's translation of them.
QAction* historyAction(QObject* parent, const char* text, const char* comment,
                       const QList<QKeySequence>& keys) {
    auto* action = new QAction(QCoreApplication::translate("QUndoStack", text, comment), parent);
    action->setShortcuts(keys);
    action->setEnabled(false);
    return action;
}

} // namespace

UndoHistory::UndoHistory(QObject* parent)
    : QObject(parent), undoAction_(historyAction(this, "Undo", "Default text for undo action",
                                                 QKeySequence::keyBindings(QKeySequence::Undo))),
      redoAction_(historyAction(
          this, "Redo", "Default text for redo action",
          {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)})) {
    connect(undoAction_, &QAction::triggered, this, &UndoHistory::undo);
    connect(redoAction_, &QAction::triggered, this, &UndoHistory::redo);
}

UndoHistory::~UndoHistory() = default;

void UndoHistory::push(std::unique_ptr<UndoStep> step) {
    // The step comes in already done, as nothing here runs it. Undone steps can't be redone after
    // it: with five steps and done_ at 3, the last two go.
    steps_.resize(done_);
    steps_.push_back(std::move(step));
    done_ = steps_.size();
    dropOldest();
    followSteps();
}

void UndoHistory::undo() {
    if (!canUndo())
        return;
    const HandlerScope running;
    steps_[done_ - 1]->undo();
    --done_;
    followSteps();
}

void UndoHistory::redo() {
    if (!canRedo())
        return;
    const HandlerScope running;
    steps_[done_]->redo();
    ++done_;
    followSteps();
}

void UndoHistory::dropOldest() {
    // Called with every step done, so each one's bytesHeld is what it keeps.
    std::size_t bytes =
        std::accumulate(steps_.begin(), steps_.end() - 1, std::size_t{0},
                        [](std::size_t sum, const auto& step) { return sum + step->bytesHeld(); });
    // The sum leaves out the newest step, which its own size thus never drops. With maxBytes at 8
    // and steps of 6, 5 and 20 bytes, the sum is 11: the first goes, the others stay.
    while (steps_.size() > maxSteps || (steps_.size() > 1 && bytes > maxBytes)) {
        bytes -= steps_.front()->bytesHeld();
        steps_.pop_front();
    }
    done_ = steps_.size();
}

void UndoHistory::followSteps() {
    undoAction_->setEnabled(canUndo());
    redoAction_->setEnabled(canRedo());
}
