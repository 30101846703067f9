#pragma once

#include <QObject>

class QAbstractScrollArea;

// Keeps a scroll area's horizontal scroll bar from being drawn anew each time the area lays out
// its children. Qt raises both scroll bars' containers there, the horizontal one first: as the
// vertical one ends each layout on top, raising the horizontal one next time changes the order
// and repaints it whole, however little it changed. Where the two lie clear of each other, which
// is on top shows nowhere; so once the vertical one is raised it goes back under the horizontal
// one, which then stays on top and is drawn only when it changes. The vertical one is drawn anew
// each layout, as before.
class ScrollBarStacking : public QObject {
public:
    // Lives as long as the area, as its child.
    explicit ScrollBarStacking(QAbstractScrollArea& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractScrollArea& area_;
};
