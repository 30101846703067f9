/*
 * Filters a window's events up to its first paint; the window, as parent, owns the probe.
 */
#include "firstpaint.h"

#include <QEvent>
#include <QWidget>

#include <utility>

FirstPaintProbe::FirstPaintProbe(QWidget& window, std::function<void()> painted)
    : QObject(&window), painted_(std::move(painted)) {
    window.installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        // Later paints queue no second call.
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(this, painted_, Qt::QueuedConnection);
    }
    // False lets the paint reach the window.
    return false;
}
