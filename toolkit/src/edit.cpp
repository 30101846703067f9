#include "toolkit/edit.h"

#include "toolkit/handlerscope.h"

TEdit::TEdit(QWidget* parent) : WindowedLineEdit(parent) {
    // wholeTextChanged is emitted synchronously from setText() and only for a different text.
    connect(this, &WindowedLineEdit::wholeTextChanged, this, [this] {
        const HandlerScope running;
        emit OnChange(this);
    });
}
