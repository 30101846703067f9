/*
 * Sends key and mouse events straight to a widget, then lets settle run the event loop.
 */
#include "random_action_input.h"

#include <QApplication>
#include <QTest>

void settle() {
    QApplication::processEvents();
}

void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget, key, modifiers);
    settle();
}

void typeCharacter(QWidget* widget, QChar character) {
    // QTest's char form is for ASCII, so 7 goes that way, while я is sent as Key_unknown carrying
    // its text.
    if (character.unicode() < 0x80)
        QTest::keyClick(widget, static_cast<char>(character.unicode()));
    else
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    settle();
}

void clickAt(QWidget* widget, QPoint position) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, position);
    settle();
}

void press(QAbstractButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton);
    settle();
}
