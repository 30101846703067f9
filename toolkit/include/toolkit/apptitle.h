#pragma once

#include <QString>

// The default application title: the executable's file name without its folder, cut at its
// first full stop, every character after the first in lower case ("MATRIX.EXE" -> "Matrix").
QString DefaultTitle(const QString& executablePath);

// The title of the running application, which captions its message boxes.
QString ApplicationTitle();
