#include "toolkit/label.h"

#include "toolkit/fontheight.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

int TLabel::FontHeight() const {
    return fontHeightOf(*this);
}

void TLabel::setFontHeight(int height) {
    applyFontHeight(*this, height);
}

void TLabel::setCaption(const QString& caption) {
    setText(caption);
    if (wordWrap())
        resize(width(), heightForWidth(width()));
    else
        resize(sizeHint());
}
