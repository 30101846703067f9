// What a plain Qt 6 widgets program of the same kind takes to show its window, for start-up to be
// measured against: a main window of the program's size with a 6 x 6 QTableWidget and four
// buttons, written the usual way.
//   comparable_window LAUNCH_NS    prints "first_frame_ms MS" once its window is painted, and ends

#include "firstpaint.h"
#include "processfigures.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const char* launch = argv[1];
    QApplication application(argc, argv);
    QMainWindow window;
    auto* content = new QWidget(&window);
    auto* beside = new QHBoxLayout(content);
    beside->addWidget(new QTableWidget(6, 6, content));
    auto* buttons = new QVBoxLayout;
    for (const char* text : {"Random", "Задача 1", "Задача 2", "Выход"})
        buttons->addWidget(new QPushButton(QString::fromUtf8(text), content));
    buttons->addStretch();
    beside->addLayout(buttons);
    window.setCentralWidget(content);
    window.setWindowTitle(QStringLiteral("ЛР №6. Применение DLL."));
    // The size of the program's window.
    window.resize(479, 366);
    new FirstPaintProbe(window, [launch] {
        std::printf("first_frame_ms %.3f\n", millisecondsSince(launch));
        QCoreApplication::quit();
    });
    window.show();
    return application.exec();
}
