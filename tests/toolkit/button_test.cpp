/*
 * Checks that a button raises OnClick for the keys and the mouse click that should press it. Each
 * key is a separate case that builds its own window, sends the key to the focused button and
 * compares the number of clicks counted by a connected lambda.
 */
#include "toolkit/button.h"

#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct KeyCase {
    const char* name;
    Qt::Key key;
    int clicks;
};

void PrintTo(const KeyCase& keyCase, std::ostream* out) {
    *out << keyCase.name;
}

class ButtonKeys : public ::testing::TestWithParam<KeyCase> {};

// Enter and Space press a focused button; Esc never does.
TEST_P(ButtonKeys, PressWhileFocused) {
    QWidget window;
    auto* button = new TButton(&window);
    window.show();
    button->setFocus();
    // Counting shows a key that clicks twice as well as one that does nothing; for Escape the
    // count must stay 0.
    int clicks = 0;
    QObject::connect(button, &TButton::OnClick, [&](TObject* sender) {
        EXPECT_EQ(sender, button);
        ++clicks;
    });
    QTest::keyClick(button, GetParam().key);
    EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ButtonKeys,
    ::testing::Values(KeyCase{"Return", Qt::Key_Return, 1}, KeyCase{"Enter", Qt::Key_Enter, 1},
                      KeyCase{"Space", Qt::Key_Space, 1}, KeyCase{"Escape", Qt::Key_Escape, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST(Button, MouseClickRaisesOnClick) {
    TButton button;
    button.resize(75, 25);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &TButton::OnClick, [&] { ++clicks; });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    // Being clicked must not turn the button into the default one.
    EXPECT_FALSE(button.isDefault());
}

} // namespace
