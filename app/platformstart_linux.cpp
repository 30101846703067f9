/*
 * Hands the command line's answer on without an application object, and builds that object within
 * a DisplayGuard's lifetime.
 */
#include "platformstart.h"

#include "displayguard.h"

QString MoreHelp(const QString& program) {
    return QStringLiteral("Подробнее: man %1").arg(program);
}

int GiveCommandLineAnswer(const CommandLineAnswer& answer, int&, char**) {
    return PrintCommandLineAnswer(answer);
}

std::unique_ptr<TApplication> OpenApplication(int& argc, char** argv) {
    DisplayGuard display(argv[0]);
    auto application = std::make_unique<TApplication>(argc, argv);
    // Reached only if the constructor returned.
    display.Opened();
    return application;
}
