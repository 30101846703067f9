/*
 * A push button that tells each click as OnClick, with a HandlerScope alive while the handlers
 * run.
 */
#include "toolkit/button.h"

#include "toolkit/handlerscope.h"

#include <QKeyEvent>

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        const HandlerScope running;
        emit OnClick(this);
    });
}

void TButton::keyPressEvent(QKeyEvent* event) {
    // QPushButton itself takes these keys only when default or auto-default.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
