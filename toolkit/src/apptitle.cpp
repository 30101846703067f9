#include "toolkit/apptitle.h"

#include <QCoreApplication>
#include <QFileInfo>

QString DefaultTitle(const QString& executablePath) {
    const QString fileName = QFileInfo(executablePath).fileName();
    const QString name = fileName.left(fileName.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() {
    // Not Qt's applicationDisplayName: the platform would append that to every window caption.
    return DefaultTitle(QCoreApplication::applicationFilePath());
}
