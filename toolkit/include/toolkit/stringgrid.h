#pragma once

#include "toolkit/gridchange.h"
#include "toolkit/gridmodel.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTableView>

#include <optional>
#include <utility>
#include <vector>

class GridCorner;
class UndoHistory;

// A grid of texts with one fixed (header) row and column that stay in view while the other
// cells scroll. A cell's text is kept by its (column, row) whatever the counts: lowering a
// count hides cells, raising it shows them again, and cells beyond the counts can be written.
// Writing a cell from code raises nothing a program can bind to.
//
// Views and every other observer of the model (a screen reader, a proxy, a second view) hear of
// a change before control returns to the event loop: of a count change and of a write from code
// within the call, or, for writes inside an UpdateScope or an event handler of the toolkit's
// controls, once when the outermost of them returns (see handlerscope.h).
//
// Typing, F2, Enter, a click on the current cell and a double click on any ordinary cell open
// the cell's editor; the fixed row and column are never edited. Ctrl+C and Ctrl+V copy and paste
// blocks of cells as spreadsheets do (see gridclipboard.h). To a screen reader the grid is a
// table of its ordinary cells with the fixed row and column as their headers, and the corner
// cell's text, while the corner is shown, is the grid's description.
//
// The grid keeps its window's undo history: a paste is one step of it, and so is what one opening
// of the cell editor changed in the cell. Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z) take a step back and
// make it again while the grid has the focus, so an open editor keeps them for its own text; the
// grid's context menu offers both.
class TStringGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(int RowCount READ RowCount WRITE setRowCount)
    Q_PROPERTY(int ColCount READ ColCount WRITE setColCount)

public:
    explicit TStringGrid(QWidget* parent = nullptr);

    int RowCount() const;
    // Below 1 is taken as 1. A count not above FixedRows lowers FixedRows to count - 1 for
    // good: raising the count again keeps the former header row an ordinary row.
    void setRowCount(int rows);
    int ColCount() const;
    void setColCount(int cols);
    int FixedRows() const;
    int FixedCols() const;

    // (column, row), both from 0.
    QString Cells(int col, int row) const { return model_->cell(col, row); }
    // The texts of `count` cells of row `row` from column `left` on, in order, for reading many
    // cells at once; none where any of them reads as empty for never having been written.
    const QString* rowTexts(int left, int row, int count) const {
        return model_->rowTexts(left, row, count);
    }
    // Inline, as a grid filled cell by cell writes once a cell.
    void setCells(int col, int row, QString text) { model_->setCell(col, row, std::move(text)); }

    // Ordinary cells of row `row` from column `left` on, up to column `right`, each given its text
    // in place by `next` (a `bool(QString&)`) until it answers false; told to the views as writes
    // of those cells are. For a writer of many cells, with the grid's bookkeeping once a row.
    template <class Next> void setRowCells(int left, int row, int right, Next&& next) {
        model_->setRowCells(left, row, right, std::forward<Next>(next));
    }

    // Rows top to bottom of ordinary cells in columns left to right each move one row down, and
    // row bottom's texts come round to row top, told to the views as writes of those cells
    // are: a row made room for above others without writing each cell below it again.
    void rotateRowsDown(int left, int right, int top, int bottom) {
        model_->rotateRowsDown(left, right, top, bottom);
    }

    // While one is open, writes from code are stored at once and told to the views when the
    // outermost scope closes: one dataChanged for the ordinary cells written, one
    // headerDataChanged for each header row or column written, the corner's new text. Nestable.
    class UpdateScope {
    public:
        explicit UpdateScope(TStringGrid& grid);
        ~UpdateScope();
        UpdateScope(const UpdateScope&) = delete;
        UpdateScope& operator=(const UpdateScope&) = delete;

    private:
        // A grid destroyed inside the scope leaves nobody to tell.
        QPointer<GridModel> model_;
    };

    UndoHistory& history() const { return *history_; }

    // Records the grid's writes and counts from its making to finish(): what an action did, for
    // a step of the history. An edit still open in the cell editor becomes a step of its own
    // first. One at a time: one made while another records records nothing.
    class ChangeRecording {
    public:
        explicit ChangeRecording(TStringGrid& grid);
        ~ChangeRecording();
        ChangeRecording(const ChangeRecording&) = delete;
        ChangeRecording& operator=(const ChangeRecording&) = delete;

        // The cells of `block`, ordinary cells, are taken whole, before and after, rather than
        // write by write: cheaper for an action that writes most of them, as a fill does. Once,
        // before the action writes.
        void takeWhole(const QRect& block);
        // The block taken whole, its texts as they were when taken; an empty one before that, or
        // where the recording records nothing.
        const GridChange::Block& takenWhole() const { return block_; }

        // What changed since the recording began; empty for one that records nothing.
        GridChange finish();

    private:
        TStringGrid& grid_;
        bool recording_;
        GridChange::Counts before_;
        std::vector<GridModel::WrittenCell> writes_;
        GridChange::Block block_;
    };

    // The public edit(index) stays in view beside the override below.
    using QTableView::edit;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;

protected slots:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // Headers, corner and current cell in line with the counts.
    void followShape();
    void describeCorner();
    GridChange::Counts counts() const { return {RowCount(), ColCount()}; }
    void keepStep(GridChange change);
    // Makes what the editor open on editedCell_ has changed so far a step of the history; its
    // next change starts from there.
    void settleEdit(QWidget* editor);
    QWidget* editorOn(QPoint cell) const;

    GridModel* model_;
    GridCorner* corner_;
    UndoHistory* history_;
    // The grid cell the editor is open on.
    std::optional<QPoint> editedCell_;
};
