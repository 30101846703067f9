#include "Unit1.h"

#include "messages.h"
#include "random.h"
#include "strtoint.h"
#include "velmora.h"

#include <limits>
#include <stdexcept>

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

} // namespace

void SetupGrid(std::uint8_t rows, std::uint8_t cols) {
    TStringGrid* grid = Form1->StringGrid1;
    grid->setRowCount(rows + 1);
    grid->setColCount(cols + 1);
    for (int i = 1; i <= rows; ++i)
        grid->setCells(0, i, IntToStr(i));
    for (int j = 1; j <= cols; ++j)
        grid->setCells(j, 0, IntToStr(j));
}

TForm1::TForm1() {
    setupUi(this);
}

void TForm1::FormCreate(TObject*) {
    reportingFailure([this] {
        Randomize();
        StringGrid1->setCells(0, 0, QStringLiteral("A[i,j]"));
        TakeCounts(Edit1->text(), Edit2->text());
    });
}

void TForm1::Edit1Change(TObject*) {
    reportingFailure([this] {
        if (Edit1->text().isEmpty() || Edit2->text().isEmpty())
            return;
        TakeCounts(Edit1->text(), Edit2->text());
    });
}

void TForm1::Button1Click(TObject*) {
    const std::uint8_t rows = MatrixRows;
    for (int r = 1; r <= rows; ++r) {
        const std::uint8_t cols = MatrixCols;
        for (int c = 1; c <= cols; ++c)
            StringGrid1->setCells(c, r, IntToStr(Random(100) - 50));
    }
}

void TForm1::Button3Click(TObject*) {
    close();
}

void TForm1::Button2Click(TObject*) {
    reportingFailure([this] {
        Label4->setVisible(false);
        Edit2->setVisible(false);
        Label5->setVisible(false);
        Edit3->setVisible(false);
        Label7->setVisible(true);
        Label8->setVisible(true);

        StringGrid1->setColCount(2);
        StringGrid1->setCells(0, 0, QStringLiteral("  i"));
        StringGrid1->setCells(1, 0, QStringLiteral(" A[i]"));

        Vektor vector;
        vector.SetLength(MatrixRows);
        for (int i = 1; i <= MatrixRows; ++i)
            vector[i - 1] = StrToInt(StringGrid1->Cells(1, i));

        Label8->setCaption(IntToStr(Count_Chet(vector.Data())));
    });
}

void TForm1::Button4Click(TObject*) {
    reportingFailure([this] {
        Label4->setVisible(true);
        Edit2->setVisible(true);
        Label5->setVisible(true);
        Edit3->setVisible(true);
        Label7->setVisible(false);
        Label8->setVisible(false);

        StringGrid1->setColCount(MatrixCols + 1);
        StringGrid1->setCells(0, 0, QStringLiteral("A[i,j]"));
        StringGrid1->setCells(1, 0, QStringLiteral(" 1"));

        const std::uint8_t k = ByteFromText(Edit3->text());

        Matrica matrix;
        SizeMatrix(matrix, MatrixRows, MatrixCols);
        for (int r = 1; r <= MatrixRows; ++r)
            for (int c = 1; c <= MatrixCols; ++c)
                matrix[r - 1][c - 1] = StrToInt(StringGrid1->Cells(c, r));

        // 255 rows is the most the counts hold; growing further would wrap to an empty matrix.
        if (MatrixRows == std::numeric_limits<std::uint8_t>::max())
            throw std::overflow_error("the matrix has the most rows it can have");
        ++MatrixRows;
        // Runs Edit1Change inside the assignment when the text differs.
        Edit1->setText(IntToStr(MatrixRows));
        SetupGrid(MatrixRows, MatrixCols);

        SizeMatrix(matrix, MatrixRows, MatrixCols);
        // The library works on the variable itself: a matrix variable is its outer pointer.
        Sum_Col(k, reinterpret_cast<VelmoraMatrix*>(matrix.Address()));

        for (int i = 1; i <= MatrixRows; ++i)
            for (int j = 1; j <= MatrixCols; ++j)
                StringGrid1->setCells(j, i, IntToStr(matrix[i - 1][j - 1]));
    });
}
