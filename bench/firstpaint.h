#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Calls back once a window has shown its first painted frame: on the window's first paint it
// queues the call behind that paint, so the whole frame, children and flush included, is done.
class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(QWidget& window, std::function<void()> painted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> painted_;
};
