#include "toolkit/celleditor.h"

CellEditor::CellEditor(QWidget* parent, const QString& textBeforeEdit) : WindowedLineEdit(parent) {
    setFrame(false);
    setWholeText(textBeforeEdit);
    rememberWholeText();
}
