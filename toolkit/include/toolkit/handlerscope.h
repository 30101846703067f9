#pragma once

#include <QObject>

// Held while a control's event runs its handler; nestable.
class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

// The handlers running, for models whose views would otherwise hear of each write from code (a
// grid's): they hold that news while any handler runs and tell it once, when the outermost
// handler returns, before the event loop runs again.
class RunningHandlers : public QObject {
    Q_OBJECT

public:
    static RunningHandlers& instance();
    static bool any() { return depth_ > 0; }
    // Before a modal wait inside a handler: its event loop paints before the handler returns, so
    // models tell what they hold now.
    static void aboutToWait();

signals:
    void allReturned();
    void waiting();

private:
    RunningHandlers() = default;
    friend class HandlerScope;
    // Constant-initialised, so a write from code that reads it pays no more than a load.
    inline static int depth_ = 0;
};
