#include "toolkit/fontheight.h"

#include <QFontDatabase>
#include <QWidget>

#include <cstdlib>

namespace {

// The family itself when installed, else the first installed stand-in named for it
// (QFont::substitutes), spelled as installed.
QString installedFamily(const QString& family) {
    QStringList candidates{family};
    candidates += QFont::substitutes(family);
    // Listed once: each listing walks the whole font database, and no font is installed while
    // the program runs.
    static const QStringList installed = QFontDatabase::families();
    for (const QString& candidate : candidates)
        for (const QString& name : installed)
            if (name.compare(candidate, Qt::CaseInsensitive) == 0)
                return name;
    return family;
}

} // namespace

void applyFontHeight(QWidget& widget, int height) {
    QFont font = widget.font();
    font.setPixelSize(std::abs(height));
    // A family the system lacks would send every size and script of it through fontconfig's
    // fallback search; its stand-in is what would be drawn anyway.
    if (const QString family = installedFamily(font.family()); family != font.family())
        font.setFamily(family);
    widget.setFont(font);
}

int fontHeightOf(const QWidget& widget) {
    return -widget.font().pixelSize();
}
