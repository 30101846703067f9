#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects Qt's warnings while it lives: each is a misuse of Qt somewhere. The offscreen
// platform's own note that it cannot pass size hints to a window system is not one.
class QtWarnings {
public:
    QtWarnings();
    ~QtWarnings();
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    // The warnings since the last call.
    QStringList take();

private:
    QtMessageHandler previous_;
};
