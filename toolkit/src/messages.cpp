/*
 * Shows a text in an application-modal box with a single OK button, and returns once the user has
 * closed it.
 */
#include "toolkit/messages.h"

#include "toolkit/apptitle.h"
#include "toolkit/handlerscope.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

void showModal(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box;
    box.setWindowTitle(ApplicationTitle());
    box.setIcon(icon);
    box.setText(text);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // Escape and the window's close button then count as pressing OK.
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    // The size must be settled before the move, which subtracts the centre of the box's own rect.
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());
    // Its event loop paints the windows behind it while the handler showing it still runs.
    RunningHandlers::aboutToWait();
    box.exec();
}

} // namespace

void ShowMessage(const QString& text) {
    showModal(QMessageBox::NoIcon, text);
}

void ShowException(const QString& text) {
    showModal(QMessageBox::Critical, text);
}
