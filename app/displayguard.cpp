#include "displayguard.h"

#include "heldstandarderror.h"

#include <QFileInfo>
#include <QStringList>

#include <cstdlib>
#include <mutex>

namespace {

// Qt's message handler is one plain function, called on whichever thread speaks, so its state is
// the process's, behind a lock.
std::mutex guardLock;
bool guarding = false;
QString guardedProgram;
std::vector<KeptQtMessage> held;
QtMessageHandler previousHandler = nullptr;

// A context as Qt gave it: a text it had none of is none again, not an empty one.
QMessageLogContext contextOf(const KeptQtMessage& message) {
    const auto text = [](const std::string& copy) { return copy.empty() ? nullptr : copy.c_str(); };
    return QMessageLogContext(text(message.file), message.line, text(message.function),
                              text(message.category));
}

// Qt's word that a platform could not reach its display: X11's, or Wayland's.
bool couldNotConnect(const KeptQtMessage& message) {
    return (message.category == "qt.qpa.xcb" &&
            message.text.startsWith(QLatin1String("could not connect to display"))) ||
           message.text.startsWith(QLatin1String("Failed to create wl_display"));
}

// Qt's word that a platform it tried did not start: its plugin found but failing, or missing.
bool pluginFailed(const KeptQtMessage& message, QLatin1String how) {
    return message.category == "qt.qpa.plugin" &&
           message.text.startsWith(QLatin1String("Could not ") + how +
                                   QLatin1String(" the Qt platform plugin"));
}

// Whether each platform that Qt tried failed for want of its display: none missing, none failing
// for another cause.
bool displayToBlame(const std::vector<KeptQtMessage>& messages) {
    bool connectionFailed = false;
    bool displayFailures = false;
    for (const KeptQtMessage& message : messages) {
        if (couldNotConnect(message)) {
            connectionFailed = true;
        } else if (pluginFailed(message, QLatin1String("load"))) {
            if (!connectionFailed)
                return false;
            displayFailures = true;
            connectionFailed = false;
        } else if (pluginFailed(message, QLatin1String("find"))) {
            return false;
        }
    }
    return displayFailures;
}

QString namedDisplays(const QString& x11Display, const QString& waylandDisplay) {
    QStringList named;
    if (!x11Display.isEmpty())
        named.append(QStringLiteral("DISPLAY=") + x11Display);
    if (!waylandDisplay.isEmpty())
        named.append(QStringLiteral("WAYLAND_DISPLAY=") + waylandDisplay);
    return named.isEmpty() ? QStringLiteral("задайте DISPLAY или WAYLAND_DISPLAY")
                           : named.join(QStringLiteral(", "));
}

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock lock(guardLock);
    if (!guarding) {
        // Qt called this handler just as the guard handed over.
        lock.unlock();
        previousHandler(type, context, text);
        return;
    }
    const auto copy = [](const char* text) { return std::string(text ? text : ""); };
    held.push_back({type, copy(context.file), context.line, copy(context.function),
                    copy(context.category), text});
    if (type == QtFatalMsg) {
        const QString report =
            StartFailureReport(guardedProgram, held, qEnvironmentVariable("DISPLAY"),
                               qEnvironmentVariable("WAYLAND_DISPLAY"));
        // The libraries' own lines follow only where Qt's do.
        ReleaseStandardError(!displayToBlame(held), report.toLocal8Bit().toStdString());
        // Halfway through constructing the application nothing is left to clean up, and Qt's
        // own exit handlers could not run safely.
        std::_Exit(noDisplayExit);
    }
}

} // namespace

QString StartFailureReport(const QString& program, const std::vector<KeptQtMessage>& messages,
                           const QString& x11Display, const QString& waylandDisplay) {
    if (displayToBlame(messages))
        return QStringLiteral("%1: не удалось подключиться к дисплею, окно не может быть показано "
                              "(%2)\n")
            .arg(program, namedDisplays(x11Display, waylandDisplay));
    QString report =
        QStringLiteral("%1: не удалось запустить платформу Qt, окно не может быть показано; Qt "
                       "сообщает:\n")
            .arg(program);
    for (const KeptQtMessage& message : messages)
        report += qFormatLogMessage(message.type, contextOf(message), message.text) + u'\n';
    return report;
}

DisplayGuard::DisplayGuard(const char* programPath) {
    const std::scoped_lock lock(guardLock);
    guardedProgram = QFileInfo(QString::fromLocal8Bit(programPath)).fileName();
    held.clear();
    guarding = true;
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
    // Under the lock, and before the handler is handed back, so that no message of another thread
    // passes the held ones: it waits, and then goes its usual way.
    const std::scoped_lock lock(guardLock);
    guarding = false;
    ReleaseStandardError(true);
    for (const KeptQtMessage& message : held)
        previousHandler(message.type, contextOf(message), message.text);
    held.clear();
    qInstallMessageHandler(previousHandler);
}
