#include "toolkit/scrollbarstacking.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QScrollBar>
#include <QTableWidget>

#include <gtest/gtest.h>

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

// A table showing both scroll bars, its scroll bars stacked, laid out and painted.
class ScrollBarStackingTest : public ::testing::Test {
public:
    void SetUp() override {
        showTable(table);
        new ScrollBarStacking(table);
        // The first layout after it finds the vertical bar on top.
        table.setRowCount(101);
        settle();
    }

    static void showTable(QTableWidget& shown) {
        shown.setRowCount(100);
        shown.setColumnCount(100);
        shown.resize(300, 200);
        shown.show();
        settle();
    }

    QTableWidget table;
};

// Each layout of a scroll area raises both bars' containers; a row added changes only the
// vertical bar, so only it is drawn again.
TEST_F(ScrollBarStackingTest, ALayoutDrawsAgainOnlyTheBarThatChanged) {
    PaintCount horizontal(*table.horizontalScrollBar());
    PaintCount vertical(*table.verticalScrollBar());
    for (int rows = 102; rows < 105; ++rows) {
        table.setRowCount(rows);
        settle();
        EXPECT_EQ(horizontal.take(), 0) << rows;
        EXPECT_GE(vertical.take(), 1) << rows;
    }
}

// Neither bar is left as it was drawn before a change of its own: after changes to each, the
// table shows what a table given the same counts and place at once shows.
TEST_F(ScrollBarStackingTest, EachBarShowsItsOwnChanges) {
    table.setColumnCount(150);
    table.setRowCount(50);
    settle();
    table.horizontalScrollBar()->setValue(20);
    table.setRowCount(60);
    settle();

    QTableWidget fresh;
    showTable(fresh);
    fresh.setColumnCount(150);
    fresh.setRowCount(60);
    fresh.horizontalScrollBar()->setValue(20);
    settle();
    EXPECT_EQ(table.grab().toImage(), fresh.grab().toImage());
}

} // namespace
