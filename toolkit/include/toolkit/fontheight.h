#pragma once

class QWidget;

// Font heights are given as negative pixel heights of the characters, as the window
// description stores them; Qt takes the pixel size. Applying one also settles the font's
// family on an installed one (installedFamily, windowfonts.h).
void applyFontHeight(QWidget& widget, int height);
int fontHeightOf(const QWidget& widget);
