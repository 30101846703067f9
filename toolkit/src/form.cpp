#include "toolkit/form.h"

#include "toolkit/fontheight.h"
#include "toolkit/handlerscope.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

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

void TForm::showEvent(QShowEvent* event) {
    if (!shownBefore_) {
        shownBefore_ = true;
        centreOnDesktop();
    }
    QWidget::showEvent(event);
}

void TForm::centreOnDesktop() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // All monitors together; never left of or above the desktop's top-left corner.
    const QRect desktop = screen->virtualGeometry();
    const QSize frame = frameGeometry().size();
    const int left =
        std::max(desktop.left(), desktop.left() + (desktop.width() - frame.width()) / 2);
    const int top =
        std::max(desktop.top(), desktop.top() + (desktop.height() - frame.height()) / 2);
    move(left, top);
}
