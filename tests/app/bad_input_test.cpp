// What the window makes of each kind of text a person can give it: any spelling of an integer
// is taken whole, anything else (look-alike digits, signs and spaces included) is reported and
// changes nothing; column sums are taken up to the very ends of the 32-bit range.

#include "random_action_reference.h"
#include "toolkit/strtoint.h"
#include "windowfixture.h"

#include <limits>
#include <optional>

namespace {

constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();

QString textOf(const char16_t* text) {
    return QString::fromUtf16(text);
}

// A text and what it gives: a value, or none when the window reports it.
struct TextCase {
    const char16_t* text;
    std::optional<std::int32_t> value;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the text itself for a
// failing case, not the struct's raw bytes.
void PrintTo(const TextCase& textCase, std::ostream* out) {
    PrintTo(textOf(textCase.text), out);
}

class CountText : public WindowFixture, public ::testing::WithParamInterface<TextCase> {};

// Nothing is clicked here: setting the edit's text alone must change the count and resize the
// grid, or add one failure report. The same text is tried on the row edit and then on the column
// edit.
TEST_P(CountText, EitherEditTakesItWholeOrReportsIt) {
    const QString text = textOf(GetParam().text);
    for (TEdit* edit : {controls().Edit1, controls().Edit2}) {
        const bool rows = edit == controls().Edit1;
        const QString before = edit->text();
        // Reports add up over the loop, so each edit is measured from its own start; a text
        // refused by Edit1 must not count against Edit2.
        const int reportsBefore = failureReports();
        edit->setText(text);
        const std::uint8_t count = rows ? MatrixRows : MatrixCols;
        const int gridCount = rows ? grid().RowCount() : grid().ColCount();
        if (GetParam().value) {
            EXPECT_EQ(failureReports(), reportsBefore);
            EXPECT_EQ(count, *GetParam().value);
            // The grid has a fixed header row and column besides the matrix, so 255 rows make 256
            // grid rows and zero rows leave 1.
            EXPECT_EQ(gridCount, *GetParam().value + 1);
        } else {
            EXPECT_EQ(failureReports(), reportsBefore + 1);
            EXPECT_EQ(count, rows ? 5 : 4);
            EXPECT_EQ(gridCount, rows ? 6 : 5);
        }
        // Puts the old size back so that the column edit is tried on the same 5 by 4 matrix as the
        // row edit.
        edit->setText(before);
    }
}

// Leading spaces pass but a leading tab does not, and a sign goes before the hex prefix, as in
// -$0. A count has a narrower range than the integers: 2147483647 fits 32 bits and is still
// refused, while 0XfF, 255, is the largest accepted here.
INSTANTIATE_TEST_SUITE_P(
    Texts, CountText,
    ::testing::Values(TextCase{u"+5", 5}, TextCase{u"-0", 0}, TextCase{u"  007", 7},
                      TextCase{u"0x0A", 10}, TextCase{u"X1f", 31}, TextCase{u"-$0", 0},
                      TextCase{u"0XfF", 255}, TextCase{u"\t5", {}}, TextCase{u"\uff15", {}},
                      TextCase{u"\u0665", {}}, TextCase{u"\u00a05", {}}, TextCase{u"\u22125", {}},
                      TextCase{u"5\n", {}}, TextCase{u"+-5", {}}, TextCase{u"0x", {}},
                      TextCase{u"$", {}}, TextCase{u"$FFFFFFFF", {}}, TextCase{u"2147483647", {}},
                      TextCase{u"-2147483648", {}}, TextCase{u"99999999999999999999", {}},
                      TextCase{u"пять", {}}));

// k for a matrix of one column, 1 2 4, that Task 2 grows to four rows: the column it
// leaves, or none when k is reported.
struct RowNumberCase {
    const char16_t* k;
    std::optional<IntRows> result;
};

void PrintTo(const RowNumberCase& rowNumberCase, std::ostream* out) {
    PrintTo(textOf(rowNumberCase.k), out);
}

class RowNumberText : public WindowFixture, public ::testing::WithParamInterface<RowNumberCase> {
protected:
    void SetUp() override {
        controls().Edit1->setText(u"3"_qs);
        controls().Edit2->setText(u"1"_qs);
        setMatrix(textsOf(column));
    }

    const IntRows column = {{1}, {2}, {4}};
};

TEST_P(RowNumberText, PlacesTheSumsOrIsReportedBeforeAnythingChanges) {
    controls().Edit3->setText(textOf(GetParam().k));
    click(*controls().Button4);
    if (const std::optional<IntRows>& result = GetParam().result) {
        EXPECT_EQ(failureReports(), 0);
        EXPECT_EQ(matrix(4, 1), textsOf(*result));
    } else {
        EXPECT_EQ(failureReports(), 1);
        // k is checked before the matrix grows: a refused one leaves three rows, unlike an
        // overflowing sum, which is found after the fourth row is added.
        EXPECT_EQ(MatrixRows, 3);
        EXPECT_EQ(matrix(3, 1), textsOf(column));
    }
}

// Row k receives the sum of the rows above it, and the rows from k on move down: k = 3 puts 1 + 2
// = 3 between 2 and 4. With k = 0 nothing lies above, so the new row is zero and comes first.
const IntRows zerosOnTop = {{0}, {1}, {2}, {4}};
// An accepted k past the third row puts 1 + 2 + 4 = 7 at the end, so 4, 5 and 255 give the same
// column.
const IntRows appended = {{1}, {2}, {4}, {7}};

INSTANTIATE_TEST_SUITE_P(Texts, RowNumberText,
                         ::testing::Values(RowNumberCase{u"-0", zerosOnTop},
                                           RowNumberCase{u"+2", IntRows{{1}, {1}, {2}, {4}}},
                                           RowNumberCase{u" 3", IntRows{{1}, {2}, {3}, {4}}},
                                           RowNumberCase{u"0x04", appended},
                                           RowNumberCase{u"5", appended},
                                           RowNumberCase{u"$FF", appended},
                                           RowNumberCase{u"\u0663", {}},
                                           RowNumberCase{u"\uff13", {}}, RowNumberCase{u"\t3", {}},
                                           RowNumberCase{u"3.0", {}}, RowNumberCase{u"-$1", {}},
                                           RowNumberCase{u"$100", {}}));

// Cell (1, 1) of the column 1 2 4: Task 1 counts its even values, Task 2 appends their sum
// (k beyond the last row); both refuse a cell that is not an integer.
class CellText : public WindowFixture, public ::testing::WithParamInterface<TextCase> {
protected:
    void SetUp() override {
        controls().Edit1->setText(u"3"_qs);
        controls().Edit2->setText(u"1"_qs);
        controls().Edit3->setText(u"255"_qs);
        setMatrix({{textOf(GetParam().text)}, {u"2"_qs}, {u"4"_qs}});
    }
};

TEST_P(CellText, IsReadAsItsValueOrReported) {
    const std::optional<std::int32_t> value = GetParam().value;
    click(*controls().Button2);
    // The cells 2 and 4 are even already, so a readable cell gives 3 when even and 2 when odd. A
    // refused one leaves the label's starting dots.
    EXPECT_EQ(controls().Label8->text(),
              value ? QString::number(2 + (*value % 2 == 0)) : u"..."_qs);
    click(*controls().Button4);
    if (value) {
        EXPECT_EQ(failureReports(), 0);
        // Adding 6 stays within 32 bits for each value listed below, -2147483648 included; a case
        // near the largest value would overflow in the test itself.
        EXPECT_EQ(matrix(4, 1), textsOf({{*value}, {2}, {4}, {*value + 6}}));
    } else {
        EXPECT_EQ(failureReports(), 2);
        EXPECT_EQ(MatrixRows, 3);
        EXPECT_EQ(grid().Cells(1, 1), textOf(GetParam().text));
    }
}

// A cell may use the full 32-bit range, so -2147483648, refused as a count, is accepted here,
// while 2147483648 is one too many. Trailing and inner spaces are refused, unlike leading ones.
INSTANTIATE_TEST_SUITE_P(Texts, CellText,
                         ::testing::Values(TextCase{u" 12", 12}, TextCase{u"+7", 7},
                                           TextCase{u"$1F", 31}, TextCase{u"-0x10", -16},
                                           TextCase{u"X0", 0}, TextCase{u"00042", 42},
                                           TextCase{u"-2147483648", int32Min}, TextCase{u"", {}},
                                           TextCase{u" ", {}}, TextCase{u"12 ", {}},
                                           TextCase{u"1 2", {}}, TextCase{u"0x", {}},
                                           TextCase{u"\u0663", {}}, TextCase{u"2147483648", {}},
                                           TextCase{u"$100000000", {}}));

struct SumCase {
    const char* name;
    IntRows rows; // three rows of two columns
    const char16_t* k;
    bool overflows;
};

void PrintTo(const SumCase& sumCase, std::ostream* out) {
    *out << sumCase.name;
}

class ColumnSum : public WindowFixture, public ::testing::WithParamInterface<SumCase> {};

TEST_P(ColumnSum, ReachesTheEndsOfTheRangeAndIsReportedBeyondThem) {
    controls().Edit1->setText(u"3"_qs);
    controls().Edit2->setText(u"2"_qs);
    controls().Edit3->setText(textOf(GetParam().k));
    const Rows before = textsOf(GetParam().rows);
    setMatrix(before);
    click(*controls().Button4);
    EXPECT_EQ(MatrixRows, 4); // grown before the sums are taken
    if (GetParam().overflows) {
        EXPECT_EQ(failureReports(), 1);
        EXPECT_EQ(matrix(3, 2), before);
    } else {
        EXPECT_EQ(failureReports(), 0);
        // The expected matrix comes from the reference functions: grown to four rows first, then
        // summed. An empty result stops the test before it is read.
        const std::optional<IntRows> expected =
            withColumnSums(resized(GetParam().rows, 4, 2),
                           static_cast<std::uint32_t>(StrToInt(textOf(GetParam().k))));
        ASSERT_TRUE(expected);
        EXPECT_EQ(matrix(4, 2), textsOf(*expected));
    }
}

// With k = 4 all three rows are summed: (largest - 1) + 1 + 0 just fits, largest + 1 does not.
// With k = 2 only row 1 is summed, so equally large rows below it must not cause an overflow.
INSTANTIATE_TEST_SUITE_P(
    Sums, ColumnSum,
    ::testing::Values(
        SumCase{"ExactlyTheLargest", {{int32Max - 1, 0}, {1, 0}, {0, 0}}, u"4", false},
        SumCase{"OneAboveTheLargest", {{int32Max, 0}, {1, 0}, {0, 0}}, u"4", true},
        SumCase{"ExactlyTheSmallest", {{int32Min + 1, 0}, {-1, 0}, {0, 0}}, u"4", false},
        SumCase{"OneBelowTheSmallest", {{int32Min, 0}, {-1, 0}, {0, 0}}, u"4", true},
        SumCase{"OnlyInTheLastColumn", {{0, int32Max}, {0, int32Max}, {0, 0}}, u"4", true},
        SumCase{"LargeRowsFromKOnAreNotAdded",
                {{int32Max, int32Min}, {int32Max, int32Min}, {int32Max, int32Min}},
                u"2",
                false},
        SumCase{"KOfOneAddsNothing",
                {{int32Max, int32Min}, {int32Max, int32Min}, {1, -1}},
                u"1",
                false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
