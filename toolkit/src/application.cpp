/*
 * Prepares fonts and translation, owns the adopted forms, and runs the event loop with exceptions
 * from event handling turned into messages.
 */
#include "toolkit/application.h"

#include "toolkit/messages.h"
#include "toolkit/qttranslation.h"
#include "toolkit/windowfonts.h"

#include <algorithm>
#include <exception>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    standInWindowFonts();
    // Without it the program still runs, with Qt's few texts in English.
    if (LoadQtRussian(qtRussian_))
        installTranslator(&qtRussian_);
}

// Forms go while the application still exists, as widgets need it; one already deleted has left a
// null pointer, which delete ignores.
TApplication::~TApplication() {
    for (const QPointer<QWidget>& form : forms_)
        delete form.data();
}

void TApplication::adopt(QWidget* form) {
    forms_.emplace_back(form);
}

// Shows only the first adopted form still alive.
int TApplication::Run() {
    const auto alive = std::find_if(forms_.begin(), forms_.end(),
                                    [](const QPointer<QWidget>& form) { return !form.isNull(); });
    if (alive != forms_.end())
        (*alive)->show();
    exec();
    return 0;
}

// Qt's event loop can't carry exceptions, so they stop here and the event counts as handled.
bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QStringLiteral("Неизвестная ошибка"));
    }
    return true;
}
