/*
 * Clicks Button2, which counts the even numbers in the first column of the matrix and writes the
 * count to Label8. The click also narrows the grid to the two columns of the vector view, while
 * the matrix keeps its column count and the texts out of view. A cell that cannot be read is
 * reported after the view has switched, and the old result stays.
 */
#include "windowfixture.h"

namespace {

using Task1 = WindowFixture;

const Rows startMatrix = {{u"2"_qs, u"a"_qs, u"1"_qs, u"1"_qs},
                          {u"-3"_qs, u"b"_qs, u"1"_qs, u"1"_qs},
                          {u"0"_qs, u"c"_qs, u"1"_qs, u"1"_qs},
                          {u"-4"_qs, u"d"_qs, u"1"_qs, u"1"_qs},
                          {u"7"_qs, u"e"_qs, u"1"_qs, u"1"_qs}};

// Checks the headers as the task writes them, with their leading spaces. The row count is left to
// the caller, since it differs between tests.
void expectVectorView() {
    expectView(View::Vector);
    const TStringGrid& grid = *controls().StringGrid1;
    EXPECT_EQ(grid.ColCount(), 2);
    EXPECT_EQ(grid.Cells(0, 0), u"  i");
    EXPECT_EQ(grid.Cells(1, 0), u" A[i]");
}

TEST_F(Task1, CountsTheEvenElementsOfColumnOne) {
    setMatrix(startMatrix); // letters in column 2 are never read
    click(*controls().Button2);
    EXPECT_EQ(failureReports(), 0);
    expectVectorView();
    EXPECT_EQ(controls().Label8->text(), u"3"); // 2, 0 and -4
    EXPECT_EQ(grid().RowCount(), 6);
    EXPECT_EQ(headerColumn(), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs}));
    EXPECT_EQ(matrix(5, 4), startMatrix); // columns beyond the view are kept
    EXPECT_EQ(MatrixCols, 4);

    click(*controls().Button2); // a second run leaves the window as the first did
    expectVectorView();
    EXPECT_EQ(controls().Label8->text(), u"3");
}

// No cell is read, so the empty ones of a new window cause no report and the count is 0.
TEST_F(Task1, ZeroRowsHandsOverTheEmptyVector) {
    controls().Edit1->setText(u"0"_qs);
    click(*controls().Button2);
    EXPECT_EQ(failureReports(), 0);
    EXPECT_EQ(controls().Label8->text(), u"0");
}

TEST_F(Task1, ACellThatIsNotAnIntegerIsReportedAndTheResultKept) {
    setMatrix(startMatrix);
    click(*controls().Button2);
    // Empties the -4. Counting the cells that are left would give 2, so the 3 below is the result
    // of the first run.
    grid().setCells(1, 4, QString());
    click(*controls().Button2);
    EXPECT_EQ(failureReports(), 1);
    expectVectorView();
    EXPECT_EQ(controls().Label8->text(), u"3");
    EXPECT_EQ(MatrixRows, 5);
}

TEST_F(Task1, TheResultLabelGrowsToTheRight) {
    controls().Edit1->setText(u"255"_qs);
    // Makes all 255 numbers even, which gives the largest count the label can be asked to show.
    for (int row = 1; row <= 255; ++row)
        grid().setCells(1, row, u"-2147483648"_qs);
    const int narrow = controls().Label8->width();
    click(*controls().Button2);
    EXPECT_EQ(controls().Label8->text(), u"255");
    EXPECT_EQ(controls().Label8->x(), 176);
    EXPECT_GT(controls().Label8->width(), narrow);
}

TEST_F(Task1, ANewRowCountWidensTheGridButKeepsTheView) {
    setMatrix(startMatrix);
    click(*controls().Button2);
    type(*controls().Edit1, u"6"_qs);
    // The change of Edit1 reads Edit2 as well, hidden as it is, so the grid gets its four columns
    // and the header back.
    EXPECT_EQ(grid().ColCount(), 5);
    EXPECT_EQ(grid().RowCount(), 7);
    EXPECT_EQ(grid().Cells(0, 0), u"  i"); // the corner is never renumbered
    EXPECT_EQ(headerRow(), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs}));
    EXPECT_TRUE(controls().Edit2->isHidden());
    EXPECT_FALSE(controls().Label8->isHidden());
    EXPECT_EQ(matrix(5, 4), startMatrix);
}

TEST_F(Task1, FillAfterTheVectorViewWritesEveryColumn) {
    click(*controls().Button2); // reports the empty cells; the view is narrowed all the same
    // The fill has to go by the matrix's 4 columns. By the 2 the grid shows, columns 3 and 4 would
    // stay empty.
    click(*controls().Button1);
    type(*controls().Edit1, u"5"_qs);
    for (const auto& row : matrix(5, 4))
        for (const QString& cell : row)
            EXPECT_FALSE(cell.isEmpty());
}

} // namespace
