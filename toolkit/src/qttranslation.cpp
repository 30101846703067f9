#include "toolkit/qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace {

QString qtTranslationsFolder() {
#if defined(_WIN32)
    // The program's folder carries its own Qt, translations and all.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

} // namespace

bool LoadQtRussian(QTranslator& translator) {
    return translator.load(QStringLiteral("qtbase_ru"), qtTranslationsFolder());
}
