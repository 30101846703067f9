#pragma once

#include "toolkit/tobject.h"

#include <QWidget>

#include <optional>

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

    void setVisible(bool visible) override;

signals:
    void OnCreate(TObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Where the window's frame, as far as the platform tells it, is centred on the desktop.
    std::optional<QPoint> centredOnDesktop() const;

    int color_ = 0;
    bool shownBefore_ = false;
};
