/*
 * Clicks Button4, which inserts a row of column sums before row k, with k taken from Edit3. The
 * run goes in a fixed order: switch the view and write the headers, read k and the cells, grow the
 * row count through Edit1, compute the sums, write all elements back. How much a failed run has
 * changed depends on the step it reached: before the growth the counts and cells are untouched,
 * after it the extra row stays. Setting Edit1 inside the run also starts the resize, which reads
 * Edit2 again.
 */
#include "windowfixture.h"

namespace {

using Task2 = WindowFixture;

// Gives the numbers as plain decimal text, the form in which the task writes them back, so the
// result can be compared directly with the grid's texts.
Rows numbers(std::initializer_list<std::initializer_list<int>> values) {
    Rows rows;
    for (const auto& row : values) {
        rows.emplace_back();
        for (const int value : row)
            rows.back().push_back(QString::number(value));
    }
    return rows;
}

const Rows startMatrix =
    numbers({{1, 2, 3, 4}, {10, 20, 30, 40}, {5, 5, 5, 5}, {-1, -2, -3, -4}, {7, 0, 0, 7}});

// startMatrix after the task with k = 3: the sums of rows 1 and 2 inserted as row 3.
const Rows startMatrixWithSums = numbers({{1, 2, 3, 4},
                                          {10, 20, 30, 40},
                                          {11, 22, 33, 44},
                                          {5, 5, 5, 5},
                                          {-1, -2, -3, -4},
                                          {7, 0, 0, 7}});

// What a refused run leaves: the view switched, the headers written, nothing else changed.
void expectRefusedAtTheStart() {
    expectView(View::Matrix);
    EXPECT_EQ(controls().StringGrid1->ColCount(), MatrixCols + 1);
    EXPECT_EQ(controls().StringGrid1->Cells(0, 0), u"A[i,j]");
    // The space shows that no resize followed the headers, as a resize renumbers this cell to "1".
    EXPECT_EQ(controls().StringGrid1->Cells(1, 0), u" 1");
    EXPECT_EQ(MatrixRows, 5);
    EXPECT_EQ(controls().Edit1->text(), u"5");
    EXPECT_EQ(controls().StringGrid1->RowCount(), 6);
}

TEST_F(Task2, InsertsTheSumsOfTheRowsAboveRowKBeforeIt) {
    setMatrix(startMatrix);
    click(*controls().Button4);
    EXPECT_EQ(failureReports(), 0);
    expectView(View::Matrix);
    EXPECT_EQ(MatrixRows, 6);
    EXPECT_EQ(controls().Edit1->text(), u"6");
    EXPECT_EQ(grid().RowCount(), 7);
    EXPECT_EQ(grid().ColCount(), 5);
    EXPECT_EQ(grid().Cells(0, 0), u"A[i,j]");
    EXPECT_EQ(headerRow(), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs})); // " 1" renumbered
    EXPECT_EQ(headerColumn().last(), u"6");
    EXPECT_EQ(matrix(6, 4), startMatrixWithSums);

    // k is still 3 and rows 1 and 2 are unchanged, so the same sums go in again, above the earlier
    // ones.
    click(*controls().Button4); // grows again
    EXPECT_EQ(MatrixRows, 7);
    EXPECT_EQ(matrix(3, 4)[2], numbers({{11, 22, 33, 44}})[0]);
}

// Texts that are integers but not as IntToStr writes them, in rows above, at and below k:
// the task writes every element back as IntToStr writes it, the rows it moves down too, and
// leaves alone a text beyond the column count.
TEST_F(Task2, WritesEveryElementBackAsIntToStrWritesIt) {
    setMatrix(startMatrix);
    grid().setCells(1, 1, u"+1"_qs);
    grid().setCells(2, 3, u"005"_qs);
    grid().setCells(4, 4, u" -4"_qs);
    grid().setCells(3, 5, u"$0"_qs);
    grid().setCells(5, 2, u"beyond"_qs); // column 5 of a matrix of 4
    click(*controls().Button4);
    EXPECT_EQ(failureReports(), 0);
    EXPECT_EQ(matrix(6, 4), startMatrixWithSums);
    EXPECT_EQ(grid().Cells(5, 2), u"beyond");
    EXPECT_EQ(grid().Cells(5, 3), QString());
}

struct KCase {
    const char16_t* k;
    Rows result; // 6 rows of 2 columns from the matrix {1 2} {3 4} {5 6} {7 8} {9 10}
};

// GoogleTest finds this overload through the type of the argument. It names a failing case by its
// k instead of dumping the bytes of the struct.
void PrintTo(const KCase& kCase, std::ostream* out) {
    PrintTo(QString::fromUtf16(kCase.k), out);
}

class Task2WithK : public WindowFixture, public ::testing::WithParamInterface<KCase> {};

TEST_P(Task2WithK, HandsOverKAsGiven) {
    controls().Edit2->setText(u"2"_qs);
    setMatrix(numbers({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}));
    controls().Edit3->setText(QString::fromUtf16(GetParam().k));
    click(*controls().Button4);
    EXPECT_EQ(failureReports(), 0);
    EXPECT_EQ(matrix(6, 2), GetParam().result);
}

// For 0 and 1 there is no row above, so zeros go in first. For 2 the sums are a copy of row 1. Any
// k past the last row adds all five at the end: 1+3+5+7+9 = 25 and 2+4+6+8+10 = 30.
INSTANTIATE_TEST_SUITE_P(
    Rows, Task2WithK,
    ::testing::Values(KCase{u"0", numbers({{0, 0}, {1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}})},
                      KCase{u"1", numbers({{0, 0}, {1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}})},
                      KCase{u"$2", numbers({{1, 2}, {1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}})},
                      KCase{u"6", numbers({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {25, 30}})},
                      KCase{u"255", numbers({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {25, 30}})}));

class RefusedK : public WindowFixture, public ::testing::WithParamInterface<const char16_t*> {};

TEST_P(RefusedK, EndsTheRunBeforeAnythingIsRead) {
    setMatrix(startMatrix);
    // Starting from the other view proves that the switch to the matrix view comes before k is
    // read.
    click(*controls().Button2); // from the vector view
    controls().Edit3->setText(QString::fromUtf16(GetParam()));
    click(*controls().Button4);
    EXPECT_EQ(failureReports(), 1);
    expectRefusedAtTheStart();
    EXPECT_EQ(matrix(5, 4), startMatrix);
}

// 259 cut down to a byte would be 3, a valid k, so it shows that the range is checked on the whole
// number.
INSTANTIATE_TEST_SUITE_P(Texts, RefusedK,
                         ::testing::Values(u"", u"abc", u"259", u"-1", u"256", u"3 "));

TEST_F(Task2, AnEmptyMatrixCellIsReportedAndNothingGrows) {
    setMatrix(startMatrix);
    // This is the last cell of the matrix, so all the others have valid numbers, and still the row
    // count must not grow.
    grid().setCells(4, 5, QString());
    click(*controls().Button4);
    EXPECT_EQ(failureReports(), 1);
    expectRefusedAtTheStart();
    EXPECT_EQ(grid().Cells(4, 5), QString());
    EXPECT_EQ(grid().Cells(1, 5), u"7");
}

TEST_F(Task2, AfterTask1TheFullWidthAndMatrixViewReturn) {
    setMatrix(startMatrix);
    click(*controls().Button2);
    click(*controls().Button4);
    expectView(View::Matrix);
    EXPECT_EQ(grid().ColCount(), 5);
    EXPECT_EQ(headerRow(), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs}));
    EXPECT_EQ(matrix(6, 4)[0], startMatrix[0]);
    // Of 1, 10, 5, -1 and 7 in column 1 only the 10 is even.
    EXPECT_EQ(controls().Label8->text(), u"1"); // hidden, not changed
}

// With no rows to add up, the new row is all zeros, although k is past the end of the matrix.
TEST_F(Task2, ZeroRowsGivesOneRowOfTheLibrarysResult) {
    controls().Edit1->setText(u"0"_qs);
    click(*controls().Button4);
    EXPECT_EQ(failureReports(), 0);
    EXPECT_EQ(MatrixRows, 1);
    EXPECT_EQ(controls().Edit1->text(), u"1");
    EXPECT_EQ(grid().RowCount(), 2);
    EXPECT_EQ(matrix(1, 4), numbers({{0, 0, 0, 0}}));
}

TEST_F(Task2, ZeroColumnsStillGrowsTheRowCount) {
    controls().Edit2->setText(u"0"_qs);
    click(*controls().Button4);
    EXPECT_EQ(failureReports(), 0);
    EXPECT_EQ(MatrixRows, 6);
    EXPECT_EQ(grid().RowCount(), 7);
    // The one column left is the former header column, as a grid keeps at least one.
    EXPECT_EQ(grid().ColCount(), 1);
}

// Growing would need 256 rows, one past the largest count. The refusal comes before Edit1, the
// grid or a cell is touched.
TEST_F(Task2, TheLargestRowCountCannotGrowAndNothingChanges) {
    controls().Edit1->setText(u"255"_qs);
    click(*controls().Button1);
    const Rows before = matrix(255, 4);
    click(*controls().Button4);
    EXPECT_EQ(failureReports(), 1);
    EXPECT_EQ(MatrixRows, 255);
    EXPECT_EQ(controls().Edit1->text(), u"255");
    EXPECT_EQ(grid().RowCount(), 256);
    EXPECT_EQ(matrix(255, 4), before);
}

TEST_F(Task2, ASumBeyondThirtyTwoBitsIsReportedNotWrapped) {
    setMatrix(startMatrix);
    // With k = 3 the sum for column 2 is 2147483647 + 1, one more than a 32-bit integer holds.
    grid().setCells(2, 1, u"2147483647"_qs);
    grid().setCells(2, 2, u"1"_qs);
    grid().setCells(1, 6, u"left over"_qs); // a text from an earlier, larger matrix
    click(*controls().Button4);
    EXPECT_EQ(failureReports(), 1);
    EXPECT_EQ(MatrixRows, 6); // grown before the library was called
    EXPECT_EQ(controls().Edit1->text(), u"6");
    EXPECT_EQ(grid().RowCount(), 7);
    EXPECT_EQ(matrix(1, 2)[0][1], u"2147483647"); // nothing written back
    // Row 6 now belongs to the matrix, so a write-back would have replaced this text.
    EXPECT_EQ(grid().Cells(1, 6), u"left over");
}

TEST_F(Task2, AnInvalidColumnCountIsReportedOnceAndTheRunCompletes) {
    setMatrix(startMatrix);
    controls().Edit2->setText(u"x"_qs);
    EXPECT_EQ(failureReports(), 1);
    // Setting Edit1 to 6 starts a resize that fails on the x. The run goes on all the same, and
    // the new row count and the grid row are there at its end.
    click(*controls().Button4);
    EXPECT_EQ(failureReports(), 2); // from the nested change of Edit1 only
    EXPECT_EQ(MatrixRows, 6);
    EXPECT_EQ(MatrixCols, 4);
    EXPECT_EQ(grid().RowCount(), 7);
    EXPECT_EQ(matrix(6, 4)[2], numbers({{11, 22, 33, 44}})[0]);
}

// Here the nested resize finds an empty edit and does nothing, silently, so the run has to grow
// the count and the grid without it.
TEST_F(Task2, AnEmptyColumnCountLeavesTheOldOne) {
    setMatrix(startMatrix);
    controls().Edit2->setText(QString());
    click(*controls().Button4);
    EXPECT_EQ(failureReports(), 0);
    EXPECT_EQ(MatrixCols, 4);
    EXPECT_EQ(MatrixRows, 6);
    EXPECT_EQ(matrix(6, 4)[2], numbers({{11, 22, 33, 44}})[0]);
}

TEST_F(Task2, AColumnCountTakenUpInsideTheRunWidensTheMatrix) {
    setMatrix(startMatrix);
    // Edit1 has to be emptied first, or the 6 for the columns would be taken up at once.
    controls().Edit1->setText(QString());
    controls().Edit2->setText(u"6"_qs); // not taken up: Edit1 is empty
    ASSERT_EQ(MatrixCols, 4);
    // Column 5 is outside the 4 columns read at the start, so this text is not reported. By the
    // write-back the matrix has 6 columns, and the text is replaced with 0.
    grid().setCells(5, 1, u"not read"_qs);
    click(*controls().Button4);
    EXPECT_EQ(failureReports(), 0);
    EXPECT_EQ(MatrixCols, 6);
    EXPECT_EQ(grid().ColCount(), 7);
    const Rows result = matrix(6, 6);
    EXPECT_EQ(result[0], numbers({{1, 2, 3, 4, 0, 0}})[0]);
    EXPECT_EQ(result[2], numbers({{11, 22, 33, 44, 0, 0}})[0]);
    EXPECT_EQ(result[5], numbers({{7, 0, 0, 7, 0, 0}})[0]);
}

// The run assigns 6 to an edit that already shows 6, which starts no resize. The new row must
// therefore not depend on that change.
TEST_F(Task2, AnEditAlreadyHoldingTheNewCountStillGetsTheNewRow) {
    setMatrix(startMatrix);
    controls().Edit2->setText(QString());
    controls().Edit1->setText(u"6"_qs); // not taken up: Edit2 is empty
    ASSERT_EQ(MatrixRows, 5);
    click(*controls().Button4);
    EXPECT_EQ(failureReports(), 0);
    EXPECT_EQ(MatrixRows, 6);
    EXPECT_EQ(grid().RowCount(), 7);
    EXPECT_EQ(matrix(6, 4)[2], numbers({{11, 22, 33, 44}})[0]);
}

TEST_F(Task2, Task1AfterTask2ReadsTheRowOfSums) {
    setMatrix(startMatrix);
    // The sums of rows 1 to 3 go in as row 4. In column 1 that is 1 + 10 + 5 = 16, which Task 1
    // then counts as even along with the 10.
    controls().Edit3->setText(u"4"_qs);
    click(*controls().Button4);
    click(*controls().Button2);
    EXPECT_EQ(controls().Label8->text(), u"2"); // column 1: 1 10 5 16 -1 7
}

} // namespace
