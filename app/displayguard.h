#pragma once

#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

// Stands around the construction of the application object on X11 and Wayland. Where Qt can start
// no platform it would abort the program with a core dump; instead the program says so in a line
// on standard error and ends with noDisplayExit. Qt's messages, and what the libraries under it
// write to standard error themselves, are meanwhile held back, so that they do not bury that line,
// and passed on once the application object exists; messages from Qt's other threads (the X11
// event reader) are held and passed on in order with the rest.
class DisplayGuard {
public:
    // programPath: main's argv[0], whose file name starts the line.
    explicit DisplayGuard(const char* programPath);
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
    ~DisplayGuard();

    // The application object exists: Qt's messages go their usual way again, the held ones first.
    void Opened();

private:
    bool guarding_ = true;
};

// The exit code of a start in which no platform started.
constexpr int noDisplayExit = 1;

// A message of Qt's as the guard keeps it, with copies of the texts its context points to.
struct KeptQtMessage {
    QtMsgType type = QtWarningMsg;
    std::string file;
    int line = 0;
    std::string function;
    std::string category;
    QString text;
};

// What the program writes on standard error when Qt could start no platform, from Qt's messages
// (the fatal one last) and the display variables as they were. If each platform that Qt found
// failed because it could not connect to its display, one line that blames the display; otherwise
// (a plugin missing or failing to load) a line that says the platform did not start, and Qt's own
// lines after it, which tell why (what the libraries wrote themselves follows them).
QString StartFailureReport(const QString& program, const std::vector<KeptQtMessage>& messages,
                           const QString& x11Display, const QString& waylandDisplay);
