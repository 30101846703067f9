#include "toolkit/celltextcache.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRect>
#include <QTextLayout>

#include <algorithm>

QStringView shownPart(QStringView text, int width) {
    // However narrow the cell, no shorter than a size hint needs for any ordinary text.
    const qsizetype most = std::max(2 * qsizetype{width}, qsizetype{256});
    if (text.size() <= most)
        return text;
    // A character outside the basic plane is two units: never cut between them.
    const qsizetype length = text[most - 1].isHighSurrogate() ? most - 1 : most;
    return text.first(length);
}

void CellTextCache::startAfresh(const QPainter& painter) {
    laidOut_.clear();
    font_ = painter.font();
    direction_ = painter.layoutDirection();
    // The style centres a line of an item's text by the font's height in whole pixels.
    lineHeight_ = static_cast<int>(QFontMetricsF(font_).height());
}

namespace {

// How much of a text of one left-to-right line reaches into `width`; all of it for text that
// runs right to left anywhere, whose visual left end need not be its start.
qsizetype lengthReaching(const QString& text, const QFont& font, const QTextOption& option,
                         int width, bool* overflows) {
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    *overflows = line.naturalTextWidth() > width;
    if (!*overflows)
        return text.size();
    for (const QGlyphRun& run : layout.glyphRuns())
        if (run.isRightToLeft())
            return text.size();
    // The character cut by the edge, and one more, so that it is shaped as within the whole
    // text; both whole, with any marks on them.
    const int cut = line.xToCursor(width, QTextLine::CursorOnCharacter);
    return layout.nextCursorPosition(layout.nextCursorPosition(cut));
}

} // namespace

const CellTextCache::LaidOut* CellTextCache::laidOutAnew(const Key& key) {
    // The paragraph runs the view's way whatever the text's first letters, as the style has it.
    QTextOption option;
    option.setTextDirection(direction_);
    option.setWrapMode(QTextOption::ManualWrap);
    const QString& text = key.first;
    const bool oneLine = !text.contains(u'\n') && !text.contains(QChar::LineSeparator);
    bool overflows = false;
    const qsizetype length =
        oneLine ? lengthReaching(text, font_, option, key.second, &overflows) : 0;
    auto* laidOut = new LaidOut{QStaticText(text.first(length)), overflows, oneLine};
    laidOut->glyphs.setTextOption(option);
    laidOut->glyphs.setTextFormat(Qt::PlainText);
    laidOut->glyphs.setPerformanceHint(QStaticText::AggressiveCaching);
    // The cache owns it from here on, and deletes at once what it cannot keep.
    return laidOut_.insert(key, laidOut) ? laidOut : nullptr;
}

const CellTextCache::LaidOut* CellTextCache::layOut(const QPainter& painter, QStringView text,
                                                    int width) {
    if (painter.font() != font_ || painter.layoutDirection() != direction_)
        startAfresh(painter);
    // Looked up in place, with no copy; only a text laid out anew is copied, to be kept.
    const LaidOut* laidOut =
        laidOut_.object(Key(QString::fromRawData(text.data(), text.size()), width));
    if (!laidOut)
        laidOut = laidOutAnew(Key(text.toString(), width));
    return laidOut && laidOut->oneLine ? laidOut : nullptr;
}

void CellTextCache::draw(QPainter& painter, const LaidOut& text, const QRect& cell,
                         const QRect& textArea) const {
    const QPoint topLeft(textArea.left(), textArea.top() + (textArea.height() - lineHeight_) / 2);
    if (!text.overflows) {
        painter.drawStaticText(topLeft, text.glyphs);
        return;
    }
    // A view paints its cells unclipped: clipping and unclipping again costs less than saving
    // and restoring the painter.
    if (!painter.hasClipping()) {
        painter.setClipRect(cell);
        painter.drawStaticText(topLeft, text.glyphs);
        painter.setClipping(false);
        return;
    }
    painter.save();
    painter.setClipRect(cell, Qt::IntersectClip);
    painter.drawStaticText(topLeft, text.glyphs);
    painter.restore();
}
