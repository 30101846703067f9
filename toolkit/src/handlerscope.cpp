#include "toolkit/handlerscope.h"

#include <QWidget>

HandlerScope::HandlerScope(QWidget& control) {
    for (TStringGrid* grid : control.window()->findChildren<TStringGrid*>())
        grids_.emplace_back(*grid);
}
