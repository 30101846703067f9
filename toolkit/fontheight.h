#pragma once

class QWidget;

// Font heights are given as negative pixel heights of the characters, as the window
// description stores them; Qt takes the pixel size.
void applyFontHeight(QWidget& widget, int height);
int fontHeightOf(const QWidget& widget);
