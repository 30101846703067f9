#include "toolkit/fontheight.h"

#include "toolkit/windowfonts.h"

#include <QWidget>

#include <cstdlib>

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
