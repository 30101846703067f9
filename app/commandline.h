#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the program answers on its command line before it opens any window.
struct CommandLineAnswer {
    int exitCode;
    QString output; // for standard output
    QString errors; // for standard error
};

// The exit code of a command line the program does not take.
constexpr int commandLineErrorExit = 2;

// Reads the arguments (the program's path first): --help and --version are answered, and an
// unknown option or any argument is refused; nothing means the window is to start. Qt's own
// options (-platform and the like) are let through, for QApplication to take.
std::optional<CommandLineAnswer> ReadCommandLine(const QStringList& arguments);

// ReadCommandLine on main's arguments, its answer printed: the exit code if the program is to end
// there.
std::optional<int> AnswerCommandLine(int argc, char** argv);
