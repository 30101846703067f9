#include "windowfixture.h"

#include "toolkit/strtoint.h"

#include <QSignalSpy>

#include <set>

namespace {

using Fill = WindowFixture;

// Every matrix cell as an integer, checking that each is a value the fill may write.
std::vector<std::int32_t> filledValues(const Rows& rows) {
    std::vector<std::int32_t> values;
    for (const auto& row : rows)
        for (const QString& cell : row) {
            const std::int32_t value = StrToInt(cell);
            EXPECT_GE(value, -50);
            EXPECT_LE(value, 49);
            values.push_back(value);
        }
    return values;
}

TEST_F(Fill, WritesEveryMatrixCellAndNoHeader) {
    setMatrix({{u"typed"_qs}});
    click(*controls().Button1);
    EXPECT_EQ(filledValues(matrix(5, 4)).size(), 20u);
    EXPECT_EQ(grid().Cells(0, 0), u"A[i,j]");
    EXPECT_EQ(headerRow(), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs}));
    EXPECT_EQ(grid().Cells(5, 1), QString()); // beyond the matrix
    EXPECT_EQ(grid().Cells(1, 6), QString());
}

TEST_F(Fill, TwoFillsDiffer) {
    click(*controls().Button1);
    const Rows first = matrix(5, 4);
    click(*controls().Button1);
    EXPECT_NE(matrix(5, 4), first);
}

TEST_F(Fill, WritesNothingForZeroRowsOrColumns) {
    for (TEdit* edit : {controls().Edit1, controls().Edit2}) {
        const QString before = edit->text();
        edit->setText(u"0"_qs);
        click(*controls().Button1);
        edit->setText(before);
        EXPECT_EQ(matrix(5, 4), Rows(5, std::vector<QString>(4)));
    }
}

TEST_F(Fill, FillsTheLargestMatrixOverTheWholeRange) {
    controls().Edit1->setText(u"255"_qs);
    controls().Edit2->setText(u"255"_qs);
    click(*controls().Button1);
    const std::vector<std::int32_t> values = filledValues(matrix(255, 255));
    ASSERT_EQ(values.size(), 255u * 255u);
    const std::set<std::int32_t> distinct(values.begin(), values.end());
    EXPECT_EQ(distinct.size(), 100u); // every value from -50 to 49 appears
}

// A screen reader or a second view hears of the fill as the grid's own view does: at once, and
// as one change, however many cells it wrote.
TEST_F(Fill, IsToldAsOneChangeBeforeTheClickReturns) {
    controls().Edit1->setText(u"255"_qs);
    controls().Edit2->setText(u"255"_qs);
    const QAbstractItemModel* model = grid().model();
    QSignalSpy cellsChanged(model, &QAbstractItemModel::dataChanged);
    click(*controls().Button1);
    ASSERT_EQ(cellsChanged.count(), 1);
    EXPECT_EQ(cellsChanged[0][0].toModelIndex(), model->index(0, 0));
    EXPECT_EQ(cellsChanged[0][1].toModelIndex(), model->index(254, 254));
}

} // namespace
