/*
 * Counts nested handler scopes and emits allReturned only when the outermost one ends, so inner
 * scopes stay silent.
 */
#include "toolkit/handlerscope.h"

HandlerScope::HandlerScope() {
    ++RunningHandlers::depth_;
}

HandlerScope::~HandlerScope() {
    if (--RunningHandlers::depth_ == 0)
        emit RunningHandlers::instance().allReturned();
}

RunningHandlers& RunningHandlers::instance() {
    static RunningHandlers handlers;
    return handlers;
}

void RunningHandlers::aboutToWait() {
    emit instance().waiting();
}
