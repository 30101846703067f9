"""Drives the program over the accessibility bus the way a screen reader user's tool does.

Finds the controls by the names a screen reader speaks, sets the row count through the edit's
editable text, presses "Random" and "Задача 1" through their actions, reads the matrix through
the table interface and the count from the label that "Кол-во четных элементов =" labels.

Run inside a D-Bus session of its own (own_session.sh); exits 77 when the AT-SPI bindings
for Python are missing.
"""

import sys

try:
    import pyatspi
    from gi.repository import Atspi
except (ImportError, ValueError) as missing:
    print(f"skipped: the AT-SPI bindings for Python are missing ({missing})")
    sys.exit(77)

from desktop import WINDOW_TITLE, running, wait_for, x_display


def main_window():
    for application in pyatspi.Registry.getDesktop(0):
        for window in application or ():
            if window.name == WINDOW_TITLE:
                # The program changes what it shows between calls; read it afresh every time.
                application.set_cache_mask(Atspi.Cache.NONE)
                return window
    return None


def control(window, role, name):
    found = pyatspi.findDescendant(
        window, lambda accessible: accessible.getRole() == role and accessible.name == name)
    assert found, f"no {role} named {name!r}"
    return found


def control_labelled_by(label):
    for relation in label.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
            return relation.getTarget(0)
    raise AssertionError(f"{label.name!r} labels nothing")


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    assert "Press" in names, f"{button.name!r} offers {names}"
    action.doAction(names.index("Press"))


def cell_texts(table):
    return [[table.getAccessibleAt(row, col).name for col in range(table.nColumns)]
            for row in range(table.nRows)]


def filled(table):
    texts = cell_texts(table)
    return texts if all(all(row) for row in texts) else None


def check(window):
    rows_edit = control(window, pyatspi.ROLE_TEXT, "Количество строк:")
    cols_edit = control(window, pyatspi.ROLE_TEXT, "Количество столбцов:")
    control(window, pyatspi.ROLE_TEXT, "Номер строки, k =")
    grid = control(window, pyatspi.ROLE_TABLE, "Исходный массив, A:")
    table = grid.queryTable()
    result = control_labelled_by(control(window, pyatspi.ROLE_LABEL, "Кол-во четных элементов ="))
    assert result.description == "Кол-во четных элементов =", result.description

    rows_edit.queryEditableText().setTextContents("3")
    wait_for("3 matrix rows", lambda: table.nRows == 3)
    columns = int(cols_edit.queryText().getText(0, -1))
    assert table.nColumns == columns, (table.nColumns, columns)
    assert [table.getRowDescription(r) for r in range(3)] == ["1", "2", "3"]
    assert [table.getColumnHeader(c).name for c in range(columns)] == [
        str(c + 1) for c in range(columns)]
    assert grid.description == "A[i,j]", grid.description
    current = table.getAccessibleAt(0, 0)
    assert current.getState().contains(pyatspi.STATE_FOCUSED), "the current cell is not (1, 1)"

    press(control(window, pyatspi.ROLE_PUSH_BUTTON, "Random"))
    cells = wait_for("a filled matrix", lambda: filled(table))
    values = [[int(text) for text in row] for row in cells]
    assert all(-50 <= value < 50 for row in values for value in row), values
    print("matrix read through the table interface:", values)

    press(control(window, pyatspi.ROLE_PUSH_BUTTON, "Задача 1"))
    evens = sum(1 for row in values if row[0] % 2 == 0)
    wait_for("the count of even elements", lambda: result.name != "...")
    assert result.name == str(evens), (result.name, evens)
    assert table.nColumns == 1 and cell_texts(table) == [[row[0]] for row in cells]
    print("count read from the result label:", result.name)


def main():
    program = sys.argv[1]
    with x_display(1024, 768) as display, running(
            program, display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1") as process:
        window = wait_for("the window on the accessibility bus", main_window)
        check(window)
        press(control(window, pyatspi.ROLE_PUSH_BUTTON, "Выход"))
        assert process.wait(timeout=30) == 0, process.returncode
    print("passed")


if __name__ == "__main__":
    main()
