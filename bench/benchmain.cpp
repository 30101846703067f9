// Runs the benchmarks inside the program's application object, with its window created the way
// start-up creates it and shown throughout.

#include "Unit1.h"
#include "toolkit/application.h"

#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The offscreen platform warns of every report it shows; the figures are what matters here.
void dropPlatformWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtWarningMsg || !message.contains(u"propagateSizeHints"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    qInstallMessageHandler(dropPlatformWarnings);
    TApplication application(argc, argv);
    application.CreateForm(Form1);
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
