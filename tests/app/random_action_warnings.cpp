/*
 * Gathers Qt's messages in one static list, since the handler is a plain function with no object
 * to write to.
 */
#include "random_action_warnings.h"

#include <utility>

namespace {

QStringList& collected() {
    static QStringList warnings;
    return warnings;
}

void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg &&
        message != u"This plugin does not support propagateSizeHints()")
        collected() << message;
}

} // namespace

QtWarnings::QtWarnings() : previous_(qInstallMessageHandler(collect)) {}

QtWarnings::~QtWarnings() {
    qInstallMessageHandler(previous_);
    collected().clear();
}

QStringList QtWarnings::take() {
    // Leaves an empty list behind, so each warning is handed out once.
    return std::exchange(collected(), {});
}
