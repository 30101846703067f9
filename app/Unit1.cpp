#include "Unit1.h"

#include "matrixstep.h"
#include "sumcolumns.h"
#include "toolkit/messages.h"
#include "toolkit/pointerelsewhere.h"
#include "toolkit/random.h"
#include "toolkit/strtoint.h"
#include "ui_Unit1.h"
#include "velmora.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

TForm1* Form1 = nullptr;

std::uint8_t MatrixRows = 0;
std::uint8_t MatrixCols = 0;

namespace {

// Runs a handler's body; any failure ends it with the one report the user sees.
template <class Body> void reportingFailure(Body&& body) {
    try {
        body();
    } catch (...) {
        ShowMessage(QStringLiteral("Некорректные данные!"));
    }
}

// A count or row number from an edit: an integer text from 0 to 255. Anything larger or
// negative is refused rather than cut to its low 8 bits, which would silently give another
// size.
std::uint8_t ByteFromText(const QString& text) {
    const std::int32_t value = StrToInt(text);
    if (value < 0 || value > std::numeric_limits<std::uint8_t>::max())
        throw std::out_of_range("a count must lie between 0 and 255");
    return static_cast<std::uint8_t>(value);
}

// Both counts are converted before either is stored, so a refused text changes nothing.
void TakeCounts(const QString& rowsText, const QString& colsText) {
    const std::uint8_t rows = ByteFromText(rowsText);
    const std::uint8_t cols = ByteFromText(colsText);
    MatrixRows = rows;
    MatrixCols = cols;
    SetupGrid(MatrixRows, MatrixCols);
}

void SizeMatrix(Matrica& matrix, std::uint8_t rows, std::uint8_t cols) {
    matrix.SetLength(rows);
    for (std::intptr_t row = 0; row < rows; ++row)
        matrix[row].SetLength(cols);
}

// The two states the tasks switch the window between: which controls show, the grid's width and
// the captions over its header column and first matrix column.
enum class View { Matrix, Vector };

// What a step of the matrix shows itself in.
MatrixControls matrixControls(const Ui::TForm1& ui) {
    return {ui.StringGrid1,
            ui.Edit1,
            ui.Edit2,
            {ui.Label4, ui.Edit2, ui.Label5, ui.Edit3, ui.Label7, ui.Label8}};
}

void ShowView(Ui::TForm1& ui, View view) {
    const bool matrix = view == View::Matrix;
    // Where the pointer rests clear of them, as after a click on a task's button, the controls
    // switch without a question to the window system each about where the pointer is.
    const PointerElsewhere switching(
        {ui.Label4, ui.Edit2, ui.Label5, ui.Edit3, ui.Label7, ui.Label8});
    ui.Label4->setVisible(matrix);
    ui.Edit2->setVisible(matrix);
    ui.Label5->setVisible(matrix);
    ui.Edit3->setVisible(matrix);
    ui.Label7->setVisible(!matrix);
    ui.Label8->setVisible(!matrix);

    ui.StringGrid1->setColCount(matrix ? MatrixCols + 1 : 2);
    ui.StringGrid1->setCells(0, 0, matrix ? QStringLiteral("A[i,j]") : QStringLiteral("  i"));
    ui.StringGrid1->setCells(1, 0, matrix ? QStringLiteral(" 1") : QStringLiteral(" A[i]"));
}

// Matrix element (i, j), both from 1, is cell (j, i); rows top to bottom, each left to right.
// plainRows gets for each row whether every cell of it holds the text IntToStr gives for its
// value. `taken` is the block of cells the running step took whole before anything wrote them:
// a row of it whose texts are all IntToStr's shared ones is read from there, two bytes a cell
// and no second pass over the grid's strings; any other row from the grid.
Matrica ReadMatrix(const TStringGrid& grid, const GridChange::Block& taken, std::uint8_t rows,
                   std::uint8_t cols, std::vector<bool>& plainRows) {
    Matrica matrix;
    SizeMatrix(matrix, rows, cols);
    plainRows.resize(rows);
    // Where the store lacks a cell of a row, that cell was never written and reads as empty, which
    // no conversion takes: the row fails either way, so it is read as empty throughout. The rows'
    // texts are taken where the grid keeps them: a cell taken as a copy costs its reference count
    // check and a reload of the grid's bookkeeping each.
    static const QString neverWritten;
    for (int r = 1; r <= rows; ++r) {
        std::int32_t* const values = matrix[r - 1].Data();
        if (taken.sharedValues(1, r, cols, values)) {
            plainRows[static_cast<std::size_t>(r - 1)] = true;
            continue;
        }
        const QString* const texts = grid.rowTexts(1, r, cols);
        bool plain = true;
        for (int c = 1; c <= cols; ++c) {
            const QString& text = texts ? texts[c - 1] : neverWritten;
            std::int32_t value = 0;
            if (!IntToStrValue(text, value)) {
                value = StrToInt(text);
                plain = false;
            }
            values[c - 1] = value;
        }
        plainRows[static_cast<std::size_t>(r - 1)] = plain;
    }
    return matrix;
}

void WriteRow(TStringGrid& grid, const Vektor& row, std::intptr_t i) {
    for (std::intptr_t j = 1; j <= row.Length(); ++j)
        grid.setCells(static_cast<int>(j), static_cast<int>(i), IntToStr(row[j - 1]));
}

// Every element the matrix holds, each into its cell.
void WriteMatrix(TStringGrid& grid, const Matrica& matrix) {
    for (std::intptr_t i = 1; i <= matrix.Length(); ++i)
        WriteRow(grid, matrix[i - 1], i);
}

bool SameRow(const Vektor& a, const Vektor& b) {
    return a.Length() == b.Length() &&
           std::equal(a.Data(), a.Data() + a.Length(), b.Data(), b.Data() + b.Length());
}

// The row of `after` that is new where `after` is `before` with one row inserted, the rows
// below it moved down by one; none where it is anything else.
std::optional<std::intptr_t> InsertedRow(const Matrica& before, const Matrica& after) {
    if (after.Length() != before.Length() + 1)
        return std::nullopt;
    std::intptr_t inserted = 0;
    while (inserted < before.Length() && SameRow(after[inserted], before[inserted]))
        ++inserted;
    for (std::intptr_t i = inserted + 1; i < after.Length(); ++i)
        if (!SameRow(after[i], before[i - 1]))
            return std::nullopt;
    return inserted;
}

// The grid shows `after` as WriteMatrix writes it, where it showed `before` (plainRows as
// ReadMatrix gives them). Where `after` is `before` with a row inserted, the rows below move
// down in the grid as they are, and only the new row and the rows not already as IntToStr
// writes them are written: a row of sums inserted into a full matrix writes one row of texts,
// not all of them.
void ShowMatrixChange(TStringGrid& grid, const Matrica& before, const std::vector<bool>& plainRows,
                      const Matrica& after) {
    const std::optional<std::intptr_t> inserted = InsertedRow(before, after);
    if (!inserted) {
        WriteMatrix(grid, after);
        return;
    }
    const auto cols = static_cast<int>(after[0].Length());
    grid.rotateRowsDown(1, cols, static_cast<int>(*inserted + 1), static_cast<int>(after.Length()));
    for (std::intptr_t i = 0; i < after.Length(); ++i) {
        const bool moved = i > *inserted;
        if (i == *inserted || !plainRows[static_cast<std::size_t>(moved ? i - 1 : i)])
            WriteRow(grid, after[i], i + 1);
    }
}

} // namespace

void SetupGrid(std::uint8_t rows, std::uint8_t cols) {
    TStringGrid* grid = Form1->ui->StringGrid1;
    grid->setRowCount(rows + 1);
    grid->setColCount(cols + 1);
    for (int i = 1; i <= rows; ++i)
        grid->setCells(0, i, IntToStr(i));
    for (int j = 1; j <= cols; ++j)
        grid->setCells(j, 0, IntToStr(j));
}

TForm1::TForm1() : ui(std::make_unique<Ui::TForm1>()) {
    ui->setupUi(this);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(TObject*) {
    reportingFailure([this] {
        Randomize();
        ui->StringGrid1->setCells(0, 0, QStringLiteral("A[i,j]"));
        TakeCounts(ui->Edit1->text(), ui->Edit2->text());
    });
}

void TForm1::Edit1Change(TObject*) {
    MatrixRecording step(matrixControls(*ui));
    reportingFailure([this, &step] {
        if (ui->Edit1->text().isEmpty() || ui->Edit2->text().isEmpty())
            return;
        TakeCounts(ui->Edit1->text(), ui->Edit2->text());
        step.keep();
    });
}

void TForm1::Button1Click(TObject*) {
    MatrixRecording step(matrixControls(*ui));
    step.takeWhole(QRect(QPoint(1, 1), QPoint(MatrixCols, MatrixRows)));
    const std::uint8_t rows = MatrixRows;
    for (int r = 1; r <= rows; ++r) {
        const std::uint8_t cols = MatrixCols;
        for (int c = 1; c <= cols; ++c)
            ui->StringGrid1->setCells(c, r, IntToStr(Random(100) - 50));
    }
    step.keep();
}

void TForm1::Button3Click(TObject*) {
    close();
}

void TForm1::Button2Click(TObject*) {
    reportingFailure([this] {
        ShowView(*ui, View::Vector);

        Vektor vector;
        vector.SetLength(MatrixRows);
        for (int i = 1; i <= MatrixRows; ++i)
            vector[i - 1] = StrToInt(ui->StringGrid1->Cells(1, i));

        ui->Label8->setCaption(IntToStr(Count_Chet(vector.Data())));
    });
}

void TForm1::Button4Click(TObject*) {
    MatrixRecording step(matrixControls(*ui));
    // The matrix and the row it grows by.
    step.takeWhole(QRect(QPoint(1, 1), QPoint(MatrixCols, MatrixRows + 1)));
    reportingFailure([this, &step] {
        ShowView(*ui, View::Matrix);
        const std::uint8_t k = ByteFromText(ui->Edit3->text());
        std::vector<bool> plainRows;
        Matrica matrix =
            ReadMatrix(*ui->StringGrid1, step.takenWhole(), MatrixRows, MatrixCols, plainRows);

        // 255 rows is the most the counts hold; growing further would wrap to an empty matrix.
        if (MatrixRows == std::numeric_limits<std::uint8_t>::max())
            throw std::overflow_error("the matrix has the most rows it can have");
        ++MatrixRows;
        // Runs Edit1Change inside the assignment when the text differs.
        ui->Edit1->setText(IntToStr(MatrixRows));
        SetupGrid(MatrixRows, MatrixCols);

        // The matrix as read stays for comparing: sizing makes every row of the one handed to
        // the library its own.
        const Matrica before = matrix;
        SizeMatrix(matrix, MatrixRows, MatrixCols);
        // The library works on the variable itself: a matrix variable is its outer pointer.
        SumColumns(k, reinterpret_cast<VelmoraMatrix*>(matrix.Address()));
        ShowMatrixChange(*ui->StringGrid1, before, plainRows, matrix);
        step.keep();
    });
}
