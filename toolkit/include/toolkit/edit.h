#pragma once

#include "toolkit/tobject.h"

#include <QLineEdit>

// A one-line edit box that keeps any text whole, however long. OnChange follows every change of the
// text, typed or assigned, and runs inside the assignment; assigning the text it already holds
// changes nothing.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

signals:
    void OnChange(TObject* Sender);
};
