// The least a Qt 6 widgets program does to show a window, for start-up to be measured against:
//   minimal_window LAUNCH_NS    prints "first_frame_ms MS" once its window is painted, and ends

#include "firstpaint.h"
#include "processfigures.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const char* launch = argv[1];
    QApplication application(argc, argv);
    QWidget window;
    // The size of the program's window.
    window.resize(479, 366);
    new FirstPaintProbe(window, [launch] {
        std::printf("first_frame_ms %.3f\n", millisecondsSince(launch));
        QCoreApplication::quit();
    });
    window.show();
    return application.exec();
}
