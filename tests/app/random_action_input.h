#pragma once

// A person's input, simulated. Simulated input goes straight to a widget; a person's comes
// through the event loop, which runs what Qt queued (an editor's own closing on Enter, say)
// before the next input arrives, so each of these lets the loop run after it.

#include <QAbstractButton>
#include <QChar>
#include <QPoint>
#include <QWidget>

void settle();
void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Any character, also one no key of a Latin keyboard gives.
void typeCharacter(QWidget* widget, QChar character);
void clickAt(QWidget* widget, QPoint position);
void press(QAbstractButton& button);
