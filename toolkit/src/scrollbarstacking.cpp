#include "toolkit/scrollbarstacking.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>

namespace {

// The widget that holds a scroll bar in its area: Qt's container for it.
QWidget* containerOf(const QScrollBar* bar) {
    return bar->parentWidget();
}

} // namespace

ScrollBarStacking::ScrollBarStacking(QAbstractScrollArea& area) : QObject(&area), area_(area) {
    containerOf(area.verticalScrollBar())->installEventFilter(this);
}

bool ScrollBarStacking::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ZOrderChange) {
        auto* const vertical = static_cast<QWidget*>(watched);
        QWidget* const horizontal = containerOf(area_.horizontalScrollBar());
        // Its own stacking under the other sends it this event again, no longer on top.
        const bool onTop = area_.children().constLast() == vertical;
        if (onTop && !horizontal->geometry().intersects(vertical->geometry()))
            vertical->stackUnder(horizontal);
    }
    return false;
}
