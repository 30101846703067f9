#include "settle.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

namespace {

// Counts every event the application delivers while it lives.
class DeliveryCount : public QObject {
public:
    DeliveryCount() { QCoreApplication::instance()->installEventFilter(this); }
    ~DeliveryCount() override { QCoreApplication::instance()->removeEventFilter(this); }
    DeliveryCount(const DeliveryCount&) = delete;
    DeliveryCount& operator=(const DeliveryCount&) = delete;

    int take() { return std::exchange(count_, 0); }

protected:
    bool eventFilter(QObject*, QEvent*) override {
        ++count_;
        return false;
    }

private:
    int count_ = 0;
};

// A pass can post work for the next (a layout's update request); a repeating zero-delay timer
// would never let the passes end, so they are capped.
constexpr int mostPasses = 100;

} // namespace

void settle() {
    DeliveryCount delivered;
    for (int pass = 0; pass < mostPasses; ++pass) {
        QCoreApplication::processEvents();
        if (delivered.take() == 0)
            return;
    }
}
