// The program's start-up as main.cpp runs it, reporting its window's first frame (its command line
// aside, as the probe takes arguments of its own):
//   startup_probe LAUNCH_NS           prints "first_frame_ms MS" and ends
//   startup_probe LAUNCH_NS --fill    then sizes the matrix to 255 x 255, fills it with
//                                     "Random" and prints the resident memory before and after
// LAUNCH_NS is the launcher's steady clock just before it started the process.

#include "Unit1.h"
#include "firstpaint.h"
#include "processfigures.h"
#include "programidentity.h"
#include "settle.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "windowcontrols.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {

void fillLargestMatrix() {
    control<TEdit>("Edit2").setText(QStringLiteral("255"));
    control<TEdit>("Edit1").setText(QStringLiteral("255"));
    control<TButton>("Button1").click();
    settle();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const char* launch = argv[1];
    const bool fill = argc > 2 && std::strcmp(argv[2], "--fill") == 0;
    TApplication application(argc, argv);
    IdentifyProgram();
    application.CreateForm(Form1);
    new FirstPaintProbe(*Form1, [launch, fill] {
        std::printf("first_frame_ms %.3f\n", millisecondsSince(launch));
        if (fill) {
            std::printf("rss_start_kib %ld\n", residentKiB());
            fillLargestMatrix();
            std::printf("rss_filled_kib %ld\n", residentKiB());
        }
        QCoreApplication::quit();
    });
    return application.Run();
}
