#pragma once

#include <QLabel>

// A static text that sizes itself to its caption: a one-line label grows or shrinks to the
// right of its fixed left edge; a word-wrapped one keeps its width and takes the height of
// its lines.
class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight)

public:
    explicit TLabel(QWidget* parent = nullptr);

    int FontHeight() const;
    void setFontHeight(int height);

    void setCaption(const QString& caption);
};
