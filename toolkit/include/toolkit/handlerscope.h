#pragma once

#include "toolkit/stringgrid.h"

#include <list>

class QWidget;

// Held while a control's event runs its handler: every grid of the control's window is in an
// update scope, so the handler's writes from code reach the grids' views once, when it returns,
// and a nested handler's when the outer one returns, before the event loop runs again.
class HandlerScope {
public:
    explicit HandlerScope(QWidget& control);

private:
    // A list, as a scope can be neither copied nor moved.
    std::list<TStringGrid::UpdateScope> grids_;
};
