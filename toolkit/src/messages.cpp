#include "toolkit/messages.h"

#include "toolkit/apptitle.h"
#include "toolkit/stringgrid.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// The box's own event loop paints the windows behind it while the handler that shows it is still
// running: their grids first tell what it has written so far.
void tellGridsWrittenSoFar() {
    for (QWidget* window : QApplication::topLevelWidgets())
        for (TStringGrid* grid : window->findChildren<TStringGrid*>())
            grid->tellWrittenSoFar();
}

void showModal(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box;
    box.setWindowTitle(ApplicationTitle());
    box.setIcon(icon);
    box.setText(text);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());
    tellGridsWrittenSoFar();
    box.exec();
}

} // namespace

void ShowMessage(const QString& text) {
    showModal(QMessageBox::NoIcon, text);
}

void ShowException(const QString& text) {
    showModal(QMessageBox::Critical, text);
}
