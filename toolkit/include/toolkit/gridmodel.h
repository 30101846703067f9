#pragma once

#include "toolkit/gridcells.h"
#include "toolkit/handlerscope.h"

#include <QAbstractTableModel>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <climits>
#include <functional>
#include <utility>
#include <vector>

// A string grid's cells as a table: the model holds only the cells that are not fixed, model
// (row, column) being grid cell (column + fixed columns, row + fixed rows). The fixed row and
// column are served as header data, the corner cell through cornerTextChanged.
//
// Views hear of every change before control returns to the caller, unless the caller asks them
// to wait: count changes insert, remove or reset within the call, and setData and setCell tell
// within the call too. Between beginUpdate and the matching endUpdate, and while an event handler
// runs (handlerscope.h), setCell stores at once and tells nothing; once neither holds it any more,
// the model tells what was written, as one dataChanged for the ordinary cells, one
// headerDataChanged for each header and one cornerTextChanged for the corner; a modal wait inside
// a handler has it tell what was written so far.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // 64 x 24 pixels of cell and a one-pixel grid line: QTableView draws the line inside each
    // section, along its right and bottom edge, so a section is one pixel larger than its cell.
    static constexpr QSize cellSize{65, 25};

    explicit GridModel(QObject* parent = nullptr);

    int gridRowCount() const { return rows_.count; }
    int gridColCount() const { return cols_.count; }
    int fixedRows() const { return rows_.fixed; }
    int fixedCols() const { return cols_.fixed; }
    // Below 1 is taken as 1; a count not above the fixed ones lowers them for good.
    void setGridRowCount(int rows);
    void setGridColCount(int cols);

    QString cell(int col, int row) const { return cells_.text(col, row); }

    // A cell's text as it was before a write.
    struct WrittenCell {
        int col;
        int row;
        QString before;
    };
    // While a log is set, every write that stores a text (setCell, setRowCells, setData,
    // setDataMade, rotateRowsDown) first notes there the text its cell had, in the order of the
    // writes: what an action changed, for taking it back. Writes to the cells of `unlogged`, whose
    // texts the logger takes whole, are not noted.
    void setWriteLog(std::vector<WrittenCell>* log, QRect unlogged = {}) {
        log_ = log;
        unlogged_ = unlogged;
    }
    bool writeLogged() const { return log_ != nullptr; }

    // GridCells::rowTexts.
    const QString* rowTexts(int left, int row, int count) const {
        return cells_.rowTexts(left, row, count);
    }
    // Stores at once and tells as the class comment says. A fixed cell given the text it holds
    // tells no view: the counts renumber the whole fixed row and column on every change, and
    // telling would repaint the headers for nothing. Ordinary cells are not compared: a fill
    // writes each one once, and comparing would cost it more than the repaint saves.
    // Inline, as a grid filled cell by cell writes once a cell.
    void setCell(int col, int row, QString text) {
        // An ordinary cell the log leaves alone, as a fill writes them: the rest out of line, so
        // that this stays small where it is inlined and keeps the text in registers.
        if (col < cols_.fixed || row < rows_.fixed || (log_ && !isUnlogged(col, row)))
            [[unlikely]] {
            setOtherCell(col, row, std::move(text));
            return;
        }
        cells_.setText(col, row, std::move(text));
        noteWritten(col, row);
    }

    // Ordinary cells of row `row` from column `left` on, up to column `right`, each given its text
    // in place by `next` (a `void(QString&)`); stored and told as setCell's writes of those cells
    // are, with the bookkeeping once for the row. Nothing for a fixed row or column or an empty
    // span.
    template <class Next> void setRowCells(int left, int row, int right, Next&& next) {
        if (left < cols_.fixed || row < rows_.fixed || left > right)
            return;
        QString* const cells = cells_.rowForWriting(left, row, right - left + 1);
        // Whether the log notes any of the span, asked once a row; `next` is called in one place
        // only, so that a writer's loop is inlined whole with its state in registers.
        const bool noted = log_ && !isUnlogged(left, row, right);
        for (int col = left; col <= right; ++col) {
            QString& stored = cells[col - left];
            // Noted before `next` writes, so the old text's characters stay where they are.
            if (noted && !isUnlogged(col, row)) [[unlikely]]
                log_->push_back({col, row, stored});
            next(stored);
        }
        if (!holdingNews()) {
            notifyWritten(QRect(QPoint(left, row), QPoint(right, row)));
            return;
        }
        written_.include(left, row);
        written_.include(right, row);
    }

    // GridCells::rotateRowsDown over ordinary cells (the block cut to them), told as a write of
    // the block is.
    void rotateRowsDown(int left, int right, int top, int bottom);

    // Nestable; what is written in between is told when the outermost endUpdate runs, or when
    // the running handlers return.
    void beginUpdate() { ++updates_; }
    void endUpdate();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // As setData with the text that `make` gives, the cell letting go of its old text first: an
    // editor whose whole text the cell shares can then change that text in place.
    void setDataMade(const QModelIndex& index, const std::function<QString()>& make);
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void cornerTextChanged(const QString& text);

private:
    struct Axis {
        int count;
        int fixed;
        int modelCount() const { return count - fixed; }
    };

    // The cells written during an update, by the part of the grid they lie in, so that writes
    // to a header and to the cells are not told as everything in between.
    class Written {
    public:
        void include(int col, int row) {
            Span& part =
                row == 0 ? (col == 0 ? corner_ : headerRow_) : (col == 0 ? headerColumn_ : inner_);
            part.include(col, row);
        }
        // Hands each written part's bounding rectangle to `tell` and forgets them.
        template <class Tell> void take(Tell&& tell) {
            for (Span* part : {&inner_, &headerRow_, &headerColumn_, &corner_})
                if (const Span span = std::exchange(*part, Span()); span.right >= 0)
                    tell(QRect(QPoint(span.left, span.top), QPoint(span.right, span.bottom)));
        }

    private:
        // Plain bounds: cheaper than a QRect union, which a full grid would pay once a cell.
        struct Span {
            int left = INT_MAX;
            int top = INT_MAX;
            int right = -1;
            int bottom = -1;
            void include(int col, int row) {
                left = std::min(left, col);
                top = std::min(top, row);
                right = std::max(right, col);
                bottom = std::max(bottom, row);
            }
        };
        Span inner_, headerRow_, headerColumn_, corner_;
    };

    bool holdingNews() const { return updates_ > 0 || RunningHandlers::any(); }
    // Tells what was written while news was held, and forgets it.
    void tellWrittenSoFar();
    void resize(Axis& axis, int count, Qt::Orientation orientation);
    // `changed` in grid cells; what of it lies beyond the counts is not told.
    void notifyWritten(const QRect& changed);
    void notifyHeader(Qt::Orientation orientation, int first, int last, const Axis& along);
    QModelIndex modelIndexOf(QPoint cell) const;
    void noteBefore(int col, int row);
    // setCell of a fixed cell, a cell the log notes, or none (negative coordinates).
    void setOtherCell(int col, int row, QString text);
    void noteWritten(int col, int row) {
        if (!holdingNews())
            notifyWritten(QRect(col, row, 1, 1));
        else
            written_.include(col, row);
    }
    bool isUnlogged(int col, int row) const { return isUnlogged(col, row, col); }
    // Columns left to right of row `row`.
    bool isUnlogged(int left, int row, int right) const {
        return left >= unlogged_.left() && right <= unlogged_.right() && row >= unlogged_.top() &&
               row <= unlogged_.bottom();
    }

    GridCells cells_;
    Axis rows_{5, 1};
    Axis cols_{5, 1};
    int updates_ = 0;
    Written written_;
    std::vector<WrittenCell>* log_ = nullptr;
    QRect unlogged_;
};
