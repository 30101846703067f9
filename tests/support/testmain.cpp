#include "toolkit/application.h"

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstdio>

namespace {

// GoogleTest on Windows leaves a thread waiting for the end of each thread that reported a skip,
// a failure or a trace: here the main thread, which ExitProcess never lets end first. Under Wine,
// ExitProcess ending that waiting thread while the DLLs detach now and then crashes or hangs the
// process after its last case. Once the application is gone nothing is left that the tests need
// shut down: the process ends at once, in one step.
void endAtOnce(int result) {
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(result));
}

} // namespace
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    {
        TApplication application(argc, argv);
        result = RUN_ALL_TESTS();
    }
#ifdef Q_OS_WIN
    endAtOnce(result);
#endif
    return result;
}
