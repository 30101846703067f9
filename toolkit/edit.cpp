#include "edit.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    // textChanged is emitted synchronously from setText() and only for a different text.
    connect(this, &QLineEdit::textChanged, this, [this] { emit OnChange(this); });
}
