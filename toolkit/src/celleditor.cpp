#include "toolkit/celleditor.h"

#include <utility>

CellEditor::CellEditor(QWidget* parent, QString textBeforeEdit)
    : WindowedLineEdit(parent), textBeforeEdit(std::move(textBeforeEdit)) {
    setFrame(false);
}
