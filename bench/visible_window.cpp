// The window of bench/visible.py's frames, as one process of its own on an X server:
//   visible_window program    the program's start-up as main.cpp runs it, its command line aside
//   visible_window peer       the same window run by NaiveWindow (a QTableWidget, an item a cell)
// Once the window has shown its first frame it prints its X window and the points the driver
// clicks, one "name x y" a line in screen pixels, then "ready", and runs until it is closed.

#include "Unit1.h"
#include "firstpaint.h"
#include "naivewindow.h"
#include "programidentity.h"
#include "toolkit/application.h"
#include "toolkit/stringgrid.h"
#include "windowcontrols.h"

#include <QAbstractItemView>
#include <QTableWidget>

#include <cstdio>
#include <cstring>

namespace {

void printPoint(const char* name, const QWidget& widget, QPoint point) {
    const QPoint global = widget.mapToGlobal(point);
    std::printf("%s %d %d\n", name, global.x(), global.y());
}

void printCentre(const char* name) {
    const QWidget& widget = control<QWidget>(name);
    printPoint(name, widget, widget.rect().center());
}

// The points the driver clicks: the edits, the buttons and an ordinary cell in view.
void printLayout(const QAbstractItemView& cells) {
    std::printf("window %llu\n", static_cast<unsigned long long>(Form1->winId()));
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Button1", "Button2", "Button4"})
        printCentre(name);
    const QRect cell = cells.visualRect(cells.model()->index(1, 1));
    printPoint("cell", *cells.viewport(), cell.center());
    std::printf("ready\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || (std::strcmp(argv[1], "program") != 0 && std::strcmp(argv[1], "peer") != 0))
        return 2;
    const bool peer = std::strcmp(argv[1], "peer") == 0;
    TApplication application(argc, argv);
    IdentifyProgram();
    application.CreateForm(Form1);
    QAbstractItemView* cells = &control<TStringGrid>("StringGrid1");
    if (peer)
        cells = &(new NaiveWindow)->table();
    new FirstPaintProbe(*Form1, [cells] { printLayout(*cells); });
    return application.Run();
}
