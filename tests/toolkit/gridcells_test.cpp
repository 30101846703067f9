#include "namedcase.h"
#include "toolkit/gridcells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

QString label(int col, int row) {
    return QStringLiteral("%1:%2").arg(col).arg(row);
}

struct Rotation {
    int left, right, top, bottom;
};

// Texts written to cols x rows cells, rows rotated in turn, then, where farCol is not -1, one
// text written at that column so that the store is laid out anew.
struct RotationCase : NamedCase {
    int cols, rows;
    std::vector<Rotation> rotations;
    int farCol;
};

class GridCellsRotation : public ::testing::TestWithParam<RotationCase> {};

// Whether a rotation moves the rows' index or their texts, each row of the block ends one lower,
// the last at the top, every row once; the cells beside the block and the rows around it stay,
// read cell by cell or as a row.
TEST_P(GridCellsRotation, MovesEachRowOfTheBlockOnceAndNothingElse) {
    const RotationCase& given = GetParam();
    GridCells cells;
    // expected[row][col], rotated as the block's rows are meant to move.
    std::vector<std::vector<QString>> expected(static_cast<std::size_t>(given.rows));
    for (int row = 0; row < given.rows; ++row)
        for (int col = 0; col < given.cols; ++col) {
            cells.setText(col, row, label(col, row));
            expected[row].push_back(label(col, row));
        }
    for (const Rotation& rotation : given.rotations) {
        cells.rotateRowsDown(rotation.left, rotation.right, rotation.top, rotation.bottom);
        for (int col = rotation.left; col <= rotation.right && col < given.cols; ++col) {
            QString comingRound =
                rotation.bottom < given.rows ? expected[rotation.bottom][col] : QString();
            for (int row = std::min(rotation.bottom, given.rows - 1); row > rotation.top; --row)
                expected[row][col] = expected[row - 1][col];
            expected[rotation.top][col] = comingRound;
        }
    }
    if (given.farCol >= 0)
        cells.setText(given.farCol, 1, QStringLiteral("far"));
    for (int row = 0; row < given.rows; ++row) {
        const QString* const texts = cells.rowTexts(0, row, given.cols);
        ASSERT_NE(texts, nullptr) << row;
        for (int col = 0; col < given.cols; ++col) {
            ASSERT_EQ(cells.text(col, row), expected[row][col]) << col << "," << row;
            ASSERT_EQ(texts[col], expected[row][col]) << "taken as a row: " << col << "," << row;
        }
    }
    if (given.farCol >= 0) {
        EXPECT_EQ(cells.text(given.farCol, 1), u"far");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, GridCellsRotation,
    ::testing::Values(
        RotationCase{{"allButTheFirstColumn"}, 8, 6, {{1, 7, 2, 5}}, -1},
        RotationCase{{"everyColumn"}, 8, 6, {{0, 7, 0, 5}}, -1},
        RotationCase{{"aNarrowBlockInAWideStore"}, 8, 6, {{2, 3, 1, 4}}, -1},
        RotationCase{{"twoRowsOnly"}, 8, 6, {{1, 7, 3, 4}}, -1},
        RotationCase{
            {"inTurnWideThenNarrow"}, 8, 6, {{1, 7, 1, 5}, {3, 4, 0, 5}, {1, 7, 2, 4}}, -1},
        RotationCase{{"thenTheStoreWidened"}, 8, 6, {{1, 7, 1, 5}, {1, 7, 2, 5}}, 40},
        RotationCase{{"reachingPastTheRowsWritten"}, 8, 6, {{1, 7, 3, 9}}, -1}),
    caseName);

// Rows added after a rotation are empty and their own: writing one changes no rotated row.
TEST(GridCells, RowsGrownAfterARotationAreTheirOwn) {
    GridCells cells;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            cells.setText(col, row, label(col, row));
    cells.rotateRowsDown(1, 3, 0, 3);
    cells.setText(2, 9, QStringLiteral("new"));
    EXPECT_EQ(cells.text(2, 9), u"new");
    EXPECT_EQ(cells.text(2, 5), QString());
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(cells.text(2, row), label(2, row == 0 ? 3 : row - 1)) << row;
}

// Nothing moves for an empty block or negative coordinates.
TEST(GridCells, RotationsOfNoBlockChangeNothing) {
    GridCells cells;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            cells.setText(col, row, label(col, row));
    for (const Rotation& none :
         {Rotation{2, 1, 0, 2}, Rotation{0, 2, 2, 2}, Rotation{-1, 2, 0, 2}, Rotation{0, 2, -1, 2}})
        cells.rotateRowsDown(none.left, none.right, none.top, none.bottom);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(cells.text(col, row), label(col, row));
}

} // namespace
