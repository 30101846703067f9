// A long run of random actions on the real window, as a person could do them, checked step by
// step against what the handlers' rules say the window shows.
//
//   MATRIX_RANDOM_SEED   the run to replay (default 1); a failure names it and the step
//   MATRIX_RANDOM_STEPS  how many actions (default 3000)
//   MATRIX_RANDOM_TRACE  when set, each step is printed as it starts, to find the step of
//                        a crash
//
// One seed always draws the same actions. The values «Random» writes come from the program's
// own clock-seeded sequence, so a failure also shows the matrix (a small one) before the
// failing step.

#include "random_action_choices.h"
#include "random_action_expected.h"
#include "random_action_input.h"
#include "random_action_reference.h"
#include "random_action_texts.h"
#include "random_action_warnings.h"
#include "windowfixture.h"
#include "windowstate.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <optional>
#include <utility>

namespace {

std::uint64_t seedFromEnvironment() {
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("MATRIX_RANDOM_SEED").toULongLong(&ok);
    return ok ? seed : 1;
}

int stepsFromEnvironment() {
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("MATRIX_RANDOM_STEPS", &ok);
    return ok ? steps : 3000;
}

// What an action is to the window's undo history: a change of the matrix it keeps as a step
// (when the action changes the window at all), Undo, Redo, or anything else.
enum class History { Change, Undo, Redo, Other };

// One action: what it is, for the failure message, and doing it while following it in the
// expected window.
struct Step {
    QString description;
    std::function<void()> perform;
    History history = History::Other;
};

QString quoted(const QString& text) {
    return u'«' + text + u'»';
}

QString shown(const Rows& rows) {
    QStringList lines;
    for (const auto& row : rows)
        lines << QStringList(row.begin(), row.end()).join(u" | ");
    return lines.join(u'\n');
}

class RandomActions : public WindowFixture {
protected:
    RandomActions() { followCountEdits(); }

    Step drawStep();
    QString stateBefore() const;
    // The action, then the window's rules and its history checked.
    void perform(const Step& step);

    const std::uint64_t seed = seedFromEnvironment();
    const int steps = stepsFromEnvironment();
    const bool trace = qEnvironmentVariableIsSet("MATRIX_RANDOM_TRACE");

private:
    void checkInvariants();
    // Checks Undo and Redo against the window as it was before and after the change they take
    // back or make again, where the run knows that change: the last action, a change of the
    // matrix, with nothing since that could have added a step unseen.
    void followHistory(History history, const std::optional<WindowState>& before);
    bool editorOpen();

    Step typeIntoEdit();
    Step pasteIntoEdit();
    Step eraseInEdit();
    Step typeIntoCell();
    Step writeCells();
    Step pasteFromClipboard();
    Step pressRandom();
    Step pressTask1();
    Step pressTask2();
    Step resizeWindow();
    Step restart();
    Step pressUndoOrRedo(History which);
    Step pressUndo() { return pressUndoOrRedo(History::Undo); }
    Step pressRedo() { return pressUndoOrRedo(History::Redo); }

    void followCountEdits();

    TEdit* visibleEdit();
    // Makes a cell the current one as a person does, by a click on it.
    void clickCell(const QModelIndex& index);
    // Up to 4 x 4 cell texts, at most maxRows x maxCols; typedOnly, without control characters.
    Rows drawBlock(int maxRows, int maxCols, bool typedOnly);
    QString textFor(TEdit* edit);
    // Each key by itself, then what Edit1Change made of the texts it saw.
    void pressKeys(TEdit* edit, const std::function<void()>& press);
    void followCountChanges();
    std::vector<CountTexts> takeCountChanges() { return std::exchange(countChanges_, {}); }

    Choices choose{seed};
    ExpectedWindow expected;
    std::vector<CountTexts> countChanges_;
    std::size_t boxesChecked_ = 0;
    QtWarnings qtWarnings_;
    // The window before and after the last change kept as a step, and the one Undo took back.
    using Change = std::pair<WindowState, WindowState>;
    std::optional<Change> lastChange_;
    std::optional<Change> undone_;
    bool undoneLast_ = false;
};

Step RandomActions::drawStep() {
    using Draw = Step (RandomActions::*)();
    struct Weighted {
        int weight;
        Draw draw;
    };
    // In thousandths.
    static const Weighted actions[] = {
        {220, &RandomActions::typeIntoEdit}, {80, &RandomActions::pasteIntoEdit},
        {50, &RandomActions::eraseInEdit},   {130, &RandomActions::typeIntoCell},
        {50, &RandomActions::writeCells},    {50, &RandomActions::pasteFromClipboard},
        {100, &RandomActions::pressRandom},  {90, &RandomActions::pressTask1},
        {150, &RandomActions::pressTask2},   {30, &RandomActions::resizeWindow},
        {10, &RandomActions::restart},       {25, &RandomActions::pressUndo},
        {15, &RandomActions::pressRedo}};
    // Redo comes often right after Undo, where the run knows what it must bring back.
    if (std::exchange(undoneLast_, false) && choose.percent(50))
        return pressRedo();
    int draw = choose.between(1, 1000);
    for (const Weighted& action : actions) {
        if (draw <= action.weight)
            return (this->*action.draw)();
        draw -= action.weight;
    }
    ADD_FAILURE() << "the weights do not add up to 1000";
    return restart();
}

// Connected after the window's own handler, so each record is what Edit1Change has just seen.
void RandomActions::followCountEdits() {
    for (TEdit* edit : {controls().Edit1, controls().Edit2})
        QObject::connect(edit, &TEdit::OnChange, edit, [this] {
            countChanges_.push_back({controls().Edit1->text(), controls().Edit2->text()});
        });
}

TEdit* RandomActions::visibleEdit() {
    std::vector<TEdit*> edits;
    for (TEdit* edit : {controls().Edit1, controls().Edit2, controls().Edit3})
        if (edit->isVisible())
            edits.push_back(edit);
    return edits[choose.between<std::size_t>(0, edits.size() - 1)];
}

QString RandomActions::textFor(TEdit* edit) {
    return edit == controls().Edit3 ? rowNumberText(choose, expected.rows) : countText(choose);
}

void RandomActions::followCountChanges() {
    for (const CountTexts& texts : takeCountChanges())
        expected.countsChanged(texts);
}

void RandomActions::pressKeys(TEdit* edit, const std::function<void()>& press) {
    const QString before = edit->text();
    press();
    // Replacing a selection by the same text counts as a change too, so an unchanged text
    // may have run it once.
    const std::size_t runs = edit == controls().Edit3 || edit->text() == before ? 0 : 1;
    EXPECT_GE(countChanges_.size(), runs) << "a changed count text runs Edit1Change";
    EXPECT_LE(countChanges_.size(), edit == controls().Edit3 ? 0u : 1u);
    followCountChanges();
}

Step RandomActions::typeIntoEdit() {
    TEdit* edit = visibleEdit();
    QString text = textFor(edit);
    if (!typeable(text))
        text.clear();
    return {u"types %1 into %2, one key at a time"_qs.arg(quoted(text), edit->objectName()),
            [this, edit, text] {
                edit->setFocus();
                edit->selectAll();
                if (text.isEmpty())
                    pressKeys(edit, [edit] { pressKey(edit, Qt::Key_Delete); });
                for (const QChar character : text)
                    pressKeys(edit, [edit, character] { typeCharacter(edit, character); });
                EXPECT_EQ(edit->text(), text);
            }};
}

Step RandomActions::pasteIntoEdit() {
    TEdit* edit = visibleEdit();
    const QString text = textFor(edit);
    return {u"pastes %1 over %2"_qs.arg(quoted(text), edit->objectName()),
            [this, edit, text] {
                const bool differs = edit->text() != text;
                edit->setText(text);
                // Assigning the text an edit holds runs nothing.
                EXPECT_EQ(countChanges_.size(), differs && edit != controls().Edit3 ? 1u : 0u);
                followCountChanges();
            },
            History::Change};
}

Step RandomActions::eraseInEdit() {
    TEdit* edit = visibleEdit();
    const bool first = choose.percent(50);
    return {
        u"deletes the %1 character of %2"_qs.arg(first ? u"first" : u"last", edit->objectName()),
        [this, edit, first] {
            edit->setFocus();
            pressKeys(edit, [edit, first] {
                pressKey(edit, first ? Qt::Key_Home : Qt::Key_End);
                pressKey(edit, first ? Qt::Key_Delete : Qt::Key_Backspace);
            });
        }};
}

void RandomActions::clickCell(const QModelIndex& index) {
    // An editor left open from before is closed as a person would, with Enter.
    if (QWidget* open = grid().indexWidget(grid().currentIndex()))
        pressKey(open, Qt::Key_Return);
    grid().setFocus();
    grid().scrollTo(index);
    clickAt(grid().viewport(), grid().visualRect(index).center());
    EXPECT_EQ(grid().currentIndex(), index);
}

Step RandomActions::typeIntoCell() {
    const int modelRow = choose.between(0, grid().model()->rowCount() - 1);
    const int modelCol = choose.between(0, grid().model()->columnCount() - 1);
    QString text = cellText(choose);
    if (!typeable(text))
        text.clear();
    const Qt::Key ending =
        choose.oneOf({Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_unknown});
    const QString endingName =
        ending == Qt::Key_unknown ? u"leaves the editor open"_qs : QKeySequence(ending).toString();
    return {u"types %1 into model cell (%2, %3) through the editor, then %4"_qs.arg(
                quoted(text), QString::number(modelRow), QString::number(modelCol), endingName),
            [this, modelRow, modelCol, text, ending] {
                const QModelIndex index = grid().model()->index(modelRow, modelCol);
                const int col = modelCol + grid().FixedCols();
                const int row = modelRow + grid().FixedRows();
                const QString before = grid().Cells(col, row);
                clickCell(index);
                // The first key opens the editor (unless the click on the current cell did),
                // the editor takes the others.
                const auto editor = [this, index]() -> QWidget* {
                    QWidget* open = grid().indexWidget(index);
                    return open ? open : &grid();
                };
                if (text.isEmpty()) {
                    pressKey(editor(), Qt::Key_F2);
                    pressKey(editor(), Qt::Key_Backspace);
                }
                for (const QChar character : text)
                    typeCharacter(editor(), character);
                EXPECT_EQ(grid().Cells(col, row), text) << "every key reaches the cell";
                if (ending != Qt::Key_unknown)
                    pressKey(editor(), ending);
                EXPECT_EQ(grid().Cells(col, row), ending == Qt::Key_Escape ? before : text);
                followCountChanges();
            },
            ending == Qt::Key_Return || ending == Qt::Key_Tab ? History::Change : History::Other};
}

Rows RandomActions::drawBlock(int maxRows, int maxCols, bool typedOnly) {
    Rows block(
        static_cast<std::size_t>(choose.between(1, std::min(4, maxRows))),
        std::vector<QString>(static_cast<std::size_t>(choose.between(1, std::min(4, maxCols)))));
    for (auto& row : block)
        for (QString& cell : row) {
            cell = cellText(choose);
            if (typedOnly && !typeable(cell))
                cell.clear();
        }
    return block;
}

Step RandomActions::writeCells() {
    if (expected.rows == 0 || expected.cols == 0)
        return typeIntoCell();
    const int top = choose.between(1, expected.rows);
    const int left = choose.between(1, expected.cols);
    const Rows block = drawBlock(expected.rows - top + 1, expected.cols - left + 1, false);
    return {u"writes at cell (%1, %2), as a paste would:\n%3"_qs.arg(
                QString::number(left), QString::number(top), shown(block)),
            [this, top, left, block] {
                for (std::size_t r = 0; r < block.size(); ++r)
                    for (std::size_t c = 0; c < block[r].size(); ++c) {
                        const int col = left + static_cast<int>(c);
                        const int row = top + static_cast<int>(r);
                        grid().setCells(col, row, block[r][c]);
                        EXPECT_EQ(grid().Cells(col, row), block[r][c]);
                    }
            }};
}

Step RandomActions::pasteFromClipboard() {
    // From a matrix cell in view, a block that may reach beyond the view's edges.
    const int viewRows = grid().RowCount() - 1;
    const int viewCols = grid().ColCount() - 1;
    if (viewRows < 1 || viewCols < 1)
        return typeIntoCell();
    const int top = choose.between(1, viewRows);
    const int left = choose.between(1, viewCols);
    // Tabs and line breaks are the block's own.
    const Rows block = drawBlock(4, 4, true);
    QStringList lines;
    for (const auto& row : block)
        lines << QStringList(row.begin(), row.end()).join(u'\t');
    // A line break may end the last row, as spreadsheets write it; it must where a last row
    // of one empty cell would otherwise be no row at all. Without one, a single empty cell
    // is an empty clipboard.
    const bool lastRowEmpty =
        block.size() > 1 && block.back().size() == 1 && block.back().front().isEmpty();
    const QString ending = lastRowEmpty ? choose.oneOf({u"\n"_qs, u"\r\n"_qs})
                                        : choose.oneOf({u""_qs, u"\n"_qs, u"\r\n"_qs});
    const QString text = lines.join(u'\n') + ending;
    return {u"pastes with Ctrl+V at cell (%1, %2):\n%3"_qs.arg(QString::number(left),
                                                               QString::number(top), shown(block)),
            [this, top, left, block, text] {
                Rows before = block;
                for (std::size_t r = 0; r < block.size(); ++r)
                    for (std::size_t c = 0; c < block[r].size(); ++c)
                        before[r][c] =
                            grid().Cells(left + static_cast<int>(c), top + static_cast<int>(r));
                const QModelIndex index =
                    grid().model()->index(top - grid().FixedRows(), left - grid().FixedCols());
                clickCell(index);
                // A click on the current cell opens its editor, which would take the paste.
                if (QWidget* open = grid().indexWidget(index))
                    pressKey(open, Qt::Key_Escape);
                QGuiApplication::clipboard()->setText(text);
                pressKey(&grid(), Qt::Key_V, Qt::ControlModifier);
                // Only the grid's ordinary cells take the block, as far as the counts go; an
                // empty clipboard pastes nothing.
                for (std::size_t r = 0; r < block.size(); ++r)
                    for (std::size_t c = 0; c < block[r].size(); ++c) {
                        const int col = left + static_cast<int>(c);
                        const int row = top + static_cast<int>(r);
                        const bool pasted =
                            !text.isEmpty() && col < grid().ColCount() && row < grid().RowCount();
                        EXPECT_EQ(grid().Cells(col, row), pasted ? block[r][c] : before[r][c])
                            << "cell (" << col << ", " << row << ")";
                    }
                followCountChanges();
            },
            History::Change};
}

Step RandomActions::pressRandom() {
    return {u"presses «Random»"_qs,
            [this] {
                press(*controls().Button1);
                for (const auto& row : matrix(expected.rows, expected.cols))
                    for (const QString& cell : row) {
                        const std::optional<std::int32_t> drawn = integerFrom(cell);
                        ASSERT_TRUE(drawn) << "not an integer: " << cell.toStdString();
                        EXPECT_EQ(cell, QString::number(*drawn));
                        EXPECT_GE(*drawn, -50);
                        EXPECT_LE(*drawn, 49);
                    }
            },
            History::Change};
}

Step RandomActions::pressTask1() {
    return {u"presses «Задача 1»"_qs, [this] {
                const std::optional<IntRows> column = integersOf(matrix(expected.rows, 1));
                press(*controls().Button2);
                expected.narrowed = true;
                expected.vectorView = true;
                expected.resultShown = true;
                if (column)
                    expected.evenCount = QString::number(evenCount(*column));
                else
                    ++expected.reports;
                EXPECT_EQ(controls().Label8->text(), expected.evenCount);
                EXPECT_EQ(grid().Cells(0, 0), u"  i");
                EXPECT_EQ(grid().Cells(1, 0), u" A[i]");
            }};
}

Step RandomActions::pressTask2() {
    return {u"presses «Задача 2» with k = %1"_qs.arg(quoted(controls().Edit3->text())),
            [this] {
                const CountTexts texts{controls().Edit1->text(), controls().Edit2->text()};
                const int rowsBefore = expected.rows;
                const int colsBefore = expected.cols;
                const Rows before = matrix(rowsBefore, colsBefore);
                const std::optional<int> k = countFrom(controls().Edit3->text());
                const std::optional<IntRows> values = integersOf(before);
                press(*controls().Button4);
                expected.narrowed = false;
                expected.vectorView = false;
                expected.resultShown = false;
                if (!k || !values || expected.rows == 255) {
                    ++expected.reports;
                    EXPECT_TRUE(takeCountChanges().empty());
                    EXPECT_EQ(matrix(expected.rows, expected.cols), before);
                    return;
                }
                // The run grows the count first, then assigns it to Edit1, whose change runs
                // Edit1Change inside the run.
                ++expected.rows;
                const QString grownText = QString::number(expected.rows);
                std::vector<CountTexts> nested;
                if (texts.rows != grownText)
                    nested.push_back({grownText, texts.cols});
                EXPECT_EQ(countChanges_, nested);
                EXPECT_EQ(controls().Edit1->text(), grownText);
                followCountChanges();
                expected.sized(expected.rows, expected.cols);

                const std::optional<IntRows> result = withColumnSums(
                    resized(*values, expected.rows, expected.cols), static_cast<std::uint32_t>(*k));
                if (!result) {
                    ++expected.reports;
                    EXPECT_EQ(matrix(rowsBefore, colsBefore), before)
                        << "a sum that overflows writes nothing";
                    return;
                }
                EXPECT_EQ(matrix(expected.rows, expected.cols), textsOf(*result));
                EXPECT_EQ(grid().Cells(0, 0), u"A[i,j]");
            },
            History::Change};
}

Step RandomActions::pressUndoOrRedo(History which) {
    const bool undo = which == History::Undo;
    return {undo ? u"presses Ctrl+Z in the grid"_qs : u"presses Ctrl+Y in the grid"_qs,
            [this, undo] {
                // The window's keys reach it while it is active, as it is again once a report
                // has closed.
                form().activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
                grid().setFocus();
                pressKey(&grid(), undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
                undoneLast_ = undo;
                // The window as the step leaves it is what the rules go on from.
                expected.rows = MatrixRows;
                expected.cols = MatrixCols;
                expected.narrowed = grid().ColCount() != MatrixCols + 1;
                expected.vectorView = controls().Edit2->isHidden();
                expected.resultShown = !controls().Label8->isHidden();
            },
            which};
}

void RandomActions::perform(const Step& step) {
    // An editor left open may close, and its edit become a step, in any action.
    if (editorOpen()) {
        lastChange_.reset();
        undone_.reset();
    }
    // Only a change is compared with the window before it.
    const std::optional<WindowState> before =
        step.history == History::Change ? std::optional(windowState(Cells::Shown)) : std::nullopt;
    const int reportsBefore = expected.reports;
    step.perform();
    settle();
    checkInvariants();
    // An action that ends in a report adds no step, whatever it has done by then.
    followHistory(expected.reports == reportsBefore ? step.history : History::Other, before);
}

bool RandomActions::editorOpen() {
    return grid().indexWidget(grid().currentIndex()) != nullptr;
}

void RandomActions::followHistory(History history, const std::optional<WindowState>& before) {
    if (history == History::Undo || history == History::Redo) {
        const bool undo = history == History::Undo;
        std::optional<Change>& taken = undo ? lastChange_ : undone_;
        if (taken) {
            EXPECT_TRUE(sameWindow(windowState(Cells::Shown), undo ? taken->first : taken->second))
                << (undo ? "Undo brings back the window before the change"
                         : "Redo brings back the window after the change");
        }
        (undo ? undone_ : lastChange_) = std::exchange(taken, std::nullopt);
        return;
    }
    // Anything else may have changed the window, so what Undo and Redo bring back is unknown.
    if (history != History::Change) {
        undone_.reset();
        lastChange_.reset();
        return;
    }
    WindowState after = windowState(Cells::Shown);
    // A change that changed nothing added no step: the one before it is still the last.
    if (after == *before)
        return;
    undone_.reset();
    lastChange_.reset();
    // A count text that takes no count (the other edit empty) changes the texts alone: no step.
    WindowState textsAside = after;
    textsAside.rowsText = before->rowsText;
    textsAside.colsText = before->colsText;
    if (!(textsAside == *before))
        lastChange_ = Change(*before, std::move(after));
}

Step RandomActions::resizeWindow() {
    const QSize size(choose.between(120, 1400), choose.between(80, 1000));
    return {u"resizes the window to %1 x %2"_qs.arg(size.width()).arg(size.height()),
            [this, size] { form().resize(size); }};
}

// Also what brings back the grid's header row and column once a count of 0 dropped them.
Step RandomActions::restart() {
    return {u"presses «Выход» and starts the program again"_qs, [this] {
                press(*controls().Button3);
                EXPECT_TRUE(form().isHidden());
                delete Form1;
                static_cast<TApplication*>(qApp)->CreateForm(Form1);
                Form1->show();
                Form1->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
                followCountEdits();
                lastChange_.reset();
                undone_.reset();
                expected = ExpectedWindow{};
                expected.reports = static_cast<int>(reports.shown().size());
            }};
}

QString RandomActions::stateBefore() const {
    QString state = u"Edit1 %1, Edit2 %2, Edit3 %3, counts %4 x %5"_qs.arg(
        quoted(controls().Edit1->text()), quoted(controls().Edit2->text()),
        quoted(controls().Edit3->text()), QString::number(MatrixRows), QString::number(MatrixCols));
    if (MatrixRows <= 12 && MatrixCols <= 12)
        state += u", matrix:\n"_qs + shown(matrix(MatrixRows, MatrixCols));
    return state;
}

void RandomActions::checkInvariants() {
    const QStringList warnings = qtWarnings_.take();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    EXPECT_TRUE(countChanges_.empty());
    // Every box is a failure report: the error icon would be an exception escaped to the
    // event loop.
    for (; boxesChecked_ < reports.shown().size(); ++boxesChecked_) {
        const ShownBox& box = reports.shown()[boxesChecked_];
        EXPECT_EQ(box.text, u"Некорректные данные!");
        EXPECT_EQ(box.icon, QMessageBox::NoIcon) << "an exception escaped to the event loop";
    }
    EXPECT_EQ(reports.shown().size(), static_cast<std::size_t>(expected.reports));
    EXPECT_EQ(MatrixRows, expected.rows);
    EXPECT_EQ(MatrixCols, expected.cols);
    EXPECT_EQ(grid().RowCount(), MatrixRows + 1);
    EXPECT_EQ(grid().ColCount(), expected.narrowed ? 2 : MatrixCols + 1);
    EXPECT_EQ(grid().FixedRows(), expected.headerRow ? 1 : 0);
    EXPECT_EQ(grid().FixedCols(), expected.headerColumn ? 1 : 0);
    EXPECT_EQ(controls().Edit2->isHidden(), expected.vectorView);
    EXPECT_EQ(controls().Edit3->isHidden(), expected.vectorView);
    EXPECT_EQ(controls().Label7->isHidden(), !expected.vectorView);
    EXPECT_EQ(controls().Label8->isHidden(), !expected.resultShown);
    // Only a header column that has turned ordinary can be typed over.
    if (expected.headerColumn) {
        for (int row = 1; row <= MatrixRows; ++row)
            ASSERT_EQ(grid().Cells(0, row), QString::number(row));
    }
}

TEST_F(RandomActions, KeepTheWindowAsItsRulesSay) {
    for (int step = 1; step <= steps && !HasFailure(); ++step) {
        const QString before = stateBefore();
        const Step next = drawStep();
        SCOPED_TRACE(u"MATRIX_RANDOM_SEED=%1, step %2 of %3: %4\nbefore it: %5"_qs
                         .arg(QString::number(seed), QString::number(step), QString::number(steps),
                              next.description, before)
                         .toStdString());
        if (trace) {
            std::fprintf(stderr, "step %d: %s\n", step, qPrintable(next.description));
            std::fflush(stderr);
        }
        perform(next);
    }
}

} // namespace
