/*
 * Shows a grid's texts to Qt's views as a table model that starts after the fixed rows and
 * columns, with row 0 and column 0 given out as headers while they are fixed. Writes go to cells_,
 * and the old text goes to the log when there is one that wants it. News of most writes is sent at
 * once or gathered in written_ while holdingNews says so; notifyWritten then splits it between
 * cells, headers and corner. setData and setDataMade tell the views directly, held news or not.
 */
#include "toolkit/gridmodel.h"

#include <algorithm>

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {
    const RunningHandlers& handlers = RunningHandlers::instance();
    connect(&handlers, &RunningHandlers::allReturned, this, [this] {
        if (!holdingNews())
            tellWrittenSoFar();
    });
    // This signal sends the gathered news even while holdingNews says to keep it, unlike
    // allReturned above.
    connect(&handlers, &RunningHandlers::waiting, this, &GridModel::tellWrittenSoFar);
}

void GridModel::setGridRowCount(int rows) {
    resize(rows_, rows, Qt::Vertical);
}

void GridModel::setGridColCount(int cols) {
    resize(cols_, cols, Qt::Horizontal);
}

// cells_ is left alone: texts past a smaller count stay stored and show again when the count
// grows.
void GridModel::resize(Axis& axis, int count, Qt::Orientation orientation) {
    count = std::max(count, 1);
    if (count == axis.count)
        return;
    // At least one row or column must stay unfixed: 2 fixed and a new count of 2 leave 1 fixed.
    // That moves where the model starts, so it is reset.
    if (count <= axis.fixed) {
        beginResetModel();
        axis = {count, count - 1};
        endResetModel();
        return;
    }
    const bool rows = orientation == Qt::Vertical;
    // Model positions of the rows or columns that come or go: with 1 fixed, going from 5 to 8 and
    // from 8 to 5 both give 4 to 6.
    const int first = std::min(count, axis.count) - axis.fixed;
    const int last = std::max(count, axis.count) - axis.fixed - 1;
    if (count > axis.count) {
        rows ? beginInsertRows({}, first, last) : beginInsertColumns({}, first, last);
        axis.count = count;
        rows ? endInsertRows() : endInsertColumns();
    } else {
        rows ? beginRemoveRows({}, first, last) : beginRemoveColumns({}, first, last);
        axis.count = count;
        rows ? endRemoveRows() : endRemoveColumns();
    }
}

// In columns left to right, the text of row bottom goes to row top and the others move down one.
// The block is cut to the unfixed cells first, so fixed ones keep their texts.
void GridModel::rotateRowsDown(int left, int right, int top, int bottom) {
    left = std::max(left, cols_.fixed);
    top = std::max(top, rows_.fixed);
    if (left > right || top >= bottom)
        return;
    // A block the logger takes whole is noted by none of its cells.
    const bool noted = log_ && !unlogged_.contains(QRect(QPoint(left, top), QPoint(right, bottom)));
    // Has to run before the move, while the cells still have their old texts.
    for (int row = top; noted && row <= bottom; ++row)
        for (int col = left; col <= right; ++col)
            noteBefore(col, row);
    cells_.rotateRowsDown(left, right, top, bottom);
    if (!holdingNews()) {
        notifyWritten(QRect(QPoint(left, top), QPoint(right, bottom)));
        return;
    }
    // written_ hands on a rectangle, so two opposite corners stand for the whole block.
    written_.include(left, top);
    written_.include(right, bottom);
}

void GridModel::endUpdate() {
    --updates_;
    if (!holdingNews())
        tellWrittenSoFar();
}

void GridModel::tellWrittenSoFar() {
    written_.take([this](const QRect& cells) { notifyWritten(cells); });
}

void GridModel::notifyWritten(const QRect& changed) {
    // Clipped, as a write may fall on fixed cells or past the counts, which have no model index.
    // With 1 row and 1 column fixed, cells (0, 0) to (2, 3) of a larger grid give model columns 0
    // to 1 and rows 0 to 2, the same header sections, and the corner.
    const QRect modelCells(cols_.fixed, rows_.fixed, cols_.modelCount(), rows_.modelCount());
    if (const QRect cells = changed & modelCells; !cells.isEmpty())
        emit dataChanged(modelIndexOf(cells.topLeft()), modelIndexOf(cells.bottomRight()),
                         {Qt::DisplayRole, Qt::EditRole});
    // A header is row or column 0 of the grid while that row or column is fixed.
    if (rows_.fixed > 0 && changed.top() == 0)
        notifyHeader(Qt::Horizontal, changed.left(), changed.right(), cols_);
    if (cols_.fixed > 0 && changed.left() == 0)
        notifyHeader(Qt::Vertical, changed.top(), changed.bottom(), rows_);
    if (rows_.fixed > 0 && cols_.fixed > 0 && changed.contains(0, 0))
        emit cornerTextChanged(cell(0, 0));
}

// first and last are positions along the header, in grid cells.
void GridModel::notifyHeader(Qt::Orientation orientation, int first, int last, const Axis& along) {
    // Cut to real sections: the fixed cells at the start of the line belong to no section, nor do
    // cells past the count.
    first = std::max(first, along.fixed);
    last = std::min(last, along.count - 1);
    if (first <= last)
        emit headerDataChanged(orientation, first - along.fixed, last - along.fixed);
}

// In the log, when there is one and the cell is its to note.
void GridModel::noteBefore(int col, int row) {
    if (log_ && !isUnlogged(col, row))
        log_->push_back({col, row, cells_.text(col, row)});
}

void GridModel::setOtherCell(int col, int row, QString text) {
    if (col < 0 || row < 0)
        return; // no such cell: nothing stored, nothing to tell
    if ((col < cols_.fixed || row < rows_.fixed) && cells_.text(col, row) == text)
        return;
    if (log_ && !isUnlogged(col, row))
        log_->push_back({col, row, cells_.exchangeText(col, row, std::move(text))});
    else
        cells_.setText(col, row, std::move(text));
    noteWritten(col, row);
}

QModelIndex GridModel::modelIndexOf(QPoint cell) const {
    return index(cell.y() - rows_.fixed, cell.x() - cols_.fixed);
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_.modelCount();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_.modelCount();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return cell(index.column() + cols_.fixed, index.row() + rows_.fixed);
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::EditRole)
        return false;
    const int col = index.column() + cols_.fixed;
    const int row = index.row() + rows_.fixed;
    noteBefore(col, row);
    cells_.setText(col, row, value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

void GridModel::setDataMade(const QModelIndex& index, const std::function<QString()>& make) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return;
    const int col = index.column() + cols_.fixed;
    const int row = index.row() + rows_.fixed;
    noteBefore(col, row);
    // Must come before make: with the cell empty, a text that make changes has one holder fewer to
    // be copied for. The views are told only after the second write.
    cells_.setText(col, row, QString());
    cells_.setText(col, row, make());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    // The base gives a valid index enabled and selectable, an invalid one nothing.
    const Qt::ItemFlags plain = QAbstractTableModel::flags(index);
    return index.isValid() ? plain | Qt::ItemIsEditable : plain;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool horizontal = orientation == Qt::Horizontal;
    const Axis& along = horizontal ? cols_ : rows_;
    const Axis& across = horizontal ? rows_ : cols_;
    // With nothing fixed across, there is no row or column 0 to read a header from, so neither
    // text nor size is given.
    if (section < 0 || section >= along.modelCount() || across.fixed == 0)
        return {};
    if (role == Qt::SizeHintRole)
        return cellSize;
    if (role != Qt::DisplayRole)
        return {};
    const int position = section + along.fixed;
    return horizontal ? cell(position, 0) : cell(0, position);
}
