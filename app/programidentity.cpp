#include "programidentity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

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
    // The desktop file's picture, built in at the sizes window managers are handed: asking the
    // icon theme for it and rendering its SVG cost about 15 ms of every start-up, and a picture of
    // 128 pixels about 4 ms more. Desktops that show the desktop file's icon, large ones too, take
    // it from the theme themselves. Each is read as PNG and nothing else: a picture whose format
    // Qt is left to find out makes it load every image format plugin to ask them.
    QIcon icon;
    for (const int size : {16, 32, 64}) {
        QImageReader reader(QStringLiteral(":/icons/%1.png").arg(size), "PNG");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QGuiApplication::setWindowIcon(icon);
}
