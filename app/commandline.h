#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the program answers on its command line before it opens any window.
struct CommandLineAnswer {
    int exitCode;
    QString output; // what it was asked for: the help or the version
    QString errors; // why it refuses the command line
};

// The exit code of a command line the program does not take.
constexpr int commandLineErrorExit = 2;

// Reads the arguments (the program's path first): --help and --version are answered, and an
// unknown option, a missing value or any other argument is refused; nothing means the window is to
// start. Every option that Qt itself takes is let through, for QApplication to take, in the forms
// that Qt takes it.
std::optional<CommandLineAnswer> ReadCommandLine(const QStringList& arguments);

// main's arguments, as ReadCommandLine reads them.
QStringList CommandLineArguments(int argc, char** argv);

// The answer on the terminal: the output on standard output, the errors on standard error.
// Returns its exit code.
int PrintCommandLineAnswer(const CommandLineAnswer& answer);

// The answer in a message box captioned with the application title, for a program started with
// no terminal to print on: the errors with the error icon. Returns its exit code once the box is
// closed. Needs the application object.
int ShowCommandLineAnswer(const CommandLineAnswer& answer);
