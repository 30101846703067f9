/*
 * Takes a snapshot of the window's counts, texts, visibility and cells, and compares two such
 * snapshots. windowState() reads the live controls of the current form, so a fixture must be
 * alive; the result holds its own data and can be kept while the window changes. sameWindow() goes
 * from the counts to the cells and stops at the first difference.
 */
#include "windowstate.h"

#include "toolkit/strtoint.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// A count edit's text as it shows its count: one that does not read as the count (empty, refused
// or not taken yet) shows it as plain decimal, as the count's text Undo puts back.
QString showing(const QString& text, int count) {
    // With a count of 5, a text "7" or an empty one gives "5", while a text that converts to 5 is
    // kept exactly as typed.
    try {
        if (StrToInt(text) == count)
            return text;
    } catch (const EConvertError&) {
        // shows no count
    }
    return QString::number(count);
}

} // namespace

WindowState windowState(Cells cells) {
    const FormControls window = controls();
    const TStringGrid& grid = *window.StringGrid1;
    // The whole store, or the cells that the grid and the counts reach.
    const bool all = cells == Cells::All;
    // The larger of the two reaches is taken, so cells are still read when the grid and the count
    // disagree. A grid of 6 rows with 5 matrix rows gives max(5, 5) = 5, which is rows 0 to 5 with
    // the header. The braces give std::max two arguments of one type.
    const int lastRow = all ? 256 : std::max(grid.RowCount() - 1, int{MatrixRows});
    const int lastCol = all ? 256 : std::max(grid.ColCount() - 1, int{MatrixCols});
    WindowState state{MatrixRows,
                      MatrixCols,
                      showing(window.Edit1->text(), MatrixRows),
                      showing(window.Edit2->text(), MatrixCols),
                      grid.RowCount(),
                      grid.ColCount(),
                      {},
                      Rows(static_cast<std::size_t>(lastRow + 1))};
    // The order fixes what each position in the vector means, so two snapshots compare like with
    // like.
    for (const QWidget* control :
         std::initializer_list<const QWidget*>{window.Label4, window.Edit2, window.Label5,
                                               window.Edit3, window.Label7, window.Label8})
        state.shown.push_back(!control->isHidden());
    for (int row = 0; row <= lastRow; ++row)
        for (int col = 0; col <= lastCol; ++col)
            state.cells[static_cast<std::size_t>(row)].push_back(grid.Cells(col, row));
    return state;
}

::testing::AssertionResult sameWindow(const WindowState& shown, const WindowState& expected) {
    const auto differs = [](const char* what, const auto& got, const auto& wanted) {
        return ::testing::AssertionFailure() << what << " is " << ::testing::PrintToString(got)
                                             << ", expected " << ::testing::PrintToString(wanted);
    };
    if (shown.matrixRows != expected.matrixRows || shown.matrixCols != expected.matrixCols)
        return differs("the counts", std::pair(shown.matrixRows, shown.matrixCols),
                       std::pair(expected.matrixRows, expected.matrixCols));
    if (shown.rowsText != expected.rowsText || shown.colsText != expected.colsText)
        return differs("the count texts", std::pair(shown.rowsText, shown.colsText),
                       std::pair(expected.rowsText, expected.colsText));
    if (shown.gridRows != expected.gridRows || shown.gridCols != expected.gridCols)
        return differs("the grid", std::pair(shown.gridRows, shown.gridCols),
                       std::pair(expected.gridRows, expected.gridCols));
    if (shown.shown != expected.shown)
        return differs("the controls shown", shown.shown, expected.shown);
    // The bounds come from expected alone, so both snapshots must be taken with the same Cells
    // choice. Counts and grid shape are known to be equal by now, which then makes both cell
    // tables the same size.
    for (std::size_t row = 0; row < expected.cells.size(); ++row)
        for (std::size_t col = 0; col < expected.cells[row].size(); ++col)
            if (shown.cells[row][col] != expected.cells[row][col])
                return differs(
                    ("cell (" + std::to_string(col) + ", " + std::to_string(row) + ")").c_str(),
                    shown.cells[row][col], expected.cells[row][col]);
    return ::testing::AssertionSuccess();
}
