#pragma once

#include <QLabel>

// A static text that sizes itself to its caption whenever the caption, the font or the word wrap
// changes: a one-line label grows or shrinks to the right of its fixed left edge; a word-wrapped
// one keeps its width and takes the height of its lines. Word wrap is set before the caption, as
// the width a wrapped label keeps is the one it has when wrapping is switched on.
class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight)

public:
    explicit TLabel(QWidget* parent = nullptr);

    int FontHeight() const;
    void setFontHeight(int height);

    // Hide QLabel's own, which leave the size alone; a window description sets them through
    // these.
    void setText(const QString& text);
    void setWordWrap(bool on);
    void setCaption(const QString& caption) { setText(caption); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitCaption();
};
