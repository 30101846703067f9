#include "windowfixture.h"

#include <QAccessible>

namespace {

using Accessibility = WindowFixture;

QAccessibleInterface* accessibleOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QAccessibleInterface* iface) {
    return iface ? iface->text(QAccessible::Name) : u"(none)"_qs;
}

struct Spoken {
    const char* control;
    QAccessible::Role role;
    const char* name;
    // The label that names the control, for the controls a label stands beside.
    const char* label;
};

// What a screen reader is told of each control of the window at start.
const Spoken spokenAtStart[] = {
    {"Label1", QAccessible::StaticText,
     "Задача 1. Определить кол-во четных элементов в линейном динамическом массиве.", nullptr},
    {"Label2", QAccessible::StaticText, "Исходный массив, A:", nullptr},
    {"Label3", QAccessible::StaticText, "Количество строк:", nullptr},
    {"Label4", QAccessible::StaticText, "Количество столбцов:", nullptr},
    {"Label5", QAccessible::StaticText, "Номер строки, k =", nullptr},
    {"Label6", QAccessible::StaticText,
     "Задача 2.  Вычислить суммы элементов в столбцах до k-й строки. Полученные суммы вставить "
     "как строку перед k-й строкой.",
     nullptr},
    {"Label7", QAccessible::StaticText, "Кол-во четных элементов =", nullptr},
    {"Label8", QAccessible::StaticText, "...", "Label7"},
    {"StringGrid1", QAccessible::Table, "Исходный массив, A:", nullptr},
    {"Edit1", QAccessible::EditableText, "Количество строк:", "Label3"},
    {"Edit2", QAccessible::EditableText, "Количество столбцов:", "Label4"},
    {"Button1", QAccessible::PushButton, "Random", nullptr},
    {"Button4", QAccessible::PushButton, "Задача 2", nullptr},
    {"Button3", QAccessible::PushButton, "Выход", nullptr},
    {"Edit3", QAccessible::EditableText, "Номер строки, k =", "Label5"},
    {"Button2", QAccessible::PushButton, "Задача 1", nullptr},
};

TEST_F(Accessibility, EveryControlHasItsRoleAndName) {
    QAccessibleInterface* window = accessibleOf(&form());
    EXPECT_EQ(nameOf(window), u"ЛР №6. Применение DLL.");
    ASSERT_EQ(window->childCount(), static_cast<int>(std::size(spokenAtStart)));
    for (int i = 0; i < window->childCount(); ++i) {
        const Spoken& spoken = spokenAtStart[i];
        SCOPED_TRACE(spoken.control);
        QAccessibleInterface* control = window->child(i);
        EXPECT_EQ(control->object()->objectName(), QString::fromUtf8(spoken.control));
        EXPECT_EQ(control->role(), spoken.role);
        EXPECT_EQ(nameOf(control), QString::fromUtf8(spoken.name));
        if (!spoken.label)
            continue;
        // A label's buddy is the control it names: an assistive tool pairs the two.
        const auto labels = control->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->object()->objectName(), QString::fromUtf8(spoken.label));
    }
}

// Each edit is one node, as a line edit is, with no child for the editor inside it: its value and
// its text are the text it shows, it takes the focus itself, and a screen reader edits it through
// its editable text.
TEST_F(Accessibility, EachEditIsOneEditableText) {
    for (TEdit* edit : {controls().Edit1, controls().Edit2, controls().Edit3}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        QAccessibleInterface* node = accessibleOf(edit);
        EXPECT_EQ(node->childCount(), 0);
        const QPoint middle = edit->mapToGlobal(edit->rect().center());
        EXPECT_EQ(node->childAt(middle.x(), middle.y()), nullptr);
        EXPECT_EQ(accessibleOf(&form())->childAt(middle.x(), middle.y()), node);
        EXPECT_EQ(node->text(QAccessible::Value), edit->text());
        QAccessibleTextInterface* text = node->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), edit->text());
        ASSERT_NE(node->editableTextInterface(), nullptr);
        EXPECT_TRUE(node->state().editable);
        edit->setFocus();
        EXPECT_TRUE(node->state().focused);
        EXPECT_EQ(accessibleOf(&form())->focusChild(), node);
    }
    QAccessibleInterface* rows = accessibleOf(controls().Edit1);
    rows->editableTextInterface()->replaceText(0, 1, u"3"_qs);
    EXPECT_EQ(controls().Edit1->text(), u"3");
    EXPECT_EQ(grid().RowCount(), 4); // the header row and three
}

TEST_F(Accessibility, TheTaskOneCountIsReadWithItsCaption) {
    setMatrix({{u"2"_qs}, {u"-3"_qs}, {u"0"_qs}, {u"-4"_qs}, {u"7"_qs}});
    click(*controls().Button2);
    QAccessibleInterface* result = accessibleOf(controls().Label8);
    EXPECT_EQ(nameOf(result), u"3");
    EXPECT_EQ(result->text(QAccessible::Description), controls().Label7->text());
    EXPECT_FALSE(accessibleOf(controls().Label7)->state().invisible);
}

QStringList cellNames(QAccessibleTableInterface& table, int row) {
    QStringList names;
    for (int col = 0; col < table.columnCount(); ++col)
        names << nameOf(table.cellAt(row, col));
    return names;
}

QStringList childNames(QAccessibleInterface& parent, QAccessible::Role role) {
    QStringList names;
    for (int i = 0; i < parent.childCount(); ++i)
        if (QAccessibleInterface* child = parent.child(i); child->role() == role)
            names << nameOf(child);
    return names;
}

TEST_F(Accessibility, TheGridIsATableOfTheMatrixWithNumberedHeaders) {
    click(*controls().Button1);
    QAccessibleInterface* iface = accessibleOf(&grid());
    QAccessibleTableInterface* table = iface->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 5);
    ASSERT_EQ(table->columnCount(), 4);
    const Rows cells = matrix(5, 4);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(cellNames(*table, row), QStringList(cells[row].begin(), cells[row].end()));
        EXPECT_EQ(table->rowDescription(row), headerColumn()[row]);
    }
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(table->columnDescription(col), headerRow()[col]);

    // Walking the table's children as a screen reader does meets the headers too. (A cell's
    // rowHeaderCells() and columnHeaderCells() would do, but Qt 6.4 leaks what they return.)
    EXPECT_EQ(childNames(*iface, QAccessible::ColumnHeader), headerRow());
    EXPECT_EQ(childNames(*iface, QAccessible::RowHeader), headerColumn());
    // The corner cell says what the cells are.
    EXPECT_EQ(iface->text(QAccessible::Description), u"A[i,j]");
}

TEST_F(Accessibility, TheCurrentCellIsTheTablesFocusedChild) {
    QAccessibleInterface* iface = accessibleOf(&grid());
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right})
        QTest::keyClick(&grid(), key);
    QAccessibleInterface* current = iface->focusChild();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->tableCellInterface()->rowIndex(), 2);
    EXPECT_EQ(current->tableCellInterface()->columnIndex(), 1);
    EXPECT_TRUE(current->state().focused);
    EXPECT_FALSE(iface->tableInterface()->cellAt(0, 0)->state().focused);
}

TEST_F(Accessibility, TheGridsDescriptionFollowsTheCorner) {
    click(*controls().Button2); // the vector view renames the corner
    QCoreApplication::processEvents();
    EXPECT_EQ(accessibleOf(&grid())->text(QAccessible::Description), u"  i");
    controls().Edit2->setText(u"0"_qs); // one column: no fixed column, so no corner
    EXPECT_EQ(accessibleOf(&grid())->text(QAccessible::Description), QString());
}

} // namespace
