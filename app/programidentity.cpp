#include "programidentity.h"

#include <QGuiApplication>
#include <QIcon>

QString ProgramVersion() {
    return QStringLiteral(MATRIX_VERSION);
}

QString ProgramDesktopFileName() {
    return QStringLiteral(MATRIX_APP_ID);
}

void IdentifyProgram() {
    // The built-in icon lives in a static library, where nothing else would pull it in.
    Q_INIT_RESOURCE(programicon);
    QCoreApplication::setApplicationVersion(ProgramVersion());
    QGuiApplication::setDesktopFileName(ProgramDesktopFileName());
    // The icon installed for the desktop file, from the icon theme; run from the build tree, the
    // same picture built in.
    QGuiApplication::setWindowIcon(
        QIcon::fromTheme(ProgramDesktopFileName(),
                         QIcon(QStringLiteral(":/icons/%1.svg").arg(ProgramDesktopFileName()))));
}
