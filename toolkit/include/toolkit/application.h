#pragma once

#include <QApplication>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

#include <new>
#include <vector>

// The application object: creates the main window, runs the event loop, and reports any
// exception that escapes an event handler instead of letting it end the program. Qt's own texts
// are Russian in it, where Qt's Russian translation is installed.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Creates a form of type Form. The reference is set to the new object before its
    // construction begins, so code run during construction reaches the form through it;
    // OnCreate is raised last. The first form created becomes the main window.
    template <class Form> void CreateForm(Form*& reference);

    // Shows the main window and dispatches events until it closes; returns the exit code 0.
    int Run();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void adopt(QWidget* form);

    QTranslator qtRussian_;

    // Forms still alive are destroyed with the application; the first is the main window.
    std::vector<QPointer<QWidget>> forms_;
};

template <class Form> void TApplication::CreateForm(Form*& reference) {
    void* storage = ::operator new(sizeof(Form));
    reference = static_cast<Form*>(storage);
    try {
        new (storage) Form();
    } catch (...) {
        reference = nullptr;
        ::operator delete(storage);
        throw;
    }
    adopt(reference);
    reference->DoCreate();
}
