#pragma once

// The main window: the matrix lives in the cell texts of StringGrid1 and its size in
// MatrixRows x MatrixCols. The edits size it (Edit1Change -> SetupGrid), "Random" fills it,
// and the two tasks hand it to the Velmora library as reference-counted arrays and show
// what comes back. The controls come from the window description (Unit1.ui) and are the
// window's own; outside code finds them, as any tool does, by their names.

#include "toolkit/dynarray.h"
#include "toolkit/form.h"

#include <cstdint>
#include <memory>

namespace Ui {
class TForm1;
}

using Vektor = DynArray<std::int32_t>;
using Matrica = DynArray<Vektor>;

class TForm1 : public TForm {
    Q_OBJECT

public:
    TForm1();
    ~TForm1() override;

public slots:
    void FormCreate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Button2Click(TObject* Sender);

private:
    // It works on the grid of the one window, which it reaches through Form1.
    friend void SetupGrid(std::uint8_t rows, std::uint8_t cols);

    std::unique_ptr<Ui::TForm1> ui;
};

extern TForm1* Form1;

extern std::uint8_t MatrixRows;
extern std::uint8_t MatrixCols;

// Sizes StringGrid1 to rows x cols matrix cells and numbers its header row and column.
void SetupGrid(std::uint8_t rows, std::uint8_t cols);
