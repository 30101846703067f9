#include "toolkit/form.h"

#include "toolkit/fontheight.h"
#include "toolkit/handlerscope.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <optional>

TForm::TForm(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
}

int TForm::Color() const {
    return color_;
}

void TForm::setColor(int color) {
    color_ = color;
    QPalette colours = palette();
    colours.setColor(QPalette::Window,
                     QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    setPalette(colours);
}

int TForm::FontHeight() const {
    return fontHeightOf(*this);
}

void TForm::setFontHeight(int height) {
    applyFontHeight(*this, height);
}

void TForm::DoCreate() {
    const HandlerScope running;
    emit OnCreate(this);
}

void TForm::setVisible(bool visible) {
    // Placed before the platform makes the window, so that it is made where it belongs: on X11 a
    // move after the making brings a configure notification and four round trips to the server
    // before the first frame. By setGeometry, which places the client area as a move of the made
    // window did; before the making, move() would place the frame's corner there instead.
    if (visible && !shownBefore_ && !testAttribute(Qt::WA_WState_Created)) {
        if (const std::optional<QPoint> centred = centredOnDesktop())
            setGeometry(QRect(*centred, size()));
    }
    QWidget::setVisible(visible);
}

void TForm::showEvent(QShowEvent* event) {
    if (!shownBefore_) {
        shownBefore_ = true;
        // Where the platform tells the frame of a window it has made, the frame is centred.
        if (const std::optional<QPoint> centred = centredOnDesktop(); centred && *centred != pos())
            move(*centred);
    }
    QWidget::showEvent(event);
}

std::optional<QPoint> TForm::centredOnDesktop() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    // All monitors together; never left of or above the desktop's top-left corner.
    const QRect desktop = screen->virtualGeometry();
    const QSize frame = frameGeometry().size();
    const int left =
        std::max(desktop.left(), desktop.left() + (desktop.width() - frame.width()) / 2);
    const int top =
        std::max(desktop.top(), desktop.top() + (desktop.height() - frame.height()) / 2);
    return QPoint(left, top);
}
