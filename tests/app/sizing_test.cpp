/*
 * Changes the texts of the two count edits and checks the matrix counts and the grid that follow.
 * The window starts with 5 rows and 4 columns, and the grid has one more of both for its headers,
 * so 6 by 5. A change of either edit reads both, so a refused or empty text in one also holds back
 * the other.
 */
#include "windowfixture.h"

namespace {

using Sizing = WindowFixture;

TEST_F(Sizing, EveryKeystrokeResizesTheGrid) {
    type(*controls().Edit1, u"1"_qs);
    EXPECT_EQ(MatrixRows, 1);
    EXPECT_EQ(grid().RowCount(), 2);
    // The key is added to the 1 already there, so the counts go 1, then 12, with no Enter in
    // between.
    QTest::keyClick(controls().Edit1, Qt::Key_2);
    EXPECT_EQ(MatrixRows, 12);
    EXPECT_EQ(grid().RowCount(), 13);
    EXPECT_EQ(headerColumn().last(), u"12");

    type(*controls().Edit2, u"7"_qs);
    EXPECT_EQ(MatrixCols, 7);
    EXPECT_EQ(grid().ColCount(), 8);
    EXPECT_EQ(headerRow().last(), u"7");
    EXPECT_EQ(failureReports(), 0);
}

TEST_F(Sizing, AnEmptyEditLeavesEverythingAndReportsNothing) {
    for (TEdit* edit : {controls().Edit1, controls().Edit2}) {
        type(*edit, QString());
        EXPECT_EQ(MatrixRows, 5);
        EXPECT_EQ(MatrixCols, 4);
        EXPECT_EQ(grid().RowCount(), 6);
        EXPECT_EQ(grid().ColCount(), 5);
        // Puts the starting count back, as an edit left empty would keep the other one from being
        // taken up in the next pass.
        type(*edit, edit == controls().Edit1 ? u"5"_qs : u"4"_qs);
    }
    EXPECT_EQ(failureReports(), 0);
}

TEST_F(Sizing, LeadingSpacesAreAllowed) {
    controls().Edit1->setText(u" 7"_qs);
    EXPECT_EQ(MatrixRows, 7);
    EXPECT_EQ(grid().RowCount(), 8);
}

// Texts that do not give a count from 0 to 255: reported, and neither count nor the grid
// changes; the edit keeps the text.
class RefusedCount : public WindowFixture, public ::testing::WithParamInterface<const char16_t*> {};

TEST_P(RefusedCount, InEitherEditChangesNothing) {
    for (TEdit* edit : {controls().Edit1, controls().Edit2}) {
        const QString before = edit->text();
        const int reportsBefore = failureReports();
        edit->setText(QString::fromUtf16(GetParam()));
        EXPECT_EQ(failureReports(), reportsBefore + 1);
        EXPECT_EQ(edit->text(), QString::fromUtf16(GetParam()));
        EXPECT_EQ(MatrixRows, 5);
        EXPECT_EQ(MatrixCols, 4);
        EXPECT_EQ(grid().RowCount(), 6);
        EXPECT_EQ(grid().ColCount(), 5);
        // Without this the second pass would be refused because of the first edit's text, not its
        // own.
        edit->setText(before);
    }
}

// 256 is the first number past the range. A space is refused after the digits, though one before
// them is allowed.
INSTANTIATE_TEST_SUITE_P(Texts, RefusedCount,
                         ::testing::Values(u"7 ", u"x", u"1.5", u"300", u"256", u"-1", u"$1FF",
                                           u"2147483648", u"-"));

TEST_F(Sizing, TheLargestCountIsTaken) {
    controls().Edit1->setText(u"$FF"_qs);
    controls().Edit2->setText(u"255"_qs);
    EXPECT_EQ(MatrixRows, 255);
    EXPECT_EQ(MatrixCols, 255);
    EXPECT_EQ(grid().RowCount(), 256);
    EXPECT_EQ(grid().ColCount(), 256);
}

// The first report is for x itself. The second comes from Edit1, whose 7 is valid but is read
// together with the x still in Edit2.
TEST_F(Sizing, ACountIsTakenOnlyWithTheOtherOne) {
    controls().Edit2->setText(u"x"_qs);
    controls().Edit1->setText(u"7"_qs);
    EXPECT_EQ(failureReports(), 2);
    EXPECT_EQ(MatrixRows, 5); // not stored ahead of a column count that failed
    EXPECT_EQ(MatrixCols, 4);
    EXPECT_EQ(grid().RowCount(), 6);

    // The change of Edit2 also takes up the 7 that has waited in Edit1.
    controls().Edit2->setText(u"3"_qs);
    EXPECT_EQ(MatrixRows, 7);
    EXPECT_EQ(MatrixCols, 3);
    EXPECT_EQ(grid().RowCount(), 8);
}

TEST_F(Sizing, ZeroRowsTurnsTheHeaderRowIntoAnOrdinaryRowForGood) {
    controls().Edit1->setText(u"0"_qs);
    EXPECT_EQ(MatrixRows, 0);
    EXPECT_EQ(grid().RowCount(), 1);
    EXPECT_EQ(grid().FixedRows(), 0);
    EXPECT_EQ(headerRow(), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs})); // numbers stay

    controls().Edit1->setText(u"5"_qs);
    EXPECT_EQ(grid().RowCount(), 6);
    // Growing back does not bring the fixed row back.
    EXPECT_EQ(grid().FixedRows(), 0);
    // Row 0 is now a model row the user can edit.
    const QModelIndex headerCell = grid().model()->index(0, 0);
    EXPECT_TRUE(grid().model()->flags(headerCell) & Qt::ItemIsEditable);
    EXPECT_EQ(headerCell.data().toString(), u"1");
}

TEST_F(Sizing, ZeroColumnsTurnsTheHeaderColumnIntoAnOrdinaryColumnForGood) {
    controls().Edit2->setText(u"0"_qs);
    EXPECT_EQ(grid().ColCount(), 1);
    EXPECT_EQ(grid().FixedCols(), 0);
    controls().Edit2->setText(u"4"_qs);
    EXPECT_EQ(grid().ColCount(), 5);
    EXPECT_EQ(grid().FixedCols(), 0);
    EXPECT_EQ(grid().FixedRows(), 1);
}

TEST_F(Sizing, ShrinkingAndGrowingBackShowsTheOldTexts) {
    // Rows 3 to 5 leave the grid at a count of 2, but their texts are kept.
    setMatrix({{u"11"_qs}, {u"21"_qs}, {u"31"_qs}, {u"41"_qs}, {u"51"_qs}});
    controls().Edit1->setText(u"2"_qs);
    EXPECT_EQ(grid().RowCount(), 3);
    controls().Edit1->setText(u"5"_qs);
    EXPECT_EQ(matrix(5, 1), (Rows{{u"11"_qs}, {u"21"_qs}, {u"31"_qs}, {u"41"_qs}, {u"51"_qs}}));
}

TEST_F(Sizing, AssigningTheTextAlreadyShownDoesNotResize) {
    // Sets the grid apart from the count on purpose: a resize would make it 6 rows again, so 3
    // shows that an equal text starts none.
    grid().setRowCount(3);
    controls().Edit1->setText(u"5"_qs);
    EXPECT_EQ(grid().RowCount(), 3);
}

} // namespace
