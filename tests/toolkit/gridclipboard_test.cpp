/*
 * Sends Ctrl+C and Ctrl+V to a shown TStringGrid and compares the clipboard and the cells with
 * what is expected. Cells are read and written by grid column and row, headers included, while
 * selections and the current cell go through the model, whose index (0, 0) is the first ordinary
 * cell. The parameterised suites cover the text format, clipping and the sharing of number
 * strings; the later tests cover the signals a paste emits and an open editor's own clipboard
 * keys. The clipboard is common to the whole process, so the fixture clears it before each test.
 */
#include "namedcase.h"
#include "toolkit/stringgrid.h"
#include "toolkit/strtoint.h"
#include "toolkit/windowedlineedit.h"

#include <QApplication>
#include <QClipboard>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

QClipboard& clipboard() {
    return *QGuiApplication::clipboard();
}

// The grid active and focused, every cell of its first six rows and columns (headers and
// cells beyond the counts too) holding "." or, with `labelled`, "column:row".
class GridClipboardTest : public ::testing::Test {
public:
    // The grid must be in the active window and have the focus, or the keys and the later look at
    // the focused widget would not behave as in use.
    void SetUp() override {
        grid.resize(353, 169);
        grid.show();
        grid.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
        grid.setFocus();
        clipboard().clear();
    }

    // Coordinates are the grid's own: "3:1" stands in column 3, row 1, whatever rows and columns
    // are fixed.
    void fill(bool labelled) {
        for (int row = 0; row < shownSize; ++row)
            for (int col = 0; col < shownSize; ++col)
                grid.setCells(col, row,
                              labelled ? QStringLiteral("%1:%2").arg(col).arg(row) : u"."_qs);
    }

    // Rows 0 to 5 of the grid, their cells joined by '|'.
    QStringList cellRows() const {
        // Reads past the counts too, so a paste that writes outside the grid shows up in the
        // comparison.
        QStringList rows;
        for (int row = 0; row < shownSize; ++row) {
            QStringList cells;
            for (int col = 0; col < shownSize; ++col)
                cells << grid.Cells(col, row);
            rows << cells.join(u'|');
        }
        return rows;
    }

    // Takes the row first, unlike Cells(). With one fixed row and column, model (3, 2) is the cell
    // labelled "3:4"; without the fixed row it would be "3:3".
    QModelIndex modelIndex(int row, int col) const { return grid.model()->index(row, col); }
    void makeCurrent(int row, int col) {
        grid.selectionModel()->setCurrentIndex(modelIndex(row, col),
                                               QItemSelectionModel::ClearAndSelect);
    }
    void select(int top, int left, int bottom, int right) {
        // Moves the current cell without touching the selection, which the next call then replaces
        // with the block.
        grid.selectionModel()->setCurrentIndex(modelIndex(bottom, right),
                                               QItemSelectionModel::NoUpdate);
        grid.selectionModel()->select(
            QItemSelection(modelIndex(top, left), modelIndex(bottom, right)),
            QItemSelectionModel::ClearAndSelect);
    }

    static void press(QWidget* widget, Qt::Key key) {
        QTest::keyClick(widget, key, Qt::ControlModifier);
    }

    // One more than the five rows and columns the grid has, so index 5 lies beyond both counts.
    static constexpr int shownSize = 6;
    TStringGrid grid;
};

// Drops the fixed row or column to an ordinary one, then raises the count to 5 again.
void dropFixedRow(TStringGrid& grid) {
    // The header row does not come back with the count: model row 0 is grid row 0 from here on.
    grid.setRowCount(1);
    grid.setRowCount(5);
}

void dropFixedCol(TStringGrid& grid) {
    grid.setColCount(1);
    grid.setColCount(5);
}

struct CopyCase : NamedCase {
    // May reshape the grid as well as select in it, so it gets the whole fixture.
    std::function<void(GridClipboardTest&)> select;
    const char16_t* text;
};

class GridCopyTest : public GridClipboardTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(GridCopyTest, PutsTheSelectedCellsOnTheClipboardAsTabSeparatedLines) {
    GetParam().select(*this);
    // Filled after the selecting, which may have changed the counts, so the labels go into the
    // grid in its final shape.
    fill(true);
    // An empty cell inside the "Block" case: it has to keep its place, as two tabs in a row
    // between "2:2" and "4:2".
    grid.setCells(3, 2, QString());
    const QStringList before = cellRows();

    press(&grid, Qt::Key_C);

    EXPECT_EQ(clipboard().text(), GetParam().text);
    EXPECT_EQ(cellRows(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, GridCopyTest,
    ::testing::Values(CopyCase{{"Block"},
                               [](GridClipboardTest& test) { test.select(0, 1, 1, 3); },
                               u"2:1\t3:1\t4:1\n2:2\t\t4:2"},
                      CopyCase{{"CurrentCellOnly"},
                               [](GridClipboardTest& test) { test.makeCurrent(3, 2); },
                               u"3:4"},
                      CopyCase{{"NothingSelectedTakesTheCurrentCell"},
                               [](GridClipboardTest& test) {
                                   test.makeCurrent(2, 1);
                                   // The current index survives this, and copying falls back on
                                   // it.
                                   test.grid.clearSelection();
                               },
                               u"2:3"},
                      CopyCase{{"FormerHeaderRow"},
                               [](GridClipboardTest& test) {
                                   dropFixedRow(test.grid);
                                   test.select(0, 0, 1, 1);
                               },
                               u"1:0\t2:0\n1:1\t2:1"}),
    caseName);

struct PasteCase : NamedCase {
    // Null where the grid keeps its fixed row and column.
    std::function<void(TStringGrid&)> shape;
    // The model cell pasted at, (row, column).
    QPoint current;
    const char16_t* text;
    // All six rows as cellRows() gives them, so the cells that must stay are checked with those
    // that are written.
    QStringList rows;
};

class GridPasteTest : public GridClipboardTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(GridPasteTest, WritesTheOrdinaryCellsFromTheCurrentOne) {
    const PasteCase& paste = GetParam();
    if (paste.shape)
        paste.shape(grid);
    fill(false);
    makeCurrent(paste.current.x(), paste.current.y());
    clipboard().setText(QString::fromUtf16(paste.text));

    press(&grid, Qt::Key_V);

    EXPECT_EQ(cellRows(), paste.rows);
    // Pasting does not move the current cell to the end of the block.
    EXPECT_EQ(grid.currentIndex(), modelIndex(paste.current.x(), paste.current.y()));
}

const QString untouched = u".|.|.|.|.|."_qs;
// A grid row with "a" and "b" pasted from the first ordinary column; column 0 is the header.
const QString lineA = u".|a|b|.|.|."_qs;

// In the clipped case model (2, 2) is grid cell (3, 3), which leaves two columns and two rows, so
// of the three by three block only a, b, d and e land. A line writes as many cells as it has, an
// empty line one empty cell, and a line break at the very end starts no further line. Of the
// carriage returns only the one right before a line feed belongs to the break: "c\r\r\n" leaves
// "c\r" in its cell.
INSTANTIATE_TEST_SUITE_P(
    Texts, GridPasteTest,
    ::testing::Values(
        PasteCase{
            {"FromTheCurrentCell"},
            nullptr,
            {1, 1},
            u"a\tb\nc\td",
            {untouched, untouched, u".|.|a|b|.|."_qs, u".|.|c|d|.|."_qs, untouched, untouched}},
        PasteCase{{"CrLfLinesAndALastLineBreak"},
                  nullptr,
                  {0, 0},
                  u"a\tb\r\nc\td\r\n",
                  {untouched, lineA, u".|c|d|.|.|."_qs, untouched, untouched, untouched}},
        PasteCase{
            {"ClippedAtTheLastRowAndColumn"},
            nullptr,
            {2, 2},
            u"a\tb\tc\nd\te\tf\ng\th\ti\n",
            {untouched, untouched, untouched, u".|.|.|a|b|."_qs, u".|.|.|d|e|."_qs, untouched}},
        PasteCase{{"RaggedAndEmptyLines"},
                  nullptr,
                  {0, 0},
                  u"a\tb\n\nc\td\te\tf\tg",
                  {untouched, lineA, u".||.|.|.|."_qs, u".|c|d|e|f|."_qs, untouched, untouched}},
        // Cells of eight bytes and more, a tab on either side of eight bytes' edge, and five
        // tabs within eight bytes: the cells end where their tabs are, wherever those lie.
        PasteCase{{"LongCellsAndRunsOfEmptyOnes"},
                  dropFixedCol,
                  {0, 0},
                  u"abcdefgh\tijklmnopqrstu\t\t\t\tv\na\t\t\t\tb\tc",
                  {untouched, u"abcdefgh|ijklmnopqrstu||||."_qs, u"a||||b|."_qs, untouched,
                   untouched, untouched}},
        PasteCase{{"LoneCarriageReturnsStayInTheirCells"},
                  nullptr,
                  {0, 0},
                  u"a\rb\tc\r\r\n\r\td\r",
                  {untouched, u".|a\rb|c\r|.|.|."_qs, u".|\r|d\r|.|.|."_qs, untouched, untouched,
                   untouched}},
        PasteCase{{"ALineBreakAloneEmptiesTheCurrentCell"},
                  nullptr,
                  {1, 1},
                  u"\r\n",
                  {untouched, untouched, u".|.||.|.|."_qs, untouched, untouched, untouched}},
        PasteCase{{"EmptyClipboardPastesNothing"},
                  nullptr,
                  {0, 0},
                  u"",
                  {untouched, untouched, untouched, untouched, untouched, untouched}},
        PasteCase{{"IntoTheFormerHeaderRowButNotTheHeaderColumn"},
                  dropFixedRow,
                  {0, 0},
                  u"a\tb\nc\td",
                  {lineA, u".|c|d|.|.|."_qs, untouched, untouched, untouched, untouched}},
        PasteCase{
            {"IntoTheFormerHeaderColumnButNotTheHeaderRow"},
            dropFixedCol,
            {0, 0},
            u"a\tb\nc\td",
            {untouched, u"a|b|.|.|.|."_qs, u"c|d|.|.|.|."_qs, untouched, untouched, untouched}}),
    caseName);

struct SharedCase : NamedCase {
    const char* utf8;
    // Whether the stored string must be IntToStr's own, not merely equal to it.
    bool shared;
};

class GridPasteSharingTest : public GridClipboardTest,
                             public ::testing::WithParamInterface<SharedCase> {};

// Each pasted cell holds its text exactly; a text that IntToStr gives for -255 to 255 is
// IntToStr's own string, anything else a string of its own. The text is pasted where eight
// bytes and more follow it, before a long cell, and last, where fewer follow.
TEST_P(GridPasteSharingTest, StoresIntToStrsOwnStringForExactlyItsTexts) {
    const QString text = QString::fromUtf8(GetParam().utf8);
    // Makes two lines: the text in columns 1 and 2 with the long cell in column 3, then the text
    // alone in column 1 of the next row.
    clipboard().setText(text + u'\t' + text + u"\tlong cell, more than eight bytes\n"_qs + text);
    makeCurrent(0, 0);

    press(&grid, Qt::Key_V);

    for (const QPoint cell : {QPoint(1, 1), QPoint(2, 1), QPoint(1, 2)}) {
        SCOPED_TRACE(testing::Message() << "cell " << cell.x() << "," << cell.y());
        const QString stored = grid.Cells(cell.x(), cell.y());
        ASSERT_EQ(stored, text);
        if (GetParam().shared) {
            // Equal data pointers show that the cell shares IntToStr's string; equal characters
            // alone would not.
            EXPECT_EQ(stored.constData(), IntToStr(StrToInt(text)).constData());
        } else {
            EXPECT_NE(stored.constData(), IntToStr(0).constData());
        }
    }
    EXPECT_EQ(grid.Cells(3, 1), u"long cell, more than eight bytes");
}

// 256 and -256 lie just outside the range. "007", "-0", "+5" and " 5" resemble numbers within it
// but are not the texts IntToStr gives, so sharing would change what the cell reads. The accented
// case is split into two literals because a hex escape takes every hex digit that follows and
// would swallow the "5".
INSTANTIATE_TEST_SUITE_P(
    Texts, GridPasteSharingTest,
    ::testing::Values(
        SharedCase{{"Zero"}, "0", true}, SharedCase{{"OneDigit"}, "7", true},
        SharedCase{{"NegativeTwoDigits"}, "-50", true}, SharedCase{{"Highest"}, "255", true},
        SharedCase{{"Lowest"}, "-255", true}, SharedCase{{"BeyondTheHighest"}, "256", false},
        SharedCase{{"BeyondTheLowest"}, "-256", false}, SharedCase{{"LeadingZeros"}, "007", false},
        SharedCase{{"MinusZero"}, "-0", false}, SharedCase{{"Plus"}, "+5", false},
        SharedCase{{"Spaced"}, " 5", false}, SharedCase{{"EightDigits"}, "12345678", false},
        SharedCase{{"TenDigits"}, "1234567890", false},
        SharedCase{{"ArabicIndicDigit"}, "\xd9\xa3", false},
        SharedCase{{"AccentedBeforeADigit"},
                   "\xc3\xa9"
                   "5",
                   false}),
    caseName);

// Names every signal that the grid, its model or its selection model emits.
class SignalLog : public QObject {
    Q_OBJECT

public:
    explicit SignalLog(const QList<QObject*>& senders) {
        // The slot takes no arguments, so signals of any signature can be connected to it. Finding
        // it by name needs the meta-object that moc generates, hence the .moc include at the end.
        const QMetaMethod heard = metaObject()->method(metaObject()->indexOfSlot("heard()"));
        // methodCount() includes inherited methods, so the signals of the base classes are heard
        // too.
        for (QObject* sender : senders)
            for (int i = 0; i < sender->metaObject()->methodCount(); ++i)
                if (const QMetaMethod signal = sender->metaObject()->method(i);
                    signal.methodType() == QMetaMethod::Signal &&
                    !(signal.attributes() & QMetaMethod::Cloned)) // once, not per default argument
                    connect(sender, signal, this, heard);
    }

    QStringList names;

private slots:
    void heard() {
        // The sender and its signal index are known only while a signal is calling the slot.
        names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
    }
};

TEST_F(GridClipboardTest, PastingEmitsNothingButTheChangedCells) {
    const SignalLog log({&grid, grid.model(), grid.selectionModel()});
    clipboard().setText(u"a\tb\nc\td"_qs);

    press(&grid, Qt::Key_V);
    // Runs whatever the paste may have left for the event loop, so that a late signal is logged as
    // well.
    QCoreApplication::processEvents();

    QStringList others = log.names;
    others.removeAll(u"dataChanged"_qs);
    EXPECT_TRUE(others.isEmpty()) << others.join(u' ').toStdString();
    // Also shows that the log was listening; otherwise an empty list would pass the check above.
    EXPECT_TRUE(log.names.contains(u"dataChanged"_qs));
}

TEST_F(GridClipboardTest, PastedBlockIsToldOnceBeforeTheKeyPressReturns) {
    // The count is read without running the event loop, so a change told later would fail the
    // test.
    QSignalSpy cellsChanged(grid.model(), &QAbstractItemModel::dataChanged);
    clipboard().setText(u"a\tb\nc\td"_qs);

    press(&grid, Qt::Key_V);

    ASSERT_EQ(cellsChanged.count(), 1);
    // One signal spans the block from its top left to its bottom right cell, instead of one for
    // each of the four cells.
    EXPECT_EQ(cellsChanged[0][0].toModelIndex(), grid.model()->index(0, 0));
    EXPECT_EQ(cellsChanged[0][1].toModelIndex(), grid.model()->index(1, 1));
}

TEST_F(GridClipboardTest, AnOpenEditorKeepsItsOwnCopyAndPaste) {
    // The neighbour that the grid's own paste of "x\ty" would overwrite.
    grid.setCells(2, 1, u"right"_qs);
    // Typing on the current cell opens an editor that starts with the typed "a" and takes the
    // focus.
    QTest::keyClick(&grid, Qt::Key_A);
    auto* editor = qobject_cast<WindowedLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, u"bc"_qs);
    // Selects "abc", so the copy takes all of it and the paste replaces it.
    press(editor, Qt::Key_A); // select all

    press(editor, Qt::Key_C);
    EXPECT_EQ(clipboard().text(), u"abc");

    clipboard().setText(u"x\ty"_qs);
    press(editor, Qt::Key_V);
    EXPECT_EQ(QApplication::focusWidget(), editor);
    // Only the first character is fixed here; what the editor makes of the tab is left open.
    EXPECT_TRUE(editor->wholeText().startsWith(u'x')) << editor->wholeText().toStdString();
    // The cell follows the editor while it is still open.
    EXPECT_EQ(grid.Cells(1, 1), editor->wholeText());
    EXPECT_EQ(grid.Cells(2, 1), u"right");
}

} // namespace

#include "gridclipboard_test.moc"
