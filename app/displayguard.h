#pragma once

// Stands around the construction of the application object. Where Qt cannot open a display, or
// finds no plugin for the platform named, it would abort the program with a core dump; instead
// the program says which in one line on standard error and ends with noDisplayExit. Qt's other
// messages, and what the libraries under it write to standard error themselves, are meanwhile
// held back, so that they do not bury that line, and passed on once the display is open.
class DisplayGuard {
public:
    // programPath: main's argv[0], whose file name starts the line.
    explicit DisplayGuard(const char* programPath);
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
    ~DisplayGuard();

    // The display is open: Qt's messages go their usual way again, the held ones first.
    void Opened();

private:
    bool guarding_ = true;
};

// The exit code of a start without a display.
constexpr int noDisplayExit = 1;
