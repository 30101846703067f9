// Undo and Redo of every kind of change of the matrix, checked against the window as it stood
// before and after the change.

#include "namedcase.h"
#include "random_action_input.h"
#include "windowfixture.h"
#include "windowstate.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>

#include <functional>
#include <string>
#include <tuple>
#include <utility>

namespace {

// The keys of the window's shortcuts reach it while it is active, as it is again once a failure
// report has closed.
void pressOnGrid(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    Form1->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
    controls().StringGrid1->setFocus();
    pressKey(controls().StringGrid1, key, modifiers);
}

void undo() {
    pressOnGrid(Qt::Key_Z, Qt::ControlModifier);
}

// Either key of Redo.
void redo(bool shifted) {
    shifted ? pressOnGrid(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier)
            : pressOnGrid(Qt::Key_Y, Qt::ControlModifier);
}

// A cell's text typed through its editor, closed with Enter.
void typeIntoCell(int col, int row, const QString& text) {
    TStringGrid& grid = *controls().StringGrid1;
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(row - grid.FixedRows(), col - grid.FixedCols()));
    pressKey(&grid, Qt::Key_F2);
    auto* editor = qobject_cast<WindowedLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    for (const QChar character : text)
        typeCharacter(editor, character);
    pressKey(editor, Qt::Key_Return);
}

void typeCount(TEdit& edit, const QString& text) {
    edit.setFocus();
    edit.selectAll();
    for (const QChar character : text)
        typeCharacter(&edit, character);
    settle();
}

// The matrix's size: small, as the window starts, or the largest.
struct Size {
    const char* name;
    int rows;
    int cols;
};

// A kind of change, made the way a user makes it, on a matrix of the given size filled with
// «Random», after what it needs first.
struct Change {
    const char* name;
    std::function<void(const Size&)> make;
    std::function<void()> prepare = [] {};
};

// The text of a block of rows x cols cells "row.column".
QString blockText(int rows, int cols) {
    QStringList lines;
    for (int row = 1; row <= rows; ++row) {
        QStringList cells;
        for (int col = 1; col <= cols; ++col)
            cells << QStringLiteral("%1.%2").arg(row).arg(col);
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n');
}

const Change changes[] = {
    // A value «Random» never writes, so the edit always changes the cell.
    {"CellEdit", [](const Size& size) { typeIntoCell(size.cols, size.rows, u"50"_qs); }},
    {"Paste",
     [](const Size& size) {
         QGuiApplication::clipboard()->setText(blockText(size.rows, size.cols));
         TStringGrid& grid = *controls().StringGrid1;
         grid.setCurrentIndex(grid.model()->index(0, 0));
         pressOnGrid(Qt::Key_V, Qt::ControlModifier);
     }},
    {"Random", [](const Size&) { press(*controls().Button1); }},
    {"Task2", [](const Size&) { press(*controls().Button4); }},
    // Undo goes back to Task 1's view, as the click left it.
    {"Task2FromTask1sView", [](const Size&) { press(*controls().Button4); },
     [] { press(*controls().Button2); }},
    {"FewerRows", [](const Size&) { typeCount(*controls().Edit1, u"2"_qs); }},
    {"FewerColumns", [](const Size&) { typeCount(*controls().Edit2, u"1"_qs); }},
    // The columns a smaller count hid come back; an assignment is one change, as a paste is.
    {"MoreColumns",
     [](const Size& size) {
         controls().Edit2->setText(QString::number(size.cols));
         settle();
     },
     [] { typeCount(*controls().Edit2, u"1"_qs); }},
};

// What follows the change: each a sequence of Undo and Redo with the state it must leave.
enum class Sequence { Undo, Redo, UndoAfterRedo, NewChangeAfterUndo };

class UndoTable : public WindowFixture,
                  public ::testing::WithParamInterface<std::tuple<Change, Size, Sequence>> {
protected:
    // The matrix of the given size, filled, its steps taken: Task 2 needs a row to grow by.
    void prepare(const Size& size) {
        controls().Edit1->setText(QString::number(size.rows));
        controls().Edit2->setText(QString::number(size.cols));
        press(*controls().Button1);
        settle();
    }
};

TEST_P(UndoTable, BringsBackTheWindowAsItWas) {
    const auto& [change, size, sequence] = GetParam();
    prepare(size);
    change.prepare();
    const WindowState before = windowState();
    change.make(size);
    settle();
    const WindowState after = windowState();
    ASSERT_FALSE(sameWindow(after, before)) << "the change changed nothing";
    const int reportsBefore = failureReports();

    undo();
    EXPECT_TRUE(sameWindow(windowState(), before)) << "Undo";
    if (sequence == Sequence::Undo)
        return;
    if (sequence == Sequence::NewChangeAfterUndo) {
        typeIntoCell(1, 1, u"99"_qs);
        const WindowState changed = windowState();
        redo(false);
        EXPECT_TRUE(sameWindow(windowState(), changed)) << "Redo after a new change";
        undo();
        EXPECT_TRUE(sameWindow(windowState(), before)) << "Undo of the new change";
        return;
    }
    redo(sequence == Sequence::UndoAfterRedo);
    EXPECT_TRUE(sameWindow(windowState(), after)) << "Redo";
    if (sequence == Sequence::UndoAfterRedo) {
        undo();
        EXPECT_TRUE(sameWindow(windowState(), before)) << "Undo after Redo";
        redo(false);
        EXPECT_TRUE(sameWindow(windowState(), after)) << "Redo again";
    }
    EXPECT_EQ(failureReports(), reportsBefore) << "Undo and Redo report nothing";
}

std::ostream& operator<<(std::ostream& out, const Change& change) {
    return out << change.name;
}

std::ostream& operator<<(std::ostream& out, const Size& size) {
    return out << size.name;
}

std::string tableCaseName(const ::testing::TestParamInfo<UndoTable::ParamType>& info) {
    static const char* const sequences[] = {"Undo", "Redo", "UndoAfterRedo", "NewChangeAfterUndo"};
    const auto& [change, size, sequence] = info.param;
    return std::string(change.name) + size.name + sequences[static_cast<int>(sequence)];
}

INSTANTIATE_TEST_SUITE_P(
    Steps, UndoTable,
    ::testing::Combine(::testing::ValuesIn(changes),
                       // The largest a «Задача 2» can still grow.
                       ::testing::Values(Size{"Small", 3, 4}, Size{"Full", 254, 255}),
                       ::testing::Values(Sequence::Undo, Sequence::Redo, Sequence::UndoAfterRedo,
                                         Sequence::NewChangeAfterUndo)),
    tableCaseName);

using Undo = WindowFixture;

TEST_F(Undo, TakesBackTheStepsNewestFirstToTheWindowAtStart) {
    const WindowState start = windowState();
    std::vector<WindowState> states;
    typeCount(*controls().Edit1, u"7"_qs);
    states.push_back(windowState());
    press(*controls().Button1);
    states.push_back(windowState());
    typeIntoCell(2, 3, u"$1F"_qs);
    states.push_back(windowState());
    press(*controls().Button4);
    for (auto state = states.rbegin(); state != states.rend(); ++state) {
        undo();
        EXPECT_TRUE(sameWindow(windowState(), *state));
    }
    undo();
    EXPECT_TRUE(sameWindow(windowState(), start));
    undo(); // nothing left: changes nothing
    EXPECT_TRUE(sameWindow(windowState(), start));
}

// A handler that ends in the failure report adds no step, whatever it has done by then, and drops
// none: Undo then takes back the step before it, and Redo makes it again.
struct FailingRun : NamedCase {
    std::function<void()> prepare;
    std::function<void()> run;
};

class UndoAfterAFailure : public WindowFixture, public ::testing::WithParamInterface<FailingRun> {};

TEST_P(UndoAfterAFailure, TakesBackTheStepBeforeIt) {
    press(*controls().Button1);
    GetParam().prepare();
    const QString before = controls().StringGrid1->Cells(4, 5);
    typeIntoCell(4, 5, u"50"_qs); // never drawn by «Random»: always a change
    GetParam().run();
    ASSERT_EQ(failureReports(), 1);
    const int rows = MatrixRows;
    undo();
    EXPECT_EQ(controls().StringGrid1->Cells(4, 5), before);
    EXPECT_EQ(MatrixRows, rows) << "what the failed run did stays";
    redo(false);
    EXPECT_EQ(controls().StringGrid1->Cells(4, 5), u"50");
    EXPECT_EQ(failureReports(), 1);
}

INSTANTIATE_TEST_SUITE_P(Runs, UndoAfterAFailure,
                         ::testing::Values(FailingRun{{"RefusedK"},
                                                      [] { controls().Edit3->setText(u"abc"_qs); },
                                                      [] { press(*controls().Button4); }},
                                           // The row count has grown by then.
                                           FailingRun{{"SumBeyondThirtyTwoBits"},
                                                      [] {
                                                          typeIntoCell(1, 1, u"2147483647"_qs);
                                                          typeIntoCell(1, 2, u"1"_qs);
                                                      },
                                                      [] { press(*controls().Button4); }},
                                           FailingRun{
                                               {"RefusedCount"},
                                               [] {},
                                               // As a paste: typed, 3 and 30 would be counts taken.
                                               [] { controls().Edit1->setText(u"300"_qs); }},
                                           FailingRun{{"CellNoInteger"},
                                                      [] { typeIntoCell(2, 2, u"x"_qs); },
                                                      [] { press(*controls().Button4); }}),
                         caseName);

TEST_F(Undo, OfTask2BringsBackTheCountsTextsAndKAsBeforeTheClick) {
    press(*controls().Button1);
    controls().Edit2->setText(u"x"_qs); // refused: reported once more inside the run
    const WindowState before = windowState();
    press(*controls().Button4);
    ASSERT_EQ(MatrixRows, 6);
    undo();
    EXPECT_TRUE(sameWindow(windowState(), before));
    EXPECT_EQ(controls().Edit3->text(), u"3");
}

// The edit's text before the key, however it spelled the count; one that showed none (emptied)
// comes back as the count.
TEST_F(Undo, OfACountTypedBringsBackTheTextTheCountWasTakenFrom) {
    controls().Edit1->setText(u" $05"_qs);
    typeCount(*controls().Edit1, u"7"_qs);
    undo();
    EXPECT_EQ(controls().Edit1->text(), u" $05");
    EXPECT_EQ(MatrixRows, 5);
    type(*controls().Edit1, QString()); // Delete over all of it
    typeCount(*controls().Edit1, u"8"_qs);
    undo();
    EXPECT_EQ(controls().Edit1->text(), u"5");
    EXPECT_EQ(MatrixRows, 5);
}

TEST_F(Undo, KeysInTheOpenCellEditorAreTheEditorsOwn) {
    press(*controls().Button1);
    const WindowState filled = windowState();
    TStringGrid& grid = *controls().StringGrid1;
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(1, 1));
    pressKey(&grid, Qt::Key_F2);
    auto* editor = qobject_cast<WindowedLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    pressKey(editor, Qt::Key_End);
    typeCharacter(editor, u'5');
    ASSERT_EQ(grid.Cells(2, 2), filled.cells[2][2] + u'5');
    pressKey(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(grid.Cells(2, 2), filled.cells[2][2]) << "the editor's own Undo";
    pressKey(editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(grid.Cells(2, 2), filled.cells[2][2] + u'5') << "the editor's own Redo";
    EXPECT_EQ(QApplication::focusWidget(), editor);
    pressKey(editor, Qt::Key_Return);
    EXPECT_EQ(grid.Cells(3, 3), filled.cells[3][3]) << "«Random» not taken back";
    undo();
    EXPECT_TRUE(sameWindow(windowState(), filled)) << "the edit was one step";
}

TEST_F(Undo, KeysInACountEditAreTheEditsOwn) {
    press(*controls().Button1);
    typeCount(*controls().Edit1, u"7"_qs);
    press(*controls().Button1);
    const WindowState filled = windowState();
    TEdit& edit = *controls().Edit1;
    edit.setFocus();
    pressKey(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), u"5") << "the edit's own Undo";
    EXPECT_EQ(MatrixRows, 5) << "a change of the count, as typing is";
    EXPECT_EQ(controls().StringGrid1->Cells(1, 1), filled.cells[1][1]) << "«Random» not taken back";
    undo();
    EXPECT_TRUE(sameWindow(windowState(), filled));
}

TEST_F(Undo, AndRedoAreOfferedByTheGridsContextMenuWhileThereIsAStepToTake) {
    const QList<QAction*> actions = controls().StringGrid1->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(controls().StringGrid1->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_FALSE(actions[1]->isEnabled());
    press(*controls().Button1);
    EXPECT_TRUE(actions[0]->isEnabled());
    EXPECT_FALSE(actions[1]->isEnabled());
    const Rows filled = matrix(5, 4);
    actions[0]->trigger();
    EXPECT_EQ(matrix(5, 4), Rows(5, std::vector<QString>(4)));
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_TRUE(actions[1]->isEnabled());
    actions[1]->trigger();
    EXPECT_EQ(matrix(5, 4), filled);
}

// What the grid's model tells its observers, a screen reader among them, as they hear it.
class ModelNews {
public:
    explicit ModelNews(const QAbstractItemModel& model) {
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &context_,
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             told_ << u"cells (%1, %2)-(%3, %4)"_qs.arg(from.row())
                                          .arg(from.column())
                                          .arg(to.row())
                                          .arg(to.column());
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &context_,
                         [this](const QModelIndex&, int first, int last) {
                             told_ << u"rows %1-%2 in"_qs.arg(first).arg(last);
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &context_,
                         [this](const QModelIndex&, int first, int last) {
                             told_ << u"rows %1-%2 out"_qs.arg(first).arg(last);
                         });
    }
    QStringList take() { return std::exchange(told_, {}); }

private:
    QObject context_;
    QStringList told_;
};

TEST_F(Undo, AndRedoAreToldAsTheChangeTheyTakeBackOrMakeAgain) {
    ModelNews news(*controls().StringGrid1->model());
    press(*controls().Button1);
    const QStringList filled = news.take();
    ASSERT_EQ(filled, QStringList{u"cells (0, 0)-(4, 3)"_qs});
    undo();
    EXPECT_EQ(news.take(), filled);
    redo(false);
    EXPECT_EQ(news.take(), filled);

    typeCount(*controls().Edit1, u"2"_qs);
    ASSERT_EQ(news.take(), QStringList{u"rows 2-4 out"_qs});
    undo();
    EXPECT_EQ(news.take(), QStringList{u"rows 2-4 in"_qs});
}

// The step keeps the pasted text, not a copy of it: held once, in the grid and the history.
TEST_F(Undo, OfAHugePasteHoldsTheTextOnce) {
    QGuiApplication::clipboard()->setText(QString(1'000'000, u'4'));
    pressOnGrid(Qt::Key_V, Qt::ControlModifier);
    const QChar* const pasted = controls().StringGrid1->Cells(1, 1).constData();
    QGuiApplication::clipboard()->clear();
    undo();
    EXPECT_EQ(controls().StringGrid1->Cells(1, 1), QString());
    redo(false);
    EXPECT_EQ(controls().StringGrid1->Cells(1, 1).constData(), pasted);
}

} // namespace
