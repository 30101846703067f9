#pragma once

// The main window: the matrix lives in the cell texts of StringGrid1 and its size in
// MatrixRows x MatrixCols. The edits size it (Edit1Change -> SetupGrid), "Random" fills it,
// and the two tasks hand it to the Velmora library as reference-counted arrays and show
// what comes back.

#include "dynarray.h"
#include "form.h"
#include "ui_Unit1.h"

#include <cstdint>

using Vektor = DynArray<std::int32_t>;
using Matrica = DynArray<Vektor>;

class TForm1 : public TForm, public Ui_TForm1 {
    Q_OBJECT

public:
    TForm1();

public slots:
    void FormCreate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TForm1* Form1;

extern std::uint8_t MatrixRows;
extern std::uint8_t MatrixCols;

// Sizes StringGrid1 to rows x cols matrix cells and numbers its header row and column.
void SetupGrid(std::uint8_t rows, std::uint8_t cols);
