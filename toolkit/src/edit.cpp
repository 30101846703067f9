#include "toolkit/edit.h"

#include "toolkit/handlerscope.h"

#include <QScopedValueRollback>

TEdit::TEdit(QWidget* parent) : WindowedLineEdit(parent) {
    // wholeTextChanged is emitted synchronously from setText() and only for a different text.
    connect(this, &WindowedLineEdit::wholeTextChanged, this, [this] {
        if (puttingBack_)
            return;
        const HandlerScope running;
        emit OnChange(this);
    });
}

void TEdit::putBackText(const QString& text) {
    const QScopedValueRollback puttingBack(puttingBack_, true);
    setWholeText(text);
}
