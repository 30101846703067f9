#pragma once

#include <QObject>

#include <cstddef>
#include <deque>
#include <memory>

class QAction;

// One change a user made, which can be taken back and made again.
class UndoStep {
public:
    virtual ~UndoStep() = default;
    virtual void undo() = 0;
    virtual void redo() = 0;
    // The memory it keeps of its own while done: its records and the texts Undo would bring back.
    // What it shares with the window as it stands now is not counted.
    virtual std::size_t bytesHeld() const = 0;
};

// The steps a window's user can take back (Undo, newest first) and make again (Redo). A new step
// drops those undone. It keeps at most maxSteps steps, and the steps before the newest hold at most
// maxBytes together: the oldest go first, and the newest stays whatever it holds, so the last
// change can always be taken back.
//
// Undo and Redo run as an event handler of the toolkit's controls does (handlerscope.h), so the
// window's observers hear of a step once, as they hear of the change it takes back or makes again.
class UndoHistory : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t maxSteps = 100;
    static constexpr std::size_t maxBytes = std::size_t{64} << 20;

    explicit UndoHistory(QObject* parent = nullptr);
    ~UndoHistory() override;

    void push(std::unique_ptr<UndoStep> step);
    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    void undo();
    void redo();

    // Enabled while there is a step to take back or make again, with Qt's own texts for them and
    // the platform's keys: Ctrl+Z for Undo, Ctrl+Y and Ctrl+Shift+Z for Redo.
    QAction* undoAction() const { return undoAction_; }
    QAction* redoAction() const { return redoAction_; }

private:
    void dropOldest();
    void followSteps();

    std::deque<std::unique_ptr<UndoStep>> steps_;
    // steps_[0, done_) are done, the rest undone.
    std::size_t done_ = 0;
    QAction* undoAction_;
    QAction* redoAction_;
};
