// The memory a paste of a 50 MB line takes in the program's window at 255 x 255: the resident
// memory before the text exists, its peak while the text is built, put on the clipboard,
// pasted and painted, and once text and clipboard are gone; each beside its target.
//   QT_QPA_PLATFORM=offscreen paste_memory_probe

#include "Unit1.h"
#include "hugeinput.h"
#include "settle.h"
#include "toolkit/application.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// A field of /proc/self/status in KiB ("VmRSS:" now, "VmHWM:" the peak), -1 when unknown.
long statusKiB(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;)
        if (field == name) {
            long kib = -1;
            status >> kib;
            return kib;
        }
    return -1;
}

// Starts the peak anew from the memory resident now (Linux 4.0 and later).
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double mib(long kib) {
    return static_cast<double>(kib) / 1024;
}

} // namespace

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    application.CreateForm(Form1);
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1))
        return 1;
    showLargestMatrix();

    resetPeak();
    const long baseline = statusKiB("VmRSS:");
    double pasteMs = 0;
    double textMib = 0;
    {
        const QString line = fiftyMegabyteLine();
        textMib = static_cast<double>(line.size() * 2) / (1024 * 1024);
        QGuiApplication::clipboard()->setText(line);
        QElapsedTimer clock;
        clock.start();
        pasteAt(1, 1);
        settle();
        pasteMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        QGuiApplication::clipboard()->clear();
    }
    settle();
    const long peak = statusKiB("VmHWM:");
    const long after = statusKiB("VmRSS:");

    std::printf("text (UTF-16)         %8.1f MiB\n", textMib);
    std::printf("paste and frame       %8.1f ms   target <= 300 ms\n", pasteMs);
    std::printf("baseline resident     %8.1f MiB\n", mib(baseline));
    std::printf("peak above baseline   %8.1f MiB  target <= %.1f MiB (3 x the text)\n",
                mib(peak - baseline), 3 * textMib);
    std::printf("after, above baseline %8.1f MiB  target <= 10 MiB\n", mib(after - baseline));
    const bool met =
        pasteMs <= 300 && mib(peak - baseline) <= 3 * textMib && mib(after - baseline) <= 10;
    std::printf("%s\n", met ? "all targets met" : "TARGET MISSED");
    return met ? 0 : 1;
}
