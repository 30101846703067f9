#include "toolkit/windowfonts.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>

#include <algorithm>

namespace {

const QString classicFace = QStringLiteral("MS Sans Serif");
// Of the classic face's metrics, in the order they are preferred; the last is the one a program
// ships.
const QStringList sameMetrics{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
const QString shippedFile = QStringLiteral("LiberationSans-Regular.ttf");

bool listed(const QStringList& families, const QString& family) {
    return families.contains(family, Qt::CaseInsensitive);
}

// Listed once: each listing walks the whole font database, and no font is installed while the
// program runs.
const QStringList& installedFamilies() {
    static const QStringList installed = [] {
        QStringList families = QFontDatabase::families();
        const bool lacking = std::ranges::none_of(
            sameMetrics, [&](const QString& face) { return listed(families, face); });
        if (lacking && QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath() +
                                                         u'/' + shippedFile) != -1)
            families = QFontDatabase::families();
        return families;
    }();
    return installed;
}

} // namespace

void standInWindowFonts() {
    QFont::insertSubstitutions(classicFace,
                               sameMetrics + QStringList{QStringLiteral("DejaVu Sans")});
}

QString installedFamily(const QString& family) {
    QStringList candidates = QFont::substitutes(family);
    candidates += family;
    for (const QString& candidate : candidates)
        for (const QString& name : installedFamilies())
            if (name.compare(candidate, Qt::CaseInsensitive) == 0)
                return name;
    return family;
}
