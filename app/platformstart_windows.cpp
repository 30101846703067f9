#include "platformstart.h"

QString MoreHelp(const QString&) {
    return QStringLiteral("Подробнее: README.txt в папке программы.");
}

int GiveCommandLineAnswer(const CommandLineAnswer& answer, int& argc, char** argv) {
    // Started from Explorer or a shortcut, the program has no console: the answer shows in a
    // message box, which needs the application object.
    const TApplication application(argc, argv);
    return ShowCommandLineAnswer(answer);
}

std::unique_ptr<TApplication> OpenApplication(int& argc, char** argv) {
    // Windows always has its display; where Qt cannot start its platform, Qt itself says so in a
    // message box.
    return std::make_unique<TApplication>(argc, argv);
}
