#pragma once

#include "commandline.h"

#include "toolkit/application.h"

#include <QString>

#include <memory>

// What the start of the program does in its platform's way, each platform in a file of its own:
// platformstart_linux.cpp (a terminal, X11 and Wayland), platformstart_windows.cpp (a GUI program
// with no terminal).

// The help's last line: where to read more.
QString MoreHelp(const QString& program);

// Gives the command line's answer where the user sees it; returns its exit code.
int GiveCommandLineAnswer(const CommandLineAnswer& answer, int& argc, char** argv);

// The application object, made so that a start with no display to show the window on ends with a
// line that says why.
std::unique_ptr<TApplication> OpenApplication(int& argc, char** argv);
