#include "toolkit/gridchange.h"
#include "toolkit/stringgrid.h"

#include <gtest/gtest.h>

namespace {

// A grid whose writes between the start and the end of each case are recorded.
class GridChangeTest : public ::testing::Test {
protected:
    GridChangeTest() {
        grid.setRowCount(4);
        grid.setColCount(4);
        grid.setCells(1, 1, u"kept"_qs);
        grid.setCells(2, 1, u"old"_qs);
    }

    TStringGrid grid;
};

TEST_F(GridChangeTest, KeepsEachCellChangedOnceWithItsFirstTextAndTakesItBack) {
    TStringGrid::ChangeRecording recording(grid);
    grid.setCells(2, 1, u"between"_qs);
    grid.setCells(2, 1, u"new"_qs);
    grid.setCells(1, 1, u"kept"_qs); // the same text again: no change
    grid.setCells(3, 7, u"beyond"_qs);
    grid.setRowCount(8);
    GridChange change = recording.finish();

    change.undo(grid);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Cells(2, 1), u"old");
    EXPECT_EQ(grid.Cells(3, 7), QString());
    EXPECT_EQ(grid.Cells(1, 1), u"kept");
    change.redo(grid);
    EXPECT_EQ(grid.RowCount(), 8);
    EXPECT_EQ(grid.Cells(2, 1), u"new");
    EXPECT_EQ(grid.Cells(3, 7), u"beyond");
}

// A block taken whole and the writes beside it, the block's texts written more than once.
TEST_F(GridChangeTest, TakesABlockWholeBesideTheWritesOutsideIt) {
    TStringGrid::ChangeRecording recording(grid);
    recording.takeWhole(QRect(QPoint(1, 1), QPoint(2, 2)));
    grid.setCells(1, 1, u"first"_qs);
    grid.setCells(1, 1, u"block"_qs);
    grid.rotateRowsDown(1, 2, 1, 2);
    grid.setCells(3, 3, u"beside"_qs);
    GridChange change = recording.finish();

    change.undo(grid);
    EXPECT_EQ(grid.Cells(1, 1), u"kept");
    EXPECT_EQ(grid.Cells(2, 1), u"old");
    EXPECT_EQ(grid.Cells(1, 2), QString());
    EXPECT_EQ(grid.Cells(3, 3), QString());
    change.redo(grid);
    EXPECT_EQ(grid.Cells(1, 1), QString());
    EXPECT_EQ(grid.Cells(1, 2), u"block");
    EXPECT_EQ(grid.Cells(2, 2), u"old");
    EXPECT_EQ(grid.Cells(3, 3), u"beside");
    change.undo(grid);
    EXPECT_EQ(grid.Cells(1, 1), u"kept") << "Undo after Redo";
}

TEST_F(GridChangeTest, OfTheSameTextsIsEmpty) {
    TStringGrid::ChangeRecording recording(grid);
    recording.takeWhole(QRect(QPoint(2, 1), QPoint(3, 1)));
    grid.setCells(1, 1, QString(u"kept"_qs)); // equal, not shared
    grid.setCells(2, 1, QString(u"old"_qs));  // in the block: equal too
    grid.rotateRowsDown(1, 3, 2, 3);          // two rows with no texts
    EXPECT_TRUE(recording.finish().isEmpty());
}

// What the grid holds after the change is not held twice: only the texts it lost count.
TEST_F(GridChangeTest, HoldsTheTextsItWouldBringBackOnly) {
    const QString huge(1'000'000, u'9');
    TStringGrid::ChangeRecording written(grid);
    grid.setCells(3, 3, huge);
    const GridChange writing = written.finish();
    EXPECT_LT(writing.bytesHeld(), 1000u);

    TStringGrid::ChangeRecording overwritten(grid);
    grid.setCells(3, 3, u"1"_qs);
    EXPECT_GE(overwritten.finish().bytesHeld(), 2'000'000u);
}

TEST_F(GridChangeTest, OneRecordingAtATime) {
    TStringGrid::ChangeRecording outer(grid);
    TStringGrid::ChangeRecording inner(grid);
    grid.setCells(2, 1, u"new"_qs);
    EXPECT_TRUE(inner.finish().isEmpty());
    EXPECT_FALSE(outer.finish().isEmpty());
}

} // namespace
