#include "toolkit/scrollbarstacking.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <utility>

namespace {

// The view lays its items out from a zero-delay timer, and paints after that.
void settle() {
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
}

// Counts the paint events a widget gets.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int take() { return std::exchange(count_, 0); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count_ += event->type() == QEvent::Paint;
        return false;
    }

private:
    int count_ = 0;
};

// A table of rows x columns, shown.
class Table {
public:
    Table() {
        view.setModel(&counts);
        counts.setRowCount(100);
        counts.setColumnCount(100);
        view.resize(300, 200);
        view.show();
        settle();
    }

    QStandardItemModel counts;
    QTableView view;
};

// A table showing both scroll bars, its scroll bars stacked, laid out and painted.
class ScrollBarStackingTest : public ::testing::Test {
public:
    void SetUp() override {
        new ScrollBarStacking(table.view);
        // The first layout after it finds the vertical bar on top.
        table.counts.setRowCount(101);
        settle();
    }

    Table table;
};

// Each layout of a scroll area raises both bars' containers; a row added changes only the
// vertical bar, so only it is drawn again.
TEST_F(ScrollBarStackingTest, ALayoutDrawsAgainOnlyTheBarThatChanged) {
    PaintCount horizontal(*table.view.horizontalScrollBar());
    PaintCount vertical(*table.view.verticalScrollBar());
    for (int rows = 102; rows < 105; ++rows) {
        table.counts.setRowCount(rows);
        settle();
        EXPECT_EQ(horizontal.take(), 0) << rows;
        EXPECT_GE(vertical.take(), 1) << rows;
    }
}

// Neither bar is left as it was drawn before a change of its own: after changes to each, the
// table shows what a table given the same counts and place at once shows.
TEST_F(ScrollBarStackingTest, EachBarShowsItsOwnChanges) {
    table.counts.setColumnCount(150);
    table.counts.setRowCount(50);
    settle();
    table.view.horizontalScrollBar()->setValue(20);
    table.counts.setRowCount(60);
    settle();

    Table fresh;
    fresh.counts.setColumnCount(150);
    fresh.counts.setRowCount(60);
    fresh.view.horizontalScrollBar()->setValue(20);
    settle();
    EXPECT_EQ(table.view.grab().toImage(), fresh.view.grab().toImage());
}

} // namespace
