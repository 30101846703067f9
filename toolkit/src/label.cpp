#include "toolkit/label.h"

#include "toolkit/fontheight.h"

#include <QEvent>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

int TLabel::FontHeight() const {
    return fontHeightOf(*this);
}

void TLabel::setFontHeight(int height) {
    applyFontHeight(*this, height);
}

void TLabel::setText(const QString& text) {
    QLabel::setText(text);
    fitCaption();
}

void TLabel::setWordWrap(bool on) {
    QLabel::setWordWrap(on);
    fitCaption();
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A font from the parent or from setFont, or another screen's, measures the text anew.
    if (event->type() == QEvent::FontChange)
        fitCaption();
}

void TLabel::fitCaption() {
    // Until it has a caption a label keeps the size it was given: a window description sets the
    // font and the word wrap first, and a wrapped label keeps that width.
    if (text().isEmpty())
        return;
    if (wordWrap())
        resize(width(), heightForWidth(width()));
    else
        resize(sizeHint());
}
