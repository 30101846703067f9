#pragma once

#include <QCache>
#include <QFont>
#include <QStaticText>
#include <QString>

#include <utility>

class QPainter;
class QRect;

// The part of a cell's text that can show in a cell `width` pixels wide, whatever the text's
// length: the text itself when short, else a prefix of two characters a pixel (256 at the
// least), more than any font draws there. A frame then lays out no more than that, however
// long the text.
QStringView shownPart(QStringView text, int width);

// Cell texts laid out once each and drawn from their glyphs after that: a grid shows few
// distinct texts many times, and laying a text out costs far more than drawing it.
class CellTextCache {
public:
    struct LaidOut;

    // Text laid out in the painter's font and layout direction for a cell whose text may reach
    // `width` pixels; null for a text of several lines, which this cache does not draw, and for
    // one it could not keep. Valid until the next call, which may drop it from the cache.
    const LaidOut* layOut(const QPainter& painter, QStringView text, int width);
    // Draws it in the painter's pen where the style puts an item's text: at the left of
    // `textArea`, centred upright, cut off at the edges of `cell`.
    void draw(QPainter& painter, const LaidOut& text, const QRect& cell,
              const QRect& textArea) const;

    // A text as it shows in a given width, with no more glyphs than reach into it.
    struct LaidOut {
        QStaticText glyphs;
        bool overflows;
        bool oneLine;
    };

private:
    using Key = std::pair<QString, int>;

    // Texts are laid out in one font and direction at a time; another starts afresh.
    void startAfresh(const QPainter& painter);
    // Null when the cache could not keep it.
    const LaidOut* laidOutAnew(const Key& key);

    // Enough for every text a screenful of cells holds at once.
    static constexpr qsizetype capacity = 4096;
    QCache<Key, LaidOut> laidOut_{capacity};
    QFont font_;
    Qt::LayoutDirection direction_ = Qt::LayoutDirectionAuto;
    int lineHeight_ = 0;
};
