/*
 * Drives a TStringGrid shown in a window through its cell calls, its model and simulated keys and
 * mouse, and checks the texts it keeps, what its model tells the views, its layout, its editor and
 * its selection. Two coordinate systems run through the tests: grid cells are given column first
 * and count the fixed row and column, while model cells are given row first and start after them.
 * The fixture turns one into the other and finds the editor and corner inside the grid. Tests of
 * notifications prepare the grid first, then create a recorder, then act, so that only the last
 * step is heard.
 */
#include "namedcase.h"
#include "toolkit/gridcorner.h"
#include "toolkit/handlerscope.h"
#include "toolkit/stringgrid.h"
#include "toolkit/windowedlineedit.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

void processEvents() {
    QCoreApplication::processEvents();
}

// For what the window system does in its own time, such as activating a window.
bool processEventsUntil(const std::function<bool()>& done) {
    // The wait is bounded at 5000 ms, so a window that is not activated fails the caller's
    // assertion instead of hanging the run. Each pass sleeps 5 ms to leave time to the window
    // system.
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    // Asked once more after the loop, so a condition that came true in the last pass before the
    // deadline still counts as met.
    return done();
}

// Column before row, as in setCells: label(3, 0) is "3:0". Away from the diagonal, a text stored
// or read with its coordinates swapped therefore differs from the one expected.
QString label(int col, int row) {
    return QStringLiteral("%1:%2").arg(col).arg(row);
}

// The grid alone in a window of the size the program gives it, active so it takes keys.
class StringGridTest : public ::testing::Test {
public:
    // The focus is set only once the window is active, because a widget in an inactive window does
    // not report hasFocus(), which the test of closing the editor with Enter checks.
    void SetUp() override {
        grid.resize(353, 169);
        grid.show();
        grid.activateWindow();
        ASSERT_TRUE(processEventsUntil([this] { return grid.isActiveWindow(); }));
        grid.setFocus();
    }

    QAbstractItemModel* model() const { return grid.model(); }
    // Row first, and without the fixed part, the reverse of setCells. With one fixed row and
    // column, modelIndex(2, 1) is the grid cell Cells(2, 3): column 1 + 1, row 2 + 1.
    QModelIndex modelIndex(int row, int col) const { return model()->index(row, col); }
    // Looks only at the current cell: null when that cell has no index widget, and also when its
    // widget is of another class. Callers assert editing() before they use the pointer where a
    // missing editor is a likely failure.
    WindowedLineEdit* editor() const {
        return qobject_cast<WindowedLineEdit*>(grid.indexWidget(grid.currentIndex()));
    }
    bool editing() const { return editor() != nullptr; }
    // Searches the grid's children at each call and gives null if there is no corner.
    GridCorner* corner() const { return grid.findChild<GridCorner*>(); }

    // The text the view is given for a grid cell, by the part of the grid it lies in; none for
    // a cell beyond the counts.
    std::optional<QString> shownText(int col, int row) const {
        // The bounds are tested first because a model asked for a cell outside its counts has no
        // index for it, and the invalid index would read as an empty text, the same as a cell that
        // is shown but empty.
        if (col >= grid.ColCount() || row >= grid.RowCount())
            return std::nullopt;
        // A negative result means the fixed part. With one fixed row and column, cell (3, 0) gives
        // column 2 and row -1, so its text is that of horizontal header section 2. The fixed
        // counts are read at each call, so this still holds after a header is dropped and the
        // subtraction becomes nothing.
        const int modelCol = col - grid.FixedCols();
        const int modelRow = row - grid.FixedRows();
        // Must come before the two tests below: either of them would take the corner for a header
        // section numbered -1.
        if (modelCol < 0 && modelRow < 0)
            return corner()->text();
        if (modelRow < 0)
            return model()->headerData(modelCol, Qt::Horizontal).toString();
        if (modelCol < 0)
            return model()->headerData(modelRow, Qt::Vertical).toString();
        return modelIndex(modelRow, modelCol).data().toString();
    }

    void click(QWidget* widget, QPoint position, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(widget, Qt::LeftButton, modifiers, position);
    }
    // The point is in the viewport's coordinates, which is why clickCell sends its clicks to the
    // viewport and not to the grid. A cell scrolled out of view gives a point outside the
    // viewport.
    QPoint cellCentre(int row, int col) const {
        return grid.visualRect(modelIndex(row, col)).center();
    }
    void clickCell(int row, int col, Qt::KeyboardModifiers modifiers = {}) {
        click(grid.viewport(), cellCentre(row, col), modifiers);
    }
    // The selection model promises no order, so the indexes are sorted by row and then column, the
    // order in which block() builds its list. Without the sort, equal selections could compare as
    // different.
    QModelIndexList selected() const {
        QModelIndexList indexes = grid.selectionModel()->selectedIndexes();
        std::sort(indexes.begin(), indexes.end());
        return indexes;
    }
    // Both corners are included: block(1, 1, 2, 3) is six cells, (1, 1) to (1, 3) and then (2, 1)
    // to (2, 3).
    QModelIndexList block(int top, int left, int bottom, int right) const {
        QModelIndexList indexes;
        for (int row = top; row <= bottom; ++row)
            for (int col = left; col <= right; ++col)
                indexes.append(modelIndex(row, col));
        return indexes;
    }

    TStringGrid grid;
};

// One dataChanged signal. The rectangle is in model cells with the column as x and the row as y,
// so QRect(1, 2, 1, 1) is the single cell at row 2, column 1.
struct ChangedCells {
    QRect modelRect;
    QList<int> roles;
    bool operator==(const ChangedCells&) const = default;
};

// GoogleTest prints a failed comparison through this. The roles are left out, so two changes that
// differ only in their roles print alike.
std::ostream& operator<<(std::ostream& out, const ChangedCells& changed) {
    const QRect& cells = changed.modelRect;
    return out << "cells " << cells.left() << "," << cells.top() << " to " << cells.right() << ","
               << cells.bottom();
}

// Lists compare in order, so a change matches only if it names exactly these two roles, display
// first. An empty role list, which in Qt means that any role may have changed, does not match.
const QList<int> textRoles{Qt::DisplayRole, Qt::EditRole};

// One headerDataChanged signal. Sections are numbered as in the model and both ends are included:
// grid column 3 beside one fixed column is section 2.
struct ChangedSections {
    Qt::Orientation orientation;
    int first;
    int last;
    bool operator==(const ChangedSections&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ChangedSections& changed) {
    return out << (changed.orientation == Qt::Horizontal ? "columns " : "rows ") << changed.first
               << " to " << changed.last;
}

// A change of the model's shape as its views hear of it once it is done.
struct ShapeChange {
    // The range is inclusive and in model rows or columns. A reset has no range and keeps the two
    // zeros, so {ShapeChange::Reset} compares equal to what the recorder stores.
    enum Kind { RowsInserted, RowsRemoved, ColumnsInserted, ColumnsRemoved, Reset } kind;
    int first = 0;
    int last = 0;
    bool operator==(const ShapeChange&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ShapeChange& change) {
    return out << "kind " << change.kind << " from " << change.first << " to " << change.last;
}

// What a model tells its views, recorded from construction on.
class ModelSignals {
public:
    // Shape changes are listened to twice: the signals sent before a change are only counted, and
    // those sent after it are stored with their ranges. Create the recorder after the preparing
    // writes, as it cannot tell them from the ones under test.
    explicit ModelSignals(const QAbstractItemModel* model) {
        const auto countShapeChange = [this] { ++shapeChanges; };
        // These four signals have the same parameters and so fit one list. The reset and layout
        // signals differ in theirs and are connected on their own below.
        for (const auto signal :
             {&QAbstractItemModel::rowsAboutToBeInserted, &QAbstractItemModel::rowsAboutToBeRemoved,
              &QAbstractItemModel::columnsAboutToBeInserted,
              &QAbstractItemModel::columnsAboutToBeRemoved})
            QObject::connect(model, signal, &context_, countShapeChange);
        QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, &context_,
                         countShapeChange);
        QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, &context_,
                         countShapeChange);
        QObject::connect(model, &QAbstractItemModel::dataChanged, &context_,
                         [this](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                const QList<int>& roles) {
                             // The signal gives its corners as indexes with rows and columns.
                             // QRect built from two points includes both, so a change from row 0,
                             // column 1 to row 2, column 3 is three cells wide and three high.
                             cells.push_back(
                                 {QRect(QPoint(topLeft.column(), topLeft.row()),
                                        QPoint(bottomRight.column(), bottomRight.row())),
                                  roles});
                         });
        QObject::connect(model, &QAbstractItemModel::headerDataChanged, &context_,
                         [this](Qt::Orientation orientation, int first, int last) {
                             sections.push_back({orientation, first, last});
                         });
        // Generic in the signal, with the kind captured by value because the lambda outlives this
        // call. The parent index is dropped: the grid's model is a table, with no cells below
        // cells.
        const auto recordShape = [this, model](auto signal, ShapeChange::Kind kind) {
            QObject::connect(model, signal, &context_,
                             [this, kind](const QModelIndex&, int first, int last) {
                                 shapes.push_back({kind, first, last});
                             });
        };
        recordShape(&QAbstractItemModel::rowsInserted, ShapeChange::RowsInserted);
        recordShape(&QAbstractItemModel::rowsRemoved, ShapeChange::RowsRemoved);
        recordShape(&QAbstractItemModel::columnsInserted, ShapeChange::ColumnsInserted);
        recordShape(&QAbstractItemModel::columnsRemoved, ShapeChange::ColumnsRemoved);
        QObject::connect(model, &QAbstractItemModel::modelReset, &context_,
                         [this] { shapes.push_back({ShapeChange::Reset}); });
    }

    // The completed changes in `shapes` need no test here, since Qt announces each insertion,
    // removal or reset beforehand and that announcement is already in shapeChanges. A layout
    // change shows in the count alone.
    bool none() const { return shapeChanges == 0 && cells.empty() && sections.empty(); }

    int shapeChanges = 0;
    std::vector<ChangedCells> cells;
    std::vector<ChangedSections> sections;
    std::vector<ShapeChange> shapes;

private:
    // Every connection has this object as its context, so destroying it cuts them, and a recorder
    // that goes before the model leaves no lambda with a dangling `this`. Being the last member,
    // it is destroyed first, while the vectors the lambdas write to still exist.
    QObject context_;
};

TEST_F(StringGridTest, StartsWithFiveByFiveAndCurrentCellOneOne) {
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.FixedRows(), 1);
    // Model cell (0, 0) is grid cell (1, 1) beside the one fixed row and column.
    EXPECT_EQ(grid.currentIndex(), modelIndex(0, 0));
}

TEST_F(StringGridTest, UnwrittenCellsAndNegativeCoordinatesReadEmpty) {
    // INT_MIN stands with -1 because index arithmetic on it can overflow where a small negative
    // number would only miss. Each of these cells is written as well as read, so a write must be
    // dropped and not land in some other cell.
    const QPoint negatives[] = {{-1, 0}, {0, -1}, {-1, -1}, {INT_MIN, 3}, {3, INT_MIN}};
    for (const QPoint cell : negatives)
        grid.setCells(cell.x(), cell.y(), QStringLiteral("x"));
    // Makes the store reach far out, so that the cells read next include gaps inside what it now
    // covers, such as (254, 255), as well as places past it, such as (1000, 7).
    grid.setCells(255, 255, QStringLiteral("far"));

    const QPoint emptyCells[] = {{0, 0},   {3, 2},   {254, 255}, {255, 254},
                                 {0, 255}, {256, 0}, {1000, 7}};
    for (const QPoint cell : emptyCells)
        EXPECT_EQ(grid.Cells(cell.x(), cell.y()), QString()) << cell.x() << "," << cell.y();
    for (const QPoint cell : negatives)
        EXPECT_EQ(grid.Cells(cell.x(), cell.y()), QString()) << cell.x() << "," << cell.y();
}

TEST_F(StringGridTest, StoreGrowsWithoutLosingTexts) {
    // Row by row, 65,536 texts, each naming its own place, so a text moved to a wrong cell while
    // the store grows is found by the reading loop below.
    for (int row = 0; row < 256; ++row)
        for (int col = 0; col < 256; ++col)
            grid.setCells(col, row, label(col, row));
    // A wider row after the block is full moves every row.
    grid.setCells(300, 2, label(300, 2));

    EXPECT_EQ(grid.Cells(300, 2), label(300, 2));
    // ASSERT stops at the first wrong cell, where EXPECT could report tens of thousands of them.
    for (int row = 0; row < 256; ++row)
        for (int col = 0; col < 256; ++col)
            ASSERT_EQ(grid.Cells(col, row), label(col, row));
}

// A row's texts taken at once are the cells' own, in order; where the store lacks any of them,
// or a coordinate is negative, there are none, and a reader takes the cells one by one.
TEST_F(StringGridTest, RowTextsAreTheCellsInOrderWhereTheStoreHoldsThemAll) {
    for (int col = 0; col < 4; ++col)
        grid.setCells(col, 2, label(col, 2));
    // The arguments are column, row and number of texts: columns 1 to 3 of row 2 here. The pointer
    // leads into the grid's own texts, so it is read before anything else is written.
    const QString* texts = grid.rowTexts(1, 2, 3);
    ASSERT_NE(texts, nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(texts[i], label(1 + i, 2));
    EXPECT_EQ(grid.rowTexts(1, 2, 3000), nullptr) << "columns past the store";
    EXPECT_EQ(grid.rowTexts(1, 3000, 3), nullptr) << "a row past the store";
    EXPECT_EQ(grid.rowTexts(-1, 2, 3), nullptr);
    EXPECT_EQ(grid.rowTexts(1, -1, 3), nullptr);
    // A request for no texts gives null as well, so a caller cannot take null to mean only that
    // the store is too small.
    EXPECT_EQ(grid.rowTexts(1, 2, 0), nullptr);
}

TEST_F(StringGridTest, TextsStayWithTheirCellsWhateverTheCounts) {
    const QPoint written[] = {{0, 0}, {2, 0}, {0, 3}, {1, 1}, {4, 4}, {7, 2}, {2, 9}, {255, 255}};
    for (const QPoint cell : written)
        grid.setCells(cell.x(), cell.y(), label(cell.x(), cell.y()));

    // The order matters. The step to 1x1 drops the fixed row and column, so the two visits to
    // 256x256 differ: the first shows 255 model columns beside a header, the second 256 with none.
    // The texts must be at their places in both.
    const QSize counts[] = {{5, 5}, {2, 2}, {256, 256}, {3, 10}, {8, 3}, {1, 1}, {256, 256}};
    for (const QSize count : counts) {
        grid.setColCount(count.width());
        grid.setRowCount(count.height());
        processEvents();
        // FixedCols() and FixedRows() are read after the change, since the counts just set may
        // have reduced them to 0. With a fixed number 1 here, the check would fail from the 1x1
        // step on.
        ASSERT_EQ(model()->columnCount(), count.width() - grid.FixedCols());
        ASSERT_EQ(model()->rowCount(), count.height() - grid.FixedRows());
        for (const QPoint cell : written) {
            const QString text = label(cell.x(), cell.y());
            EXPECT_EQ(grid.Cells(cell.x(), cell.y()), text);
            const std::optional<QString> shown = shownText(cell.x(), cell.y());
            if (shown) {
                EXPECT_EQ(*shown, text) << "at counts " << count.width() << "x" << count.height();
            }
        }
    }
}

// Rows and columns keep the same rules; each case names one axis.
struct Axis : NamedCase {
    // Pointers to members let one test body run for both axes; StringGridAxisTest applies them to
    // the fixture's grid.
    int (TStringGrid::*count)() const;
    void (TStringGrid::*setCount)(int);
    int (TStringGrid::*fixed)() const;
    QHeaderView* (QTableView::*header)() const;
    // The header cell that turns into model cell (0, 0) once the fixed row or column is gone.
    QPoint formerHeaderCell;
};

// The fixed row is drawn by the horizontal header, so the axis of rows is paired with that one,
// and the axis of columns with the vertical. Once the fixed row is gone while the fixed column
// stays, grid cell (1, 0) becomes model cell (0, 0); for columns it is (0, 1).
const Axis rowAxis{{"Rows"},
                   &TStringGrid::RowCount,
                   &TStringGrid::setRowCount,
                   &TStringGrid::FixedRows,
                   &QTableView::horizontalHeader,
                   {1, 0}};
const Axis colAxis{{"Cols"},
                   &TStringGrid::ColCount,
                   &TStringGrid::setColCount,
                   &TStringGrid::FixedCols,
                   &QTableView::verticalHeader,
                   {0, 1}};

class StringGridAxisTest : public StringGridTest, public ::testing::WithParamInterface<Axis> {
protected:
    int count() const { return (grid.*GetParam().count)(); }
    void setCount(int count) { (grid.*GetParam().setCount)(count); }
    int fixed() const { return (grid.*GetParam().fixed)(); }
    QHeaderView* header() const { return (grid.*GetParam().header)(); }
};

TEST_P(StringGridAxisTest, SettingTheCurrentCountEmitsNothing) {
    for (const int value : {5, 9}) {
        setCount(value);
        // Recorded only from here, so the first call, which for 9 really changes the count, is not
        // heard and only the repeated one is judged.
        const ModelSignals heard(model());
        setCount(value);
        processEvents();
        EXPECT_TRUE(heard.none()) << value;
    }
}

TEST_P(StringGridAxisTest, CountBelowOneIsOne) {
    for (const int value : {0, -1, INT_MIN}) {
        // Back to 5 before each value. After the first case the count is already 1, and the later
        // ones would otherwise pass without having changed anything.
        setCount(5);
        setCount(value);
        EXPECT_EQ(count(), 1) << value;
    }
}

TEST_P(StringGridAxisTest, CountNotAboveFixedDropsTheHeaderForGood) {
    const QPoint former = GetParam().formerHeaderCell;
    grid.setCells(former.x(), former.y(), QStringLiteral("head"));

    // The count equals the one fixed row or column, which leaves no ordinary cell beside it, so
    // the fixed one becomes ordinary. The corner goes too, as it needs both headers.
    setCount(1);
    EXPECT_EQ(fixed(), 0);
    EXPECT_EQ(grid.currentIndex(), modelIndex(0, 0));
    EXPECT_TRUE(header()->isHidden());
    EXPECT_TRUE(corner()->isHidden());

    // Growing again must not bring the header back: the text "head" now belongs to an ordinary
    // cell that can be edited.
    setCount(6);
    EXPECT_EQ(fixed(), 0);
    EXPECT_TRUE(header()->isHidden());
    const QModelIndex formerHeader = modelIndex(0, 0);
    EXPECT_EQ(formerHeader.data().toString(), u"head");
    EXPECT_TRUE(model()->flags(formerHeader).testFlag(Qt::ItemIsEditable));

    // The current cell is (0, 0) at this point, and a click on the current cell opens its editor.
    // Going to (2, 2) first makes the second click a plain selection, and the key then opens the
    // editor and replaces "head" with "x".
    clickCell(2, 2);
    clickCell(0, 0);
    EXPECT_TRUE(grid.selectionModel()->isSelected(formerHeader));
    QTest::keyClick(&grid, Qt::Key_X);
    EXPECT_EQ(grid.Cells(former.x(), former.y()), u"x");
}

INSTANTIATE_TEST_SUITE_P(Axes, StringGridAxisTest, ::testing::Values(rowAxis, colAxis), caseName);

// One write from code outside any update scope, and what the views hear of it.
struct WriteCase : NamedCase {
    QPoint cell;
    std::vector<ChangedCells> cells;
    std::vector<ChangedSections> sections;
    // The corner's text afterwards, from "before".
    const char16_t* corner;
};

class StringGridWriteTest : public StringGridTest,
                            public ::testing::WithParamInterface<WriteCase> {};

TEST_P(StringGridWriteTest, OutsideAScopeIsToldWithinTheCall) {
    // Written before recording starts, so that a corner left alone can be told from one that was
    // emptied.
    grid.setCells(0, 0, QStringLiteral("before"));
    const ModelSignals heard(model());
    grid.setCells(GetParam().cell.x(), GetParam().cell.y(), QStringLiteral("new"));
    EXPECT_EQ(heard.cells, GetParam().cells);
    EXPECT_EQ(heard.sections, GetParam().sections);
    EXPECT_EQ(corner()->text(), GetParam().corner);
    EXPECT_TRUE(heard.shapes.empty());
}

// From the starting 5x5 grid with one fixed row and column. Cell (2, 3) is model column 1, row 2;
// (3, 0) is column section 2; (0, 2) is row section 1. The corner is a widget and no part of the
// model, so its write shows in its text and in no signal. Cell (7, 9) is outside the counts.
INSTANTIATE_TEST_SUITE_P(
    Cells, StringGridWriteTest,
    ::testing::Values(
        WriteCase{{"OrdinaryCell"}, {2, 3}, {{QRect(1, 2, 1, 1), textRoles}}, {}, u"before"},
        WriteCase{{"HeaderRow"}, {3, 0}, {}, {{Qt::Horizontal, 2, 2}}, u"before"},
        WriteCase{{"HeaderColumn"}, {0, 2}, {}, {{Qt::Vertical, 1, 1}}, u"before"},
        WriteCase{{"Corner"}, {0, 0}, {}, {}, u"new"},
        WriteCase{{"BeyondTheCounts"}, {7, 9}, {}, {}, u"before"}),
    caseName);

TEST_F(StringGridTest, ScopeTellsOnceForEachPartWhenTheOutermostCloses) {
    const ModelSignals heard(model());
    {
        const TStringGrid::UpdateScope outer(grid);
        {
            const TStringGrid::UpdateScope inner(grid);
            // Nine writes that must arrive as one change: grid columns 2 to 4 and rows 1 to 3 are
            // model columns 1 to 3 and rows 0 to 2.
            for (int row = 1; row <= 3; ++row)
                for (int col = 2; col <= 4; ++col)
                    grid.setCells(col, row, label(col, row));
            grid.setCells(3, 0, QStringLiteral("top"));
            grid.setCells(0, 2, QStringLiteral("side"));
            grid.setCells(0, 0, QStringLiteral("corner"));
        }
        // The inner scope has closed and the outer one is still open. Neither that close nor a
        // turn of the event loop may release the news, though the model already answers with the
        // new texts.
        processEvents();
        EXPECT_TRUE(heard.none());
        EXPECT_EQ(corner()->text(), QString());
        EXPECT_EQ(modelIndex(0, 1).data().toString(), label(2, 1)) << "stored at once";
    }
    EXPECT_EQ(heard.cells,
              std::vector<ChangedCells>({{QRect(QPoint(1, 0), QPoint(3, 2)), textRoles}}));
    EXPECT_EQ(heard.sections,
              std::vector<ChangedSections>({{Qt::Horizontal, 2, 2}, {Qt::Vertical, 1, 1}}));
    EXPECT_EQ(corner()->text(), u"corner");

    // A second notice queued for later would be delivered here.
    processEvents();
    EXPECT_EQ(heard.cells.size(), 1u) << "told once only";
}

TEST_F(StringGridTest, ScopeTellsOnlyWhatTheCountsStillShowWhenItCloses) {
    const ModelSignals heard(model());
    {
        const TStringGrid::UpdateScope update(grid);
        // The two writes are model cells (0, 0) and (3, 3), so together they span 4x4 cells. The
        // counts then leave 2x2, and the single change told is that span cut to what is left:
        // QRect(0, 0, 2, 2), including cells that were not written.
        grid.setCells(1, 1, QStringLiteral("kept"));
        grid.setCells(4, 4, QStringLiteral("hidden"));
        grid.setRowCount(3);
        grid.setColCount(3);
    }
    EXPECT_EQ(heard.cells, std::vector<ChangedCells>({{QRect(0, 0, 2, 2), textRoles}}));
}

TEST_F(StringGridTest, SetDataIsToldWithinTheCall) {
    const ModelSignals heard(model());
    // The views' own way of writing, as against setCells. Model row 2, column 1 is read back below
    // as Cells(2, 3).
    EXPECT_TRUE(model()->setData(modelIndex(2, 1), QStringLiteral("typed")));
    EXPECT_EQ(heard.cells, std::vector<ChangedCells>({{QRect(1, 2, 1, 1), textRoles}}));
    EXPECT_EQ(grid.Cells(2, 3), u"typed");
}

// A count change and what the views hear of it, within the call.
struct CountChange : NamedCase {
    // Chooses the axis: true sets the row count, false the column count. `count` includes the
    // fixed row or column, while the range in `heard` does not.
    bool rows;
    int count;
    ShapeChange heard;
};

class StringGridCountChangeTest : public StringGridTest,
                                  public ::testing::WithParamInterface<CountChange> {};

TEST_P(StringGridCountChangeTest, IsToldWithinTheCall) {
    const ModelSignals heard(model());
    GetParam().rows ? grid.setRowCount(GetParam().count) : grid.setColCount(GetParam().count);
    EXPECT_EQ(heard.shapes, std::vector<ShapeChange>({GetParam().heard}));
}

// The grid starts with 5 rows, which are model rows 0 to 3. With 9 there are eight, so 4 to 7 are
// inserted; with 3 two are left, so 2 and 3 are removed. A count of 1, or 0 taken as 1, turns the
// header into an ordinary row or column, which renumbers every cell and is told as a reset.
INSTANTIATE_TEST_SUITE_P(
    Counts, StringGridCountChangeTest,
    ::testing::Values(CountChange{{"MoreRows"}, true, 9, {ShapeChange::RowsInserted, 4, 7}},
                      CountChange{{"FewerRows"}, true, 3, {ShapeChange::RowsRemoved, 2, 3}},
                      CountChange{{"RowsDownToTheHeader"}, true, 1, {ShapeChange::Reset}},
                      CountChange{{"MoreColumns"}, false, 7, {ShapeChange::ColumnsInserted, 4, 5}},
                      CountChange{{"FewerColumns"}, false, 2, {ShapeChange::ColumnsRemoved, 1, 3}},
                      CountChange{{"ColumnsDownToTheHeader"}, false, 0, {ShapeChange::Reset}}),
    caseName);

TEST_F(StringGridTest, OrdinaryCellsAloneAreEditable) {
    // Compared whole, so an extra flag fails as much as a missing one. The invalid index, which
    // stands for the area outside the cells, has no flags.
    EXPECT_EQ(model()->flags(modelIndex(2, 3)), Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                                                    Qt::ItemIsEditable | Qt::ItemNeverHasChildren);
    EXPECT_EQ(model()->flags({}), Qt::NoItemFlags);
}

TEST_F(StringGridTest, WritesBeyondTheCountsNotifyNothing) {
    const ModelSignals heard(model());
    // Column 5 is the first one outside a count of 5, since the last shown is 4. The other two lie
    // further out, where the store may have to grow to take them.
    grid.setCells(5, 1, QStringLiteral("a"));
    grid.setCells(7, 9, QStringLiteral("b"));
    grid.setCells(200, 100, QStringLiteral("c"));
    processEvents();
    EXPECT_TRUE(heard.none());
}

// The counts renumber the whole fixed row and column on every change: a number written again
// must tell no view, or every header section and cell in view would be repainted.
TEST_F(StringGridTest, FixedCellsGivenTheTextTheyHoldNotifyNothing) {
    const std::array<std::pair<QPoint, QString>, 3> fixedCells{{
        {{0, 0}, QStringLiteral("corner")},
        {{3, 0}, QStringLiteral("top")},
        {{0, 2}, QStringLiteral("side")},
    }};
    // The first round really changes the texts. It is over, along with anything it queued, before
    // the recorder is created, so the second round is heard alone.
    for (const auto& [cell, text] : fixedCells)
        grid.setCells(cell.x(), cell.y(), text);
    processEvents();

    const ModelSignals heard(model());
    for (const auto& [cell, text] : fixedCells)
        grid.setCells(cell.x(), cell.y(), text);
    processEvents();
    EXPECT_TRUE(heard.none());
}

TEST_F(StringGridTest, DeclaresNoSignalsOfItsOwn) {
    const QMetaObject& meta = TStringGrid::staticMetaObject;
    // Starting at methodOffset() leaves out what the grid inherits, as its base classes do have
    // signals.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        EXPECT_NE(meta.method(i).methodType(), QMetaMethod::Signal) << meta.method(i).name().data();
}

// Collects what QAbstractItemModelTester reports, so a fault fails the test, not the process.
class ModelTesterWarnings {
public:
    // Takes over the handler for the whole process until the destructor puts the former one back.
    // The list is emptied here because it is static and would otherwise carry over what an earlier
    // object collected.
    ModelTesterWarnings() {
        warnings.clear();
        previous_ = qInstallMessageHandler(&record);
    }
    ~ModelTesterWarnings() { qInstallMessageHandler(previous_); }
    static inline QStringList warnings;

private:
    // Static, because Qt takes a plain function as its handler, which cannot carry an object; that
    // is also why the list is static. Messages of other categories are dropped while this handler
    // is installed.
    static void record(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (QLatin1StringView(context.category) == u"qt.modeltest")
            warnings.append(message);
    }
    QtMessageHandler previous_;
};

TEST_F(StringGridTest, ModelPassesTheModelTester) {
    // Must come before the tester, which may already report while it is being constructed. Being
    // declared first, it is also destroyed last and still listens while the tester goes.
    const ModelTesterWarnings reported;
    const QAbstractItemModelTester tester(model(),
                                          QAbstractItemModelTester::FailureReportingMode::Warning);
    const std::function<void()> steps[] = {
        [&] { grid.setRowCount(10); },
        [&] { grid.setColCount(3); },
        [&] {
            // Reaches past the 10 rows and 3 columns set before, so shown and hidden cells are
            // written in the same step.
            for (int row = 0; row < 12; ++row)
                for (int col = 0; col < 4; ++col)
                    grid.setCells(col, row, label(col, row));
        },
        [&] { grid.setRowCount(4); },
        [&] { grid.setRowCount(1); },
        [&] { grid.setRowCount(7); },
        [&] { model()->setData(modelIndex(2, 1), QStringLiteral("typed")); },
        [&] { grid.setColCount(1); },
        [&] { grid.setColCount(256); },
        [&] { grid.setCells(255, 6, QStringLiteral("edge")); },
        [&] {
            // Column 200 is written and then cut off by the new count while the scope is open, so
            // a change told for it on closing would name a cell the model no longer has. Both
            // headers were dropped by earlier steps, so cell (0, 5) is an ordinary cell here in
            // spite of its text.
            const TStringGrid::UpdateScope update(grid);
            grid.setCells(200, 3, QStringLiteral("cut"));
            grid.setCells(0, 5, QStringLiteral("side"));
            grid.setColCount(100);
        },
        [&] { grid.setRowCount(256); },
        [&] { grid.setColCount(2); },
    };
    for (const auto& step : steps) {
        step();
        // After each step, not once at the end, so that work the view puts off runs against the
        // shape that step left.
        processEvents();
    }
    EXPECT_TRUE(ModelTesterWarnings::warnings.isEmpty())
        << ModelTesterWarnings::warnings.join(u'\n').toStdString();
}

TEST_F(StringGridTest, SixByFiveFitsWithoutScrollBarsWhateverTheFont) {
    grid.setRowCount(6);
    QFont large = grid.font();
    // 40 pixels is more than the 25 of a row, so a row or header whose size followed the font
    // would be seen. The fixed sizes fit the window: 5 columns of 65 are 325 of its 353 pixels,
    // and 6 rows of 25 are 150 of its 169.
    large.setPixelSize(40);
    for (const QFont& font : {grid.font(), large}) {
        grid.setFont(font);
        processEvents();
        SCOPED_TRACE(font.toString().toStdString());
        EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
        EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
        EXPECT_EQ(grid.horizontalHeader()->height(), 25);
        EXPECT_EQ(grid.verticalHeader()->width(), 65);
        EXPECT_EQ(grid.columnWidth(3), 65);
        EXPECT_EQ(grid.rowHeight(4), 25);
        // Model row 4, column 3 is the last cell of the 6 rows and 5 columns; if it lies whole
        // within the viewport, all the others do.
        EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(modelIndex(4, 3))));
        // The corner fills the gap the headers leave: its left edge is the vertical header's and
        // its top edge the horizontal header's.
        EXPECT_EQ(corner()->geometry(),
                  QRect(grid.verticalHeader()->x(), grid.horizontalHeader()->y(), 65, 25));
    }
}

TEST_F(StringGridTest, FullSizeGridShowsScrollBars) {
    grid.setRowCount(256);
    grid.setColCount(256);
    processEvents();
    EXPECT_TRUE(grid.horizontalScrollBar()->isVisible());
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
}

TEST_F(StringGridTest, HeadersStayInViewWhileCellsScroll) {
    grid.setRowCount(256);
    grid.setColCount(256);
    for (int i = 0; i < 256; ++i) {
        grid.setCells(i, 0, label(i, 0));
        grid.setCells(0, i, label(0, i));
    }
    grid.setCells(0, 0, QStringLiteral("corner"));
    processEvents();
    // Taken after the events have been processed, since the view may put its layout off; an
    // earlier reading could be of the layout before the counts changed.
    const QRect horizontalHeader = grid.horizontalHeader()->geometry();
    const QRect verticalHeader = grid.verticalHeader()->geometry();

    grid.horizontalScrollBar()->setValue(50);
    grid.verticalScrollBar()->setValue(100);
    processEvents();

    // These make sure that the bars count in whole cells, on which the labels below rest: the
    // first model column in view is 50, which is grid column 51, and the first row is 100, grid
    // row 101.
    ASSERT_EQ(grid.columnAt(0), 50);
    ASSERT_EQ(grid.rowAt(0), 100);
    EXPECT_EQ(grid.horizontalHeader()->geometry(), horizontalHeader);
    EXPECT_EQ(grid.verticalHeader()->geometry(), verticalHeader);
    const int firstSection = grid.horizontalHeader()->logicalIndexAt(0);
    EXPECT_EQ(model()->headerData(firstSection, Qt::Horizontal).toString(), label(51, 0));
    const int firstRowSection = grid.verticalHeader()->logicalIndexAt(0);
    EXPECT_EQ(model()->headerData(firstRowSection, Qt::Vertical).toString(), label(0, 101));
    EXPECT_TRUE(corner()->isVisible());
    EXPECT_EQ(corner()->text(), u"corner");
}

struct HeaderTarget : NamedCase {
    // A function and not a widget, because the cases are made before any grid exists. For a header
    // it gives the viewport, the part of a scroll area that receives the mouse.
    std::function<QWidget*(const TStringGrid&)> widget;
};

class StringGridHeaderClickTest : public StringGridTest,
                                  public ::testing::WithParamInterface<HeaderTarget> {};

TEST_P(StringGridHeaderClickTest, SelectsAndEditsNothing) {
    // Moves the current cell away from (0, 0), where it starts, so a click that reset it to the
    // first cell would be noticed.
    clickCell(1, 1);
    QWidget* target = GetParam().widget(grid);
    click(target, QPoint(10, target->height() / 2));
    processEvents();
    EXPECT_EQ(selected(), QModelIndexList({modelIndex(1, 1)}));
    EXPECT_EQ(grid.currentIndex(), modelIndex(1, 1));
    EXPECT_FALSE(editing());
}

INSTANTIATE_TEST_SUITE_P(
    Targets, StringGridHeaderClickTest,
    ::testing::Values(
        HeaderTarget{{"HeaderRow"},
                     [](const TStringGrid& grid) { return grid.horizontalHeader()->viewport(); }},
        HeaderTarget{{"HeaderColumn"},
                     [](const TStringGrid& grid) { return grid.verticalHeader()->viewport(); }},
        HeaderTarget{{"Corner"},
                     [](const TStringGrid& grid) { return grid.findChild<GridCorner*>(); }}),
    caseName);

struct EditGesture : NamedCase {
    // Takes the whole fixture, so that a gesture can use clickCell as well as the grid. These
    // functions lie outside the class, which is why the fixture's members are public.
    std::function<void(StringGridTest&)> perform;
    // The cell's text once the editor is open, from "old".
    const char16_t* text;
};

class StringGridEditGestureTest : public StringGridTest,
                                  public ::testing::WithParamInterface<EditGesture> {};

TEST_P(StringGridEditGestureTest, OpensTheEditorOnTheCurrentCell) {
    grid.setCells(1, 1, QStringLiteral("old"));
    GetParam().perform(*this);
    // Stops here if no editor opened, as the lines below use its pointer.
    ASSERT_TRUE(editing());
    EXPECT_EQ(grid.currentIndex(), modelIndex(0, 0));
    EXPECT_EQ(editor()->wholeText(), GetParam().text);
    // A typed character replaces "old" and is in the cell while the editor is still open; the
    // other gestures open the editor with the text unchanged.
    EXPECT_EQ(grid.Cells(1, 1), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, StringGridEditGestureTest,
    ::testing::Values(
        EditGesture{{"TypedCharacter"},
                    [](StringGridTest& test) { QTest::keyClick(&test.grid, Qt::Key_A); },
                    u"a"},
        EditGesture{
            {"F2"}, [](StringGridTest& test) { QTest::keyClick(&test.grid, Qt::Key_F2); }, u"old"},
        EditGesture{{"Enter"},
                    [](StringGridTest& test) { QTest::keyClick(&test.grid, Qt::Key_Return); },
                    u"old"},
        EditGesture{
            {"ClickOnCurrentCell"}, [](StringGridTest& test) { test.clickCell(0, 0); }, u"old"}),
    caseName);

TEST_F(StringGridTest, TypingReachesTheCellAtEveryKeystroke) {
    QTest::keyClick(&grid, Qt::Key_A);
    ASSERT_TRUE(editing());
    struct Keystroke {
        Qt::Key key;
        const char16_t* text;
    };
    // Followed from "a": B gives "ab", Left puts the cursor between the two, C gives "acb",
    // Backspace takes the c away again, and End and D give "abd". The keys that only move the
    // cursor must leave the cell as it was.
    const Keystroke keystrokes[] = {{Qt::Key_B, u"ab"},   {Qt::Key_Left, u"ab"},
                                    {Qt::Key_C, u"acb"},  {Qt::Key_Backspace, u"ab"},
                                    {Qt::Key_End, u"ab"}, {Qt::Key_D, u"abd"}};
    for (const Keystroke& keystroke : keystrokes) {
        // The editor is looked up again for each key instead of being kept, so one that closed or
        // was replaced is caught by the assertion and not used through an old pointer.
        QTest::keyClick(editor(), keystroke.key);
        ASSERT_TRUE(editing());
        EXPECT_EQ(grid.Cells(1, 1), keystroke.text);
    }
}

// A handler that changes the counts leaves the view laid out for them when it returns, before
// any event is delivered: the frame that follows shows the new shape and the cells written at
// once, not a frame of the old layout and then, after the view's delayed layout, another.
TEST_F(StringGridTest, AHandlerChangingTheCountsLeavesTheViewLaidOut) {
    grid.setColCount(2);
    grid.setRowCount(2);
    processEvents();
    // One ordinary cell leaves nothing to scroll, so a range above 0 later can come only from the
    // counts set inside the handler.
    ASSERT_EQ(grid.horizontalScrollBar()->maximum(), 0);
    ASSERT_EQ(grid.verticalScrollBar()->maximum(), 0);
    {
        const HandlerScope running;
        grid.setColCount(40);
        grid.setRowCount(40);
        grid.setCells(39, 39, QStringLiteral("last"));
    }
    // No events are processed between the end of the scope and these checks. Doing so would let
    // the view's delayed layout run, and the test would pass even if the handler's end laid
    // nothing out.
    EXPECT_GT(grid.horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(grid.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(shownText(39, 39), u"last");
}

// Rows move down within the columns given, the last coming round to the first, and the views
// hear of it as of writes to those cells: at once from code, once a handler returns inside one.
TEST_F(StringGridTest, RotatingRowsDownMovesTheTextsAndTellsOfThemAsWrites) {
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
            grid.setCells(col, row, label(col, row));
    for (const bool inHandler : {false, true}) {
        SCOPED_TRACE(inHandler ? "in a handler" : "from code");
        ModelSignals told(model());
        {
            // Optional, so that both cases share one body: empty for plain code, and otherwise a
            // scope that ends with this block, after the check that nothing was told and before
            // the checks that it was.
            std::optional<HandlerScope> running;
            if (inHandler)
                running.emplace();
            // Columns 1 to 2, rows 2 to 4: left, top, right, bottom. In model cells this is (0, 1)
            // to (1, 3), the one rectangle expected below.
            grid.rotateRowsDown(1, 2, 2, 4);
            if (inHandler) {
                EXPECT_TRUE(told.none()) << "told before the handler returned";
            }
        }
        ASSERT_EQ(told.cells.size(), 1u);
        EXPECT_EQ(told.cells[0].modelRect, QRect(QPoint(0, 1), QPoint(1, 3)));
        // The second pass turns the rows that the first has already turned. Rows 2, 3, 4 hold the
        // labels 4, 2, 3 after the first and 3, 4, 2 after the second, which is what the two
        // values in each line below stand for.
        EXPECT_EQ(grid.Cells(1, 2), label(1, inHandler ? 3 : 4));
        EXPECT_EQ(grid.Cells(2, 3), label(2, inHandler ? 4 : 2));
        EXPECT_EQ(grid.Cells(1, 4), label(1, inHandler ? 2 : 3));
        EXPECT_EQ(grid.Cells(3, 3), label(3, 3)) << "a column beyond the block";
        EXPECT_EQ(grid.Cells(1, 1), label(1, 1)) << "a row above the block";
        EXPECT_EQ(shownText(2, 3), grid.Cells(2, 3));
    }
    grid.rotateRowsDown(0, 1, 0, 1); // the fixed row and column stay
    EXPECT_EQ(grid.Cells(0, 1), label(0, 1));
    EXPECT_EQ(grid.Cells(1, 0), label(1, 0));
}

TEST_F(StringGridTest, EnterClosesTheEditorKeepingTheText) {
    QTest::keyClick(&grid, Qt::Key_Return);
    QTest::keyClicks(editor(), QStringLiteral("12"));
    QTest::keyClick(editor(), Qt::Key_Return);
    // Lets whatever the closing has queued finish before the grid is asked whether it still has an
    // editor and whether the focus is back.
    processEvents();
    EXPECT_FALSE(editing());
    EXPECT_EQ(grid.Cells(1, 1), u"12");
    EXPECT_EQ(modelIndex(0, 0).data().toString(), u"12");
    EXPECT_TRUE(grid.hasFocus());
}

TEST_F(StringGridTest, EscRestoresTheTextBeforeTheEdit) {
    grid.setCells(1, 1, QStringLiteral("old"));
    QTest::keyClick(&grid, Qt::Key_N);
    QTest::keyClicks(editor(), QStringLiteral("ew"));
    // The typed text has already replaced "old" in the cell, so Esc has to write the old text
    // back; throwing the editor's text away would not be enough.
    ASSERT_EQ(grid.Cells(1, 1), u"new");
    QTest::keyClick(editor(), Qt::Key_Escape);
    processEvents();
    EXPECT_FALSE(editing());
    EXPECT_EQ(grid.Cells(1, 1), u"old");
    EXPECT_EQ(modelIndex(0, 0).data().toString(), u"old");
}

// A text far longer than the editor's window, held by the cell alone, with room to grow in
// place: keys typed beside it and Esc write only the window, the rest staying where it lies,
// where a copy of the whole text would cost a frame each on millions of characters.
TEST_F(StringGridTest, KeysAndEscBesideALongTextLeaveItWhereItLies) {
    constexpr qsizetype length = 100'000;
    QString text;
    // Room for 16 more characters, while at most two are added, so growing needs no new memory and
    // any change of address means a copy was made.
    text.reserve(length + 16);
    text.fill(u'7', length);
    // Moved in, so that the cell is the only holder. A QString kept here as well would share the
    // characters, and the first write would then have to copy them.
    grid.setCells(1, 1, std::move(text));
    const QChar* const buffer = grid.Cells(1, 1).constData();

    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_TRUE(editing());
    QTest::keyClick(editor(), Qt::Key_End);
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_Backspace}) {
        // The text ends in 1, then 12, then 1 again, and the address is compared after each key.
        QTest::keyClick(editor(), key);
        EXPECT_EQ(grid.Cells(1, 1).constData(), buffer) << "copied at key " << key;
    }
    // Compared inside EXPECT_TRUE so that a failure does not print 100,000 characters.
    EXPECT_TRUE(grid.Cells(1, 1) == QString(length, u'7') + u'1');
    QTest::keyClick(editor(), Qt::Key_Escape);
    processEvents();
    EXPECT_FALSE(editing());
    EXPECT_TRUE(grid.Cells(1, 1) == QString(length, u'7'));
    EXPECT_EQ(grid.Cells(1, 1).constData(), buffer);
}

// Esc puts the text back after edits that replace the part of it kept aside, or the window.
struct PutBackCase : NamedCase {
    std::function<void(WindowedLineEdit&)> edit;
};

class StringGridPutBackTest : public StringGridTest,
                              public ::testing::WithParamInterface<PutBackCase> {};

TEST_P(StringGridPutBackTest, EscPutsTheLongTextBack) {
    // 5600 characters in two letters, so a piece put back at the wrong place or left out shows in
    // the comparison and in the length.
    const QString text = QString(5000, u'a') + QString(600, u'b');
    grid.setCells(1, 1, text);
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_TRUE(editing());
    GetParam().edit(*editor());
    ASSERT_TRUE(editing());
    // Guards the test itself: if the edit had no effect, the text would be right after Esc without
    // anything having been put back.
    ASSERT_FALSE(grid.Cells(1, 1) == text) << "the edit changed nothing";
    QTest::keyClick(editor(), Qt::Key_Escape);
    processEvents();
    EXPECT_FALSE(editing());
    EXPECT_TRUE(grid.Cells(1, 1) == text)
        << "a text of " << grid.Cells(1, 1).size() << " characters, not " << text.size();
}

INSTANTIATE_TEST_SUITE_P(
    Edits, StringGridPutBackTest,
    ::testing::Values(
        PutBackCase{{"TypedOverTheTextTheEditorOpensSelected"},
                    [](WindowedLineEdit& editor) { QTest::keyClick(&editor, Qt::Key_5); }},
        PutBackCase{{"TypedUntilTheWindowMoves"},
                    [](WindowedLineEdit& editor) {
                        // End drops the selection the editor opens with, so the keys add to the
                        // text instead of replacing it. As many characters as the longest window
                        // can hold then leave no room in it for what it showed at first.
                        QTest::keyClick(&editor, Qt::Key_End);
                        QTest::keyClicks(&editor, QString(WindowedLineEdit::longestWindow, u'c'));
                    }},
        PutBackCase{{"HomeAndTypedAtTheWindowsStart"},
                    [](WindowedLineEdit& editor) {
                        QTest::keyClick(&editor, Qt::Key_Home);
                        QTest::keyClick(&editor, Qt::Key_Delete);
                        QTest::keyClick(&editor, Qt::Key_X);
                    }},
        PutBackCase{{"PasteLongerThanTheWindow"},
                    [](WindowedLineEdit& editor) {
                        QTest::keyClick(&editor, Qt::Key_End);
                        // 3000 characters arrive in one step, unlike typing. The clipboard is
                        // shared beyond this test, so it is emptied again after the paste.
                        QGuiApplication::clipboard()->setText(QString(3000, u'p'));
                        QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
                        QGuiApplication::clipboard()->clear();
                    }},
        PutBackCase{{"WrittenFromCodeWhileOpen"},
                    [](WindowedLineEdit& editor) {
                        // The editor's parent is the grid's viewport, and the viewport's parent is
                        // the grid.
                        auto& grid =
                            *qobject_cast<TStringGrid*>(editor.parentWidget()->parentWidget());
                        // The cell is written past the editor while it is open, and Esc still has
                        // to bring back the text from before the edit.
                        grid.setCells(1, 1, QString(7000, u'z'));
                    }}),
    caseName);

struct TabCase : NamedCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool editing;
    // Which neighbour gets the focus: the edit after the grid if true, the one before it if false.
    bool forward;
};

class StringGridTabTest : public ::testing::TestWithParam<TabCase> {};

TEST_P(StringGridTabTest, LeavesTheGrid) {
    // Needs neighbours to move the focus to, so it builds its own window and not the fixture's
    // lone grid. Adding the widgets to the layout makes them the window's children, which it
    // deletes, and the order of adding is the order Tab follows.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit;
    auto* grid = new TStringGrid;
    auto* after = new QLineEdit;
    layout->addWidget(before);
    layout->addWidget(grid);
    layout->addWidget(after);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(processEventsUntil([&] { return window.isActiveWindow(); }));
    grid->setFocus();
    if (GetParam().editing)
        QTest::keyClick(grid, Qt::Key_Z);

    // The grid, or its editor while editing: the key goes to whichever holds the focus, as a real
    // one would.
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused, GetParam().key, GetParam().modifiers);
    processEvents();

    EXPECT_EQ(QApplication::focusWidget(), GetParam().forward ? after : before);
    // The editor is closed with its text kept, and the current cell has not moved, so Tab leaves
    // the grid instead of stepping to the next cell as a table view does by default.
    EXPECT_EQ(grid->indexWidget(grid->currentIndex()), nullptr);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 0));
    EXPECT_EQ(grid->Cells(1, 1), GetParam().editing ? u"z" : u"");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StringGridTabTest,
    ::testing::Values(
        TabCase{{"Tab"}, Qt::Key_Tab, Qt::NoModifier, false, true},
        TabCase{{"ShiftTab"}, Qt::Key_Backtab, Qt::ShiftModifier, false, false},
        TabCase{{"TabWhileEditing"}, Qt::Key_Tab, Qt::NoModifier, true, true},
        TabCase{{"ShiftTabWhileEditing"}, Qt::Key_Backtab, Qt::ShiftModifier, true, false}),
    caseName);

struct SelectionGesture : NamedCase {
    // Selects from model cell (1, 1) to model cell (2, 3).
    std::function<void(StringGridTest&)> perform;
};

class StringGridSelectionTest : public StringGridTest,
                                public ::testing::WithParamInterface<SelectionGesture> {};

TEST_P(StringGridSelectionTest, SelectsTheRectangleBetweenTwoCells) {
    GetParam().perform(*this);
    // The anchor (1, 1) is not the current cell when a gesture begins, so pressing it selects and
    // opens no editor. The far corner becomes the current cell, and the six cells between the two
    // are selected.
    EXPECT_EQ(selected(), block(1, 1, 2, 3));
    EXPECT_EQ(grid.currentIndex(), modelIndex(2, 3));
    EXPECT_FALSE(editing());
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, StringGridSelectionTest,
    ::testing::Values(SelectionGesture{{"ShiftArrows"},
                                       [](StringGridTest& test) {
                                           test.clickCell(1, 1);
                                           // From (1, 1) the current cell goes to (1, 2), (2, 2),
                                           // (3, 2), back to (2, 2) and on to (2, 3). The step up
                                           // checks that the selection also shrinks: row 3 must
                                           // not stay selected.
                                           for (const Qt::Key key :
                                                {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down,
                                                 Qt::Key_Up, Qt::Key_Right})
                                               QTest::keyClick(&test.grid, key, Qt::ShiftModifier);
                                       }},
                      SelectionGesture{{"ShiftClick"},
                                       [](StringGridTest& test) {
                                           test.clickCell(1, 1);
                                           test.clickCell(2, 3, Qt::ShiftModifier);
                                       }},
                      SelectionGesture{{"MouseDrag"},
                                       [](StringGridTest& test) {
                                           QWidget* cells = test.grid.viewport();
                                           const QPoint from = test.cellCentre(1, 1);
                                           const QPoint to = test.cellCentre(2, 3);
                                           QTest::mousePress(cells, Qt::LeftButton, {}, from);
                                           QTest::mouseMove(cells, to);
                                           QTest::mouseRelease(cells, Qt::LeftButton, {}, to);
                                       }}),
    caseName);

} // namespace
