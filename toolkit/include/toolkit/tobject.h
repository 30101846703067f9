#pragma once

#include <QObject>

// The argument every event handler receives: the object whose event it handles.
using TObject = QObject;
