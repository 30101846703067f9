// Runs the benchmarks inside the program's application object, with its window created the way
// start-up creates it and shown throughout.

#include "Unit1.h"
#include "application.h"
#include "summaryreporter.h"

#include <QTest>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TApplication application(argc, argv);
    application.CreateForm(Form1);
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
