/*
 * Checks that TEdit raises OnChange synchronously, once for each change of its text, whether by
 * assignment, key or paste, with the new text already readable in the handler.
 */
#include "toolkit/edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "qtprinters.h"
#include "shownwindow.h"

#include <gtest/gtest.h>

namespace {

// Counts OnChange and records the text it saw each time.
class EditFixture : public ::testing::Test {
protected:
    EditFixture() {
        // Set before the handler is connected, so `seen` starts empty.
        edit.setText(QStringLiteral("5"));
        QObject::connect(&edit, &TEdit::OnChange, [this](TObject* sender) {
            EXPECT_EQ(sender, &edit);
            seen << edit.text();
        });
    }
    TEdit edit;
    QStringList seen;
};

TEST_F(EditFixture, AssigningADifferentTextRunsTheHandlerInsideTheAssignment) {
    edit.setText(QStringLiteral("6"));
    EXPECT_EQ(seen, QStringList{u"6"_qs}); // already ran: no event loop in between
}

TEST_F(EditFixture, AssigningTheSameTextRunsNothing) {
    edit.setText(QStringLiteral("5"));
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(EditFixture, EveryKeystrokeRunsTheHandler) {
    // The "1" replaces the selected "5", hence the first text seen is "1" and not "51".
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("12"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(seen, (QStringList{u"1"_qs, u"12"_qs, u"1"_qs, u""_qs}));
}

TEST_F(EditFixture, AHugePasteRunsTheHandlerOnceOnTheWholeText) {
    const QString text = QString(5'000'000, u'0') + u'7';
    QGuiApplication::clipboard()->setText(text);
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    // The clipboard outlives the test, so the five million characters are not left to the next
    // one.
    QGuiApplication::clipboard()->clear();
    ASSERT_EQ(seen.size(), 1);
    // Compared as a bool, since EXPECT_EQ would print both texts on failure.
    EXPECT_TRUE(seen.front() == text);
    EXPECT_LE(shownWindow(edit).size(), WindowedLineEdit::longestWindow);
}

} // namespace
