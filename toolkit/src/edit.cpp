#include "toolkit/edit.h"

#include "toolkit/handlerscope.h"

#include <limits>

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    // Qt cuts a text at 32,767 characters by default; an edit takes any text whole.
    setMaxLength(std::numeric_limits<int>::max());
    // textChanged is emitted synchronously from setText() and only for a different text.
    connect(this, &QLineEdit::textChanged, this, [this] {
        const HandlerScope running(*this);
        emit OnChange(this);
    });
}
