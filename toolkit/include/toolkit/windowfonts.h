#pragma once

#include <QString>

// The faces window descriptions name, and the installed ones drawn for them. Their layouts are
// made for "MS Sans Serif", which is drawn as a face of its metrics at every size: Arial where the
// system has it, else Liberation Sans (made to Arial's metrics), from the system or, where it has
// neither, from LiberationSans-Regular.ttf shipped beside the program; DejaVu Sans, which every
// Debian has, only where none of them is there.

// Names the stand-ins (QFont::substitutes); the application does so once, at its start.
void standInWindowFonts();

// The first installed stand-in of the family, else the family itself, spelled as installed. A
// face is named for the metrics its layout holds: a font of that name on some system may not have
// them (Windows' bitmap MS Sans Serif, drawn at other sizes than its own), its stand-ins do.
QString installedFamily(const QString& family);
