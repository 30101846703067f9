#include "settle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Holds back the window's own paint requests while posted events are delivered: the repaint
// that follows paints all of it, and a second, partial paint would be counted twice.
class PaintRequestHold : public QObject {
public:
    explicit PaintRequestHold(const QWidget& window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintRequestHold() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return watched == &window_ && event->type() == QEvent::UpdateRequest;
    }

private:
    const QWidget& window_;
};

} // namespace

void settle(QWidget& window) {
    {
        const PaintRequestHold hold(window);
        QCoreApplication::processEvents();
    }
    window.repaint();
}
