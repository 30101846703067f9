#include "displayguard.h"

#include "heldstandarderror.h"

#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A message as Qt gave it, with copies of the texts its context points to.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

// Qt's message handler is one plain function, so its state is the process's.
QString guardedProgram;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

bool displayNamed() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Qt's own word on a platform plugin it could not find, if that is what failed.
QString missingPlatformPlugin() {
    for (const HeldMessage& message : held)
        if (message.text.startsWith(QLatin1String("Could not find the Qt platform plugin")))
            return message.text;
    return QString();
}

// A display that is named and open fails the start only through a platform plugin that is
// missing, and then the line says so rather than blaming the display.
QString failureLine() {
    const QString plugin = displayNamed() ? missingPlatformPlugin() : QString();
    if (!plugin.isEmpty())
        return QStringLiteral("%1: не удалось запустить платформу Qt, окно не может быть показано "
                              "(%2)\n")
            .arg(guardedProgram, plugin);
    return QStringLiteral("%1: не удалось подключиться к дисплею, окно не может быть показано "
                          "(задайте DISPLAY или WAYLAND_DISPLAY)\n")
        .arg(guardedProgram);
}

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        ReleaseStandardError(false);
        std::fputs(failureLine().toUtf8().constData(), stderr);
        std::fflush(stderr);
        // Halfway through constructing the application nothing is left to clean up, and Qt's
        // own exit handlers could not run safely.
        std::_Exit(noDisplayExit);
    }
    const auto copy = [](const char* text) { return std::string(text ? text : ""); };
    held.push_back({type, copy(context.file), context.line, copy(context.function),
                    copy(context.category), text});
}

} // namespace

DisplayGuard::DisplayGuard(const char* programPath) {
    guardedProgram = QFileInfo(QString::fromLocal8Bit(programPath)).fileName();
    previousHandler = qInstallMessageHandler(holdOrEnd);
    HoldStandardError();
}

DisplayGuard::~DisplayGuard() {
    Opened();
}

void DisplayGuard::Opened() {
    if (!guarding_)
        return;
    guarding_ = false;
    ReleaseStandardError(true);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.c_str(), message.line,
                                         message.function.c_str(), message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}
