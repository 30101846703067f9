// Qt's own texts in the program's windows are Russian: the context menus Qt draws for its edits and
// for the grid's scroll bars.
#include "namedcase.h"
#include "toolkit/celleditor.h"
#include "toolkit/edit.h"
#include "toolkit/stringgrid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The texts of the context menu that the widget opens for a right click, shortcuts aside, and the
// menu closed again (a scroll bar's runs a loop of its own until it closes).
QStringList contextMenuTexts(QWidget& widget) {
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts.append(action->text().section(u'\t', 0, 0).remove(u'&'));
        menu->close();
    });
    const QPoint inside(4, 4);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, widget.mapToGlobal(inside));
    QApplication::sendEvent(&widget, &event);
    QCoreApplication::processEvents();
    return texts;
}

bool russian(const QString& text) {
    const auto latin = [](QChar c) { return c.script() == QChar::Script_Latin; };
    const auto cyrillic = [](QChar c) { return c.script() == QChar::Script_Cyrillic; };
    return std::any_of(text.begin(), text.end(), cyrillic) &&
           std::none_of(text.begin(), text.end(), latin);
}

struct MenuCase : NamedCase {
    // The widget whose menu is opened, made under the window.
    std::function<QWidget&(QWidget& window)> widget;
    qsizetype entries;
};

class QtOwnTexts : public ::testing::TestWithParam<MenuCase> {};

TEST_P(QtOwnTexts, ContextMenuIsRussian) {
    QWidget window;
    QWidget& widget = GetParam().widget(window);
    window.resize(300, 200);
    window.show();

    const QStringList texts = contextMenuTexts(widget);
    EXPECT_EQ(texts.size(), GetParam().entries) << texts.join(u", ").toStdString();
    for (const QString& text : texts)
        EXPECT_TRUE(russian(text)) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Toolkit, QtOwnTexts,
                         ::testing::Values(
                             // Undo, Redo, Cut, Copy, Paste, Delete, Select All.
                             MenuCase{{"Edit"},
                                      [](QWidget& window) -> QWidget& {
                                          auto* edit = new TEdit(&window);
                                          edit->setText(QStringLiteral("12"));
                                          return *edit;
                                      },
                                      7},
                             MenuCase{{"CellEditor"},
                                      [](QWidget& window) -> QWidget& {
                                          return *new CellEditor(&window, QStringLiteral("-50"));
                                      },
                                      7},
                             // Scroll here; top and bottom; page and step up and down.
                             MenuCase{{"GridScrollBar"},
                                      [](QWidget& window) -> QWidget& {
                                          auto* grid = new TStringGrid(&window);
                                          grid->setRowCount(200);
                                          grid->resize(200, 150);
                                          return *grid->verticalScrollBar();
                                      },
                                      7}),
                         caseName);

} // namespace
