#include "toolkit/pointerelsewhere.h"

#include <QRect>

#include <algorithm>

namespace {

QRect placeIn(const QWidget& window, const QWidget& widget) {
    return {widget.mapTo(&window, QPoint(0, 0)), widget.size()};
}

// The innermost shown widget of the window that the pointer last entered and has not left; the
// window itself when the pointer is on its bare ground, none when the pointer is outside it.
const QWidget* lastUnderPointer(const QWidget& window) {
    if (!window.underMouse())
        return nullptr;
    const QWidget* under = &window;
    for (bool deeper = true; deeper;) {
        deeper = false;
        for (const QObject* child : under->children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (widget && !widget->isWindow() && widget->isVisible() && widget->underMouse()) {
                under = widget;
                deeper = true;
                break;
            }
        }
    }
    return under;
}

bool pointerClearOf(std::initializer_list<const QWidget*> controls) {
    const QWidget& window = *(*controls.begin())->window();
    const QWidget* const under = lastUnderPointer(window);
    if (under == nullptr)
        return true;
    if (under == &window)
        return false;
    const QRect pointerWithin = placeIn(window, *under);
    return std::none_of(controls.begin(), controls.end(), [&](const QWidget* control) {
        return placeIn(window, *control).intersects(pointerWithin);
    });
}

} // namespace

PointerElsewhere::PointerElsewhere(std::initializer_list<const QWidget*> controls) {
    // Another's grab keeps Qt from asking already, and taking the grab would end it.
    if (controls.size() == 0 || QWidget::mouseGrabber() != nullptr || !pointerClearOf(controls))
        return;
    grabber_ = std::make_unique<QWidget>();
    grabber_->grabMouse();
}

PointerElsewhere::~PointerElsewhere() {
    if (grabber_)
        grabber_->releaseMouse();
}
