/*
 * Drives an undo history with steps that write to a log, then compares the log with the order
 * expected. The fixture owns both the history and the log, and the steps refer back to the
 * fixture. Limits are checked by undoing everything and seeing which steps are left, the actions
 * by triggering them, and their captions on a history built while a translator is installed.
 */
#include "toolkit/undohistory.h"

#include <QAction>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Steps that tell what was done with them by their number, holding as many bytes as given.
class HistoryTest : public ::testing::Test {
protected:
    class NumberedStep : public UndoStep {
    public:
        NumberedStep(HistoryTest& test, int number, std::size_t bytes)
            : test_(test), number_(number), bytes_(bytes) {}
        void undo() override { test_.done.push_back("undo " + std::to_string(number_)); }
        void redo() override { test_.done.push_back("redo " + std::to_string(number_)); }
        std::size_t bytesHeld() const override { return bytes_; }

    private:
        HistoryTest& test_;
        int number_;
        std::size_t bytes_;
    };

    void push(int number, std::size_t bytes = 100) {
        history.push(std::make_unique<NumberedStep>(*this, number, bytes));
    }
    // Undoes every step there is, newest first, and says which ones it undid.
    std::vector<std::string> undoAll() {
        // Drops what earlier undos logged, so that the result holds this call's undos alone. The
        // steps end up undone, so the next push discards them.
        done.clear();
        while (history.canUndo())
            history.undo();
        return done;
    }

    // Destroyed after the log below it, as members go in reverse order, so a step must not log
    // from its destructor.
    UndoHistory history;
    std::vector<std::string> done;
};

TEST_F(HistoryTest, UndoesNewestFirstAndRedoesInTurn) {
    push(1);
    push(2);
    history.undo();
    history.undo();
    history.undo(); // nothing left
    history.redo();
    history.redo();
    history.redo(); // nothing left
    EXPECT_EQ(done, (std::vector<std::string>{"undo 2", "undo 1", "redo 1", "redo 2"}));
}

TEST_F(HistoryTest, ANewStepDropsTheStepsUndone) {
    push(1);
    push(2);
    history.undo();
    // Step 2 is undone at this point, so step 3 takes its place after step 1.
    push(3);
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(undoAll(), (std::vector<std::string>{"undo 3", "undo 1"}));
}

TEST_F(HistoryTest, KeepsTheNewestHundredSteps) {
    for (int number = 1; number <= 101; ++number)
        push(number);
    const std::vector<std::string> undone = undoAll();
    // Stops the test on a wrong count, since front() and back() need a vector that is not empty.
    ASSERT_EQ(undone.size(), UndoHistory::maxSteps);
    EXPECT_EQ(undone.front(), "undo 101");
    EXPECT_EQ(undone.back(), "undo 2");
}

TEST_F(HistoryTest, DropsTheOldestBeyondItsBytesButNeverTheNewest) {
    const std::size_t quarter = UndoHistory::maxBytes / 4;
    // The newest step does not count towards the limit: once step 6 is in, steps 1 to 5 would hold
    // five quarters, so step 1 goes and four quarters stay.
    for (int number = 1; number <= 5; ++number)
        push(number, quarter);
    // Steps 2 to 5 hold the most there may be beside the newest.
    push(6, 10 * UndoHistory::maxBytes);
    EXPECT_EQ(undoAll(),
              (std::vector<std::string>{"undo 6", "undo 5", "undo 4", "undo 3", "undo 2"}));
    push(7, 10 * UndoHistory::maxBytes);
    push(8, 1);
    EXPECT_EQ(undoAll(), (std::vector<std::string>{"undo 8"}))
        << "a step beyond the bytes goes once it is not the newest";
    push(9, 10 * UndoHistory::maxBytes);
    EXPECT_EQ(undoAll(), (std::vector<std::string>{"undo 9"}));
}

TEST_F(HistoryTest, ItsActionsAreEnabledWhileThereIsAStepForThem) {
    QAction& undo = *history.undoAction();
    QAction& redo = *history.redoAction();
    EXPECT_FALSE(undo.isEnabled());
    EXPECT_FALSE(redo.isEnabled());
    push(1);
    EXPECT_TRUE(undo.isEnabled());
    EXPECT_FALSE(redo.isEnabled());
    // Triggering runs the step itself, as the log shows at the end, and moves it over to redo.
    undo.trigger();
    EXPECT_FALSE(undo.isEnabled());
    EXPECT_TRUE(redo.isEnabled());
    redo.trigger();
    EXPECT_EQ(done, (std::vector<std::string>{"undo 1", "redo 1"}));
    EXPECT_EQ(undo.shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
    EXPECT_EQ(redo.shortcuts(),
              (QList<QKeySequence>{QKeySequence(u"Ctrl+Y"_qs), QKeySequence(u"Ctrl+Shift+Z"_qs)}));
}

// With Qt's Russian translation loaded, as the program loads it, the actions speak Russian.
TEST(HistoryActions, AreNamedByQtsTranslationOfItsUndoStack) {
    QTranslator qtbase;
    if (!qtbase.load(u"qtbase_ru"_qs, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        GTEST_SKIP() << "Qt's Russian translation is not installed";
    // Installed only while the history is constructed: the captions must be taken then, as the
    // translator is gone when they are read.
    QCoreApplication::installTranslator(&qtbase);
    const UndoHistory history;
    QCoreApplication::removeTranslator(&qtbase);
    EXPECT_EQ(history.undoAction()->text(), u"Отменить действие");
    EXPECT_EQ(history.redoAction()->text(), u"Повторить действие");
}

} // namespace
