#include "toolkit/gridchange.h"
#include "toolkit/stringgrid.h"
#include "toolkit/strtoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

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

// The values a block taken whole reads back, by row, beside what it does not hold: a row of
// IntToStr's shared texts, one with a text of the same characters in a string of its own, and one
// never written, in a block of columns 1 to 3 and rows 1 to 3.
TEST_F(GridChangeTest, ABlockReadsTheValuesOfItsSharedTextsWhereItHoldsTheCells) {
    for (int col = 1; col <= 3; ++col)
        grid.setCells(col, 2, IntToStr(col - 3));
    grid.setCells(1, 1, IntToStr(255));
    grid.setCells(2, 1, u"-1"_qs);
    grid.setCells(3, 1, IntToStr(-255));
    TStringGrid::ChangeRecording recording(grid);
    EXPECT_FALSE(recording.takenWhole().sharedValues(1, 2, 3, std::array<std::int32_t, 3>{}.data()))
        << "nothing taken yet";
    recording.takeWhole(QRect(QPoint(1, 1), QPoint(3, 3)));
    grid.setCells(1, 2, IntToStr(9)); // after the taking: not read
    const GridChange::Block& block = recording.takenWhole();

    struct Case {
        int left;
        int row;
        int count;
        bool shared;
        std::vector<std::int32_t> values; // where shared
    };
    const Case cases[] = {
        {1, 2, 3, true, {-2, -1, 0}}, {2, 2, 2, true, {-1, 0}},
        {3, 2, 1, true, {0}},         {3, 1, 1, true, {-255}},
        {1, 1, 1, true, {255}},       {1, 1, 3, false, {}}, // "-1" of its own
        {1, 3, 3, false, {}},                               // never written
        {0, 2, 3, false, {}},                               // from a column before the block
        {1, 2, 4, false, {}},                               // to a column past it
        {1, 4, 3, false, {}},                               // a row below it
        {1, 0, 3, false, {}},                               // and above
        {1, 2, 0, false, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> values(static_cast<std::size_t>(std::max(c.count, 0)));
        const bool shared = block.sharedValues(c.left, c.row, c.count, values.data());
        EXPECT_EQ(shared, c.shared) << c.left << ", " << c.row << ", " << c.count;
        if (c.shared && shared) {
            EXPECT_EQ(values, c.values) << c.left << ", " << c.row << ", " << c.count;
        }
    }
}

TEST_F(GridChangeTest, OneRecordingAtATime) {
    TStringGrid::ChangeRecording outer(grid);
    TStringGrid::ChangeRecording inner(grid);
    grid.setCells(2, 1, u"new"_qs);
    EXPECT_TRUE(inner.finish().isEmpty());
    EXPECT_FALSE(outer.finish().isEmpty());
}

} // namespace
