/*
 * Watches the whole application for message boxes through an event filter on qApp. When one is
 * shown, its contents are recorded first and its closing is queued, so code blocked in exec() gets
 * to go on. The application object must exist before a watcher is made and outlive it.
 */
#include "modalwatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QString textOf(const QAbstractButton* button) {
    return button ? button->text() : QString();
}

} // namespace

ModalWatcher::ModalWatcher()
    : closer_([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }) {
    qApp->installEventFilter(this);
}

ModalWatcher::~ModalWatcher() {
    qApp->removeEventFilter(this);
}

bool ModalWatcher::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show) {
        // Copied now, since the box may be gone when a test looks. A box without a default or
        // escape button gives an empty text for it.
        ShownBox seen{box->windowTitle(),
                      box->text(),
                      box->icon(),
                      {},
                      textOf(box->defaultButton()),
                      textOf(box->escapeButton()),
                      box->windowModality(),
                      box->frameGeometry()};
        for (const QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        shown_.push_back(seen);
        // Close it from inside its own event loop, once exec() has started waiting.
        QTimer::singleShot(0, box, [this, box] { closer_(*box); });
    }
    return QObject::eventFilter(watched, event);
}
