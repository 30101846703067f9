#pragma once

#include "toolkit/tobject.h"

#include <QWidget>

// A top-level window. It is centred on the desktop when first shown, fills its client area
// with its own colour, and raises OnCreate once its creator says construction is complete.
class TForm : public QWidget {
    Q_OBJECT
    // Colour as 0x00BBGGRR: red in the lowest byte.
    Q_PROPERTY(int Color READ Color WRITE setColor)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight)

public:
    explicit TForm(QWidget* parent = nullptr);

    int Color() const;
    void setColor(int color);
    int FontHeight() const;
    void setFontHeight(int height);

    // The last step of construction: raises OnCreate.
    void DoCreate();

signals:
    void OnCreate(TObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void centreOnDesktop();

    int color_ = 0;
    bool shownBefore_ = false;
};
