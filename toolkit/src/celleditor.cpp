#include "toolkit/celleditor.h"

CellEditor::CellEditor(QWidget* parent, const QString& textBeforeEdit) : WindowedLineEdit(parent) {
    setFrame(false);
    setWholeText(textBeforeEdit);
    rememberWholeText();
}

QString CellEditor::takeTextBeforeEdit() {
    // The remembered text lies partly where the edited one does, so it is put back to be read.
    const QString edited = wholeText();
    returnToRemembered();
    QString before = wholeText();
    setWholeText(edited);
    rememberWholeText();
    return before;
}
