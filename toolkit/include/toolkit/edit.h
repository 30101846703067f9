#pragma once

#include "toolkit/tobject.h"
#include "toolkit/windowedlineedit.h"

// A one-line edit box that keeps any text whole, however long, and stays quick with it: a
// windowed line edit. Its text is the whole text. OnChange follows every change of the whole
// text, typed or assigned, and runs inside the assignment; assigning the text it already holds
// changes nothing.
class TEdit : public WindowedLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    QString text() const { return wholeText(); }
    // As setText, raising no OnChange: puts back a text whose change the program took in already,
    // as Undo does.
    void putBackText(const QString& text);

signals:
    void OnChange(TObject* Sender);

private:
    bool puttingBack_ = false;
};
