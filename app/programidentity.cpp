#include "programidentity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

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
    // it from the theme themselves. Each is built in as its bare pixels: reading even a PNG makes
    // Qt's image reader look through every image format plugin on disk first.
    QIcon icon;
    for (const int size : {16, 32, 64}) {
        const QByteArray pixels =
            QResource(QStringLiteral(":/icons/%1.rgba").arg(size)).uncompressedData();
        // Stored unpacked, so `pixels` lies in the binary itself: the image is made over it.
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.constData()),
                                                 size, size, QImage::Format_RGBA8888)));
    }
    QGuiApplication::setWindowIcon(icon);
}
