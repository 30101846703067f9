#include "toolkit/celleditor.h"

#include <utility>

CellEditor::CellEditor(QWidget* parent, const QString& textBeforeEdit) : WindowedLineEdit(parent) {
    setFrame(false);
    setWholeText(textBeforeEdit);
    selectAll();
    rememberWholeText();
    connect(this, &WindowedLineEdit::wholeTextEdited, this, [this] { edited_ = true; });
}

QString CellEditor::takeTextBeforeEdit() {
    const QString edited = wholeText();
    if (!std::exchange(edited_, false))
        return edited;
    // The remembered text lies partly where the edited one does, so it is put back to be read.
    returnToRemembered();
    QString before = wholeText();
    setWholeText(edited);
    rememberWholeText();
    return before;
}
