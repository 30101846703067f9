/*
 * Converts between signed font heights and Qt's pixel sizes: -11 or 11 sets 11 pixels, read back
 * as -11.
 */
#include "fontheight.h"

#include <QWidget>

#include <cstdlib>

void applyFontHeight(QWidget& widget, int height) {
    QFont font = widget.font();
    font.setPixelSize(std::abs(height));
    widget.setFont(font);
}

int fontHeightOf(const QWidget& widget) {
    return -widget.font().pixelSize();
}
