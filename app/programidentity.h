#pragma once

#include <QString>

// The program's version, from the project's.
QString ProgramVersion();

// The name of the program's desktop file, without ".desktop": its application id.
QString ProgramDesktopFileName();

// Tells Qt, and through it the desktop, what the program is: its version, the name of its desktop
// file (by which a Wayland desktop matches the window to its menu entry) and its icon. Called once
// the application object exists, before any window shows.
void IdentifyProgram();
