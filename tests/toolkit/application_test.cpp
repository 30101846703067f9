/*
 * Checks how the application object creates a form, runs its event loop and deals with exceptions
 * from event handlers. The probe form notes what it could see at each stage of its creation, and a
 * modal watcher closes the error box that would otherwise block the test. qApp must be a
 * TApplication, as the cast in application() relies on it.
 */
#include "modalwatcher.h"
#include "toolkit/application.h"
#include "toolkit/apptitle.h"
#include "toolkit/form.h"

#include <QTimer>

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TApplication& application() {
    return *static_cast<TApplication*>(qApp);
}

// Declared ahead so that the constructor can compare the global pointer with this.
class ProbeForm;
ProbeForm* probe = nullptr;

// Records what its constructor and OnCreate saw of the module reference.
class ProbeForm : public TForm {
public:
    ProbeForm() : referenceSetBeforeConstruction(probe == this) {
        // Stays 0 if OnCreate is never raised, becomes 1 if it comes while the form is hidden and
        // -1 if the form is already visible.
        connect(this, &TForm::OnCreate, this, [this] { created = isVisible() ? -1 : 1; });
    }
    bool referenceSetBeforeConstruction;
    int created = 0;
};

TEST(CreateForm, SetsTheReferenceFirstAndRaisesOnCreateBeforeShowing) {
    application().CreateForm(probe);
    EXPECT_TRUE(probe->referenceSetBeforeConstruction);
    EXPECT_EQ(probe->created, 1);
    delete probe;
}

TEST(Run, EndsWithExitCodeZeroWhenTheMainWindowCloses) {
    application().CreateForm(probe);
    // Queued before Run(), the close takes effect once the event loop is turning.
    QTimer::singleShot(0, probe, [] { probe->close(); });
    EXPECT_EQ(application().Run(), 0);
    delete probe;
}

// An exception thrown by a handler reaches the event loop, which reports it and goes on.
class ThrowingObject : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            throw std::runtime_error("handler failed");
        return QObject::event(event);
    }
};

TEST(Notify, ReportsAnEscapedExceptionAndKeepsRunning) {
    ModalWatcher watcher;
    ThrowingObject thrower;
    bool laterEventRan = false;
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QTimer::singleShot(0, [&] { laterEventRan = true; });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    ASSERT_EQ(watcher.shown().size(), 1u);
    EXPECT_EQ(watcher.shown().front().text, u"handler failed");
    EXPECT_EQ(watcher.shown().front().icon, QMessageBox::Critical);
    EXPECT_EQ(watcher.shown().front().title, ApplicationTitle());
    EXPECT_TRUE(laterEventRan);
}

} // namespace
