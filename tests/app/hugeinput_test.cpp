/*
 * Puts texts of 32,767 up to 50 million characters into the window's edits and grid cells and
 * checks that they are kept whole. Apart from one tab-separated line, a long text is padding with
 * a significant digit at its end, so a cut would change or destroy its value. The fixtures build
 * on HugeInput, whose paste goes through the clipboard and Ctrl+V. Where a test then clicks a
 * task's button, the result shows that the last digit was read.
 */
#include "namedcase.h"
#include "shownwindow.h"
#include "windowfixture.h"

#include <QClipboard>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Texts longer than Qt's default limit of an edit, 32,767 characters, and around it.
struct LongText : NamedCase {
    qsizetype length;
    char16_t padding; // before the value's last digit
};

// The result has text.length characters only while value is one digit: length 32'768 and value 7
// give 32,767 padding characters and a 7. Cut at its end, a text of zeros would read as 0 and one
// of spaces would have no digit at all.
QString spelled(const LongText& text, int value) {
    return QString(text.length - 1, QChar(text.padding)) + QString::number(value);
}

const LongText longTexts[] = {
    {{"Zeros32767"}, 32'767, u'0'},      {{"Zeros32768"}, 32'768, u'0'},
    {{"Zeros100000"}, 100'000, u'0'},    {{"Spaces32767"}, 32'767, u' '},
    {{"Spaces32768"}, 32'768, u' '},     {{"Spaces100000"}, 100'000, u' '},
    {{"Zeros5000000"}, 5'000'000, u'0'}, {{"Spaces5000000"}, 5'000'000, u' '},
};

const auto longTextName = [](const auto& info) {
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
};

class HugeInput : public WindowFixture {
public:
    // Leaves the text on the clipboard, which the whole process shares, so a later paste has to
    // set its own.
    void paste(QWidget& target, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        target.setFocus();
        QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
    }
};

// How a text reaches an edit: pasted over its whole text, set by code, or pasted and then
// edited by a key; and the whole text it leaves there.
struct Entry : NamedCase {
    std::function<void(HugeInput&, TEdit&, const QString&)> enter;
    // Entries that leave the text as it was given keep this default.
    std::function<QString(const QString&)> entered = [](const QString& text) { return text; };
};

void pasteOver(HugeInput& test, TEdit& edit, const QString& text) {
    // The edit takes the focus before selectAll, so that the setFocus in paste finds it focused
    // already and the selection stands until Ctrl+V replaces it.
    edit.setFocus();
    edit.selectAll();
    test.paste(edit, text);
}

const Entry entries[] = {
    {{"Pasted"}, pasteOver},
    {{"SetByCode"}, [](HugeInput&, TEdit& edit, const QString& text) { edit.setText(text); }},
    // Every padding character is the same, so deleting the first one shown leaves one fewer.
    {{"PastedThenOnePaddingDeleted"},
     [](HugeInput& test, TEdit& edit, const QString& text) {
         pasteOver(test, edit, text);
         QTest::keyClick(&edit, Qt::Key_Home);
         QTest::keyClick(&edit, Qt::Key_Delete);
     },
     [](const QString& text) { return text.sliced(1); }},
};

// The edit's whole text is the one entered, and what it lays out stays bounded.
void expectEntered(TEdit& edit, const QString& expected) {
    // Compared inside EXPECT_TRUE with the sizes as the message, because EXPECT_EQ would print
    // both texts on a failure, up to 5 million characters each.
    EXPECT_TRUE(edit.text() == expected)
        << "a text of " << edit.text().size() << " characters, not " << expected.size();
    EXPECT_LE(shownWindow(edit).size(), WindowedLineEdit::longestWindow);
}

// Pairs 8 texts with 3 entries, 24 cases in all.
class LongCount : public HugeInput,
                  public ::testing::WithParamInterface<std::tuple<LongText, Entry>> {};

TEST_P(LongCount, InEitherEditIsTakenWhole) {
    const auto& [longText, entry] = GetParam();
    const QString text = spelled(longText, 7);

    entry.enter(*this, *controls().Edit1, text);
    expectEntered(*controls().Edit1, entry.entered(text));
    // Deleting one padding character still leaves the value 7, so the counts are the same for the
    // three entries. The grid has a header row and column besides the matrix, hence 8.
    EXPECT_EQ(MatrixRows, 7);
    EXPECT_EQ(grid().RowCount(), 8);

    entry.enter(*this, *controls().Edit2, text);
    expectEntered(*controls().Edit2, entry.entered(text));
    EXPECT_EQ(MatrixCols, 7);
    EXPECT_EQ(grid().ColCount(), 8);
    EXPECT_EQ(grid().FixedRows(), 1);
    EXPECT_EQ(failureReports(), 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, LongCount,
                         ::testing::Combine(::testing::ValuesIn(longTexts),
                                            ::testing::ValuesIn(entries)),
                         longTextName);

class LongRowNumber : public HugeInput,
                      public ::testing::WithParamInterface<std::tuple<LongText, Entry>> {};

TEST_P(LongRowNumber, IsTakenWholeByTask2) {
    const auto& [longText, entry] = GetParam();
    controls().Edit2->setText(u"2"_qs);
    setMatrix({{u"11"_qs, u"12"_qs},
               {u"21"_qs, u"22"_qs},
               {u"31"_qs, u"32"_qs},
               {u"41"_qs, u"42"_qs},
               {u"51"_qs, u"52"_qs}});
    const QString text = spelled(longText, 3);

    entry.enter(*this, *controls().Edit3, text);
    click(*controls().Button4);

    expectEntered(*controls().Edit3, entry.entered(text));
    EXPECT_EQ(failureReports(), 0);
    // With row number 3, the sum of rows 1 and 2, 11 + 21 = 32, goes in as row 3 and the old rows
    // 3 to 5 move down. Just the first column is read back.
    EXPECT_EQ(matrix(6, 1),
              (Rows{{u"11"_qs}, {u"21"_qs}, {u"32"_qs}, {u"31"_qs}, {u"41"_qs}, {u"51"_qs}}));
}

INSTANTIATE_TEST_SUITE_P(Texts, LongRowNumber,
                         ::testing::Combine(::testing::ValuesIn(longTexts),
                                            ::testing::ValuesIn(entries)),
                         longTextName);

class LongCellText : public HugeInput, public ::testing::WithParamInterface<LongText> {};

TEST_P(LongCellText, PastedAndEditedUnchangedIsReadWhole) {
    const QString text = spelled(GetParam(), 7);
    // Model index (0, 0) is Cells(1, 1), as the model's indexes start after the header row and
    // column.
    grid().setCurrentIndex(grid().model()->index(0, 0));
    paste(grid(), text);
    ASSERT_EQ(grid().Cells(1, 1), text);

    QTest::keyClick(&grid(), Qt::Key_F2);
    // The editor that F2 opens takes the focus; if the grid still has it, no editor opened.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, &grid());
    QTest::keyClick(editor, Qt::Key_Return);

    EXPECT_EQ(grid().Cells(1, 1), text);
    // The empty first row leaves Cells(1, 1) as it is. The column is then 7, 2, 4, 6, 9 with three
    // even values; a text cut down to zeros would count as a fourth.
    setMatrix({{}, {u"2"_qs}, {u"4"_qs}, {u"6"_qs}, {u"9"_qs}});
    click(*controls().Button2);
    EXPECT_EQ(failureReports(), 0);
    EXPECT_EQ(form().findChild<QLabel*>(u"Label8"_qs)->text(), u"3"); // 7 is odd
}

INSTANTIATE_TEST_SUITE_P(Texts, LongCellText, ::testing::ValuesIn(longTexts), caseName);

// A cell edited in place: the keys pressed in the editor F2 opens, and how each leaves the text,
// which is the value 8 after its leading zeros.
struct CellEdit : NamedCase {
    std::vector<QKeyCombination> keys;
    std::function<QString(const QString&)> expected;
};

const auto unchanged = [](const QString& text) { return text; };

// The editor opens with its text selected. End drops that selection, so Backspace takes just the
// last digit and Ctrl+A has to select anew, while the 5 typed without End replaces the whole text.
const CellEdit cellEdits[] = {
    {{"EnterUnchanged"}, {Qt::Key_Return}, unchanged},
    {{"LastDigitRetyped"},
     {Qt::Key_End, Qt::Key_Backspace, Qt::Key_9, Qt::Key_Return},
     [](const QString& text) { return text.chopped(1) + u'9'; }},
    {{"TypedOverTheTextTheEditorOpensSelected"},
     {Qt::Key_5, Qt::Key_Return},
     [](const QString&) { return u"5"_qs; }},
    {{"SelectAllRetyped"},
     {Qt::Key_End, Qt::ControlModifier | Qt::Key_A, Qt::Key_7, Qt::Key_Return},
     [](const QString&) { return u"7"_qs; }},
    {{"EscAfterAnEdit"}, {Qt::Key_End, Qt::Key_Backspace, Qt::Key_Escape}, unchanged},
};

class HugeCellEdit : public HugeInput,
                     public ::testing::WithParamInterface<std::tuple<qsizetype, CellEdit>> {};

TEST_P(HugeCellEdit, GivesTheTextSeenAndTheRestKeptAndTheTaskReadsIt) {
    const auto& [length, cellEdit] = GetParam();
    const QString text = QString(length - 1, u'0') + u'8';
    grid().setCells(1, 1, text);
    grid().setCurrentIndex(grid().model()->index(0, 0));
    grid().setFocus();

    QTest::keyClick(&grid(), Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, &grid());
    for (const QKeyCombination key : cellEdit.keys)
        QTest::keyClick(editor, key.key(), key.keyboardModifiers());
    // Runs what the last key queued, such as the closing of the editor, before the focus and the
    // cell are checked.
    QCoreApplication::processEvents();

    EXPECT_EQ(QApplication::focusWidget(), &grid());
    const QString expected = cellEdit.expected(text);
    EXPECT_TRUE(grid().Cells(1, 1) == expected)
        << "a text of " << grid().Cells(1, 1).size() << " characters, not " << expected.size();
    setMatrix({{}, {u"2"_qs}, {u"4"_qs}, {u"6"_qs}, {u"9"_qs}});
    click(*controls().Button2);
    EXPECT_EQ(failureReports(), 0);
    // The other cells give three even values, 2, 4 and 6; the edited cell adds a fourth when it
    // ends in 8, but not in 9, 5 or 7.
    const bool even = expected.back().digitValue() % 2 == 0;
    EXPECT_EQ(form().findChild<QLabel*>(u"Label8"_qs)->text(), even ? u"4" : u"3");
}

INSTANTIATE_TEST_SUITE_P(Texts, HugeCellEdit,
                         ::testing::Combine(::testing::Values(100'000, 1'000'000, 50'000'000),
                                            ::testing::ValuesIn(cellEdits)),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param)) +
                                    std::get<1>(info.param).name;
                         });

class HugePasteInTheEditor : public HugeInput, public ::testing::WithParamInterface<qsizetype> {};

TEST_P(HugePasteInTheEditor, ThenKeysAndEnterLeaveTheWholeTextInTheCell) {
    const QString pasted = QString(GetParam() - 1, u'0') + u'8';
    grid().setCells(1, 1, u"5"_qs);
    grid().setCurrentIndex(grid().model()->index(0, 0));
    grid().setFocus();

    QTest::keyClick(&grid(), Qt::Key_F2);
    // The cast gives null when the focus is still on the grid, so the assertion also covers an
    // editor that did not open.
    auto* editor = qobject_cast<WindowedLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // Drops the selection the editor opens with, so the paste goes after the 5 instead of over it.
    QTest::keyClick(editor, Qt::Key_End);
    paste(*editor, pasted);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_9);
    EXPECT_LE(shownWindow(*editor).size(), WindowedLineEdit::longestWindow);
    QTest::keyClick(editor, Qt::Key_Return);

    // Backspace takes the pasted 8 and the 9 takes its place: 5, the zeros, then 9, one character
    // longer than pasted.
    const QString expected = u'5' + pasted.chopped(1) + u'9';
    EXPECT_TRUE(grid().Cells(1, 1) == expected)
        << "a text of " << grid().Cells(1, 1).size() << " characters, not " << expected.size();
}

INSTANTIATE_TEST_SUITE_P(Lengths, HugePasteInTheEditor, ::testing::Values(100'000, 5'000'000));

TEST_F(HugeInput, AFiftyMegabyteLinePastedFillsOneRowOfTheLargestMatrix) {
    controls().Edit1->setText(u"255"_qs);
    controls().Edit2->setText(u"255"_qs);
    grid().setCurrentIndex(grid().model()->index(0, 0));
    // 25,000,000 pairs of a digit and a tab make one line of 50 million characters, far more
    // fields than 255 columns can take.
    paste(grid(), u"1\t"_qs.repeated(25'000'000));
    QGuiApplication::clipboard()->clear();
    QCoreApplication::processEvents();

    for (int col = 1; col <= 255; ++col)
        ASSERT_EQ(grid().Cells(col, 1), u"1") << col;
    // Column 256 lies past the last one, and the empty row 2 below shows that the surplus fields
    // did not wrap.
    EXPECT_EQ(grid().Cells(256, 1), QString());
    EXPECT_EQ(grid().Cells(1, 2), QString());
    EXPECT_EQ(grid().Cells(0, 1), u"1");
    EXPECT_EQ(grid().Cells(1, 0), u"1");
    EXPECT_EQ(grid().Cells(255, 0), u"255");
}

TEST_F(HugeInput, AMegabyteCellIsKeptWholeShownAndReadByBothTasks) {
    const QString zeros(1'000'000, u'0');
    controls().Edit2->setText(u"2"_qs);
    setMatrix({{zeros + u"8"_qs, u"1"_qs},
               {u"2"_qs, zeros + u"3"_qs},
               {u"4"_qs, u"5"_qs},
               {u"6"_qs, u"7"_qs},
               {u"9"_qs, u"0"_qs}});
    // Draws at once, while two of the cells hold a million zeros each.
    grid().repaint();

    click(*controls().Button2);
    // Column 1 reads 8, 2, 4, 6, 9: four even values.
    EXPECT_EQ(form().findChild<QLabel*>(u"Label8"_qs)->text(), u"4");
    EXPECT_EQ(grid().Cells(2, 2), zeros + u"3"_qs);
    grid().repaint();

    click(*controls().Button4);
    EXPECT_EQ(failureReports(), 0);
    // The sums 8 + 2 = 10 and 1 + 3 = 4 go in as row 3. The cells come back written from integers,
    // without their leading zeros.
    EXPECT_EQ(matrix(6, 2), (Rows{{u"8"_qs, u"1"_qs},
                                  {u"2"_qs, u"3"_qs},
                                  {u"10"_qs, u"4"_qs},
                                  {u"4"_qs, u"5"_qs},
                                  {u"6"_qs, u"7"_qs},
                                  {u"9"_qs, u"0"_qs}}));
}

} // namespace
