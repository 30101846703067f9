#pragma once

#include "toolkit/tobject.h"

#include <QPushButton>

// A push button that Enter presses while it has the focus; it is never the window's default
// or cancel button, so Esc presses none.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

signals:
    void OnClick(TObject* Sender);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
