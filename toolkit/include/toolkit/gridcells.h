#pragma once

#include <QString>

#include <cstddef>
#include <utility>
#include <vector>

// The texts of a grid's cells by (column, row), independent of how many of them the grid
// shows. One flat block of strings in rows, grown on demand, so a large grid costs no object
// per cell; a std::vector, never shared, so a write pays no copy-on-write check. Each grid row
// names the row of the block that holds its texts, so rows move by their index, not their texts.
class GridCells {
public:
    // Empty for a cell never written and for negative coordinates.
    QString text(int col, int row) const {
        return holds(col, row) ? texts_[offset(col, row)] : QString();
    }
    // The texts of `count` cells of row `row` from column `left` on, in order, where they all lie
    // in the store; none where any of them was never written (so reads as empty) or a coordinate
    // is negative. Lets a reader of many cells take each without a copy or a check of its own.
    const QString* rowTexts(int left, int row, int count) const {
        return count > 0 && holds(left, row) && holds(left + count - 1, row)
                   ? &texts_[offset(left, row)]
                   : nullptr;
    }
    // Negative coordinates are ignored. Inline, as a grid filled cell by cell writes once a cell.
    void setText(int col, int row, QString text) {
        if (holds(col, row))
            texts_[offset(col, row)] = std::move(text);
        else
            setTextBeyond(col, row, std::move(text));
    }

    // The cells of row `row` from column `left` on, `count` of them in order, for writing each in
    // place; the store grows to hold them. Coordinates must not be negative.
    QString* rowForWriting(int left, int row, int count) {
        if (!holds(left + count - 1, row))
            growToInclude(left + count - 1, row);
        return &texts_[offset(left, row)];
    }

    // As setText, handing back the text the cell had, so that a log of what was written takes it
    // over without a copy.
    QString exchangeText(int col, int row, QString text) {
        if (holds(col, row))
            return std::exchange(texts_[offset(col, row)], std::move(text));
        setTextBeyond(col, row, std::move(text));
        return QString();
    }

    // Rows top to bottom of columns left to right each move one row down, and row bottom's
    // texts come round to row top: a row inserted above others without a copy or a write of
    // any text. Nothing for an empty block or negative coordinates.
    void rotateRowsDown(int left, int right, int top, int bottom);

private:
    bool holds(int col, int row) const {
        return col >= 0 && row >= 0 && col < cols_ && row < rows_;
    }
    std::size_t offset(int col, int row) const {
        return static_cast<std::size_t>(blockRows_[static_cast<std::size_t>(row)] * cols_ + col);
    }
    void setTextBeyond(int col, int row, QString text);
    void growToInclude(int col, int row);
    // Column col's texts of rows top to bottom each one row up, row top's to row bottom.
    void rotateColumnUp(int col, int top, int bottom);

    qsizetype cols_ = 0;
    qsizetype rows_ = 0;
    std::vector<QString> texts_;
    // For each grid row, the row of texts_ that holds its texts.
    std::vector<qsizetype> blockRows_;
};
