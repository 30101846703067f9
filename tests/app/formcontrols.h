#pragma once

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/stringgrid.h"

// The main window's controls, found the way a test driver or a screen reader finds them: by the
// names the window description gives them. A control missing or of another kind fails the test.
struct FormControls {
    explicit FormControls(const QWidget& form);

    TLabel* Label1;
    TLabel* Label2;
    TStringGrid* StringGrid1;
    TEdit* Edit1;
    TLabel* Label3;
    TLabel* Label4;
    TEdit* Edit2;
    TButton* Button1;
    TButton* Button4;
    TButton* Button3;
    TLabel* Label5;
    TEdit* Edit3;
    TLabel* Label6;
    TButton* Button2;
    TLabel* Label7;
    TLabel* Label8;
};
