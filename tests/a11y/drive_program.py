"""Drives the program over the accessibility bus the way a screen reader user's tool does.

Finds the controls by the names a screen reader speaks, moves the focus to the row count's edit,
types in it and sets the row count through its editable text, hearing each as the edit's own,
presses "Random" and "Задача 1" through their actions, reads the matrix through the table
interface and the count from the label that "Кол-во четных элементов =" labels.

Run inside a D-Bus session of its own (own_session.sh); exits 77 when the AT-SPI bindings
for Python are missing.
"""

import contextlib
import sys

try:
    import pyatspi
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as missing:
    print(f"skipped: the AT-SPI bindings for Python are missing ({missing})")
    sys.exit(77)

from Xlib import X, XK, display as xdisplay
from Xlib.ext import xtest

from desktop import WINDOW_TITLE, running, wait_for, x_display, x_window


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


class Heard:
    """The events of the given kinds that a screen reader hears from now on."""

    def __init__(self, *kinds):
        self.events = []
        pyatspi.Registry.registerEventListener(self.events.append, *kinds)

    def wait(self, what, source, kind, text=None):
        """Waits until an event of the kind comes from source, with the text where one is given."""
        def heard():
            context = GLib.MainContext.default()
            while context.iteration(False):
                pass
            return any(event.type == kind and event.source == source and
                       (text is None or event.any_data == text) for event in self.events)
        wait_for(what, heard)

    def sources(self, kind):
        return [event.source for event in self.events if event.type.startswith(kind)]


@contextlib.contextmanager
def x_keyboard(display):
    """Gives the program's window the keyboard, as a window manager would; yields a function
    that types the keys named (X key names) into it."""
    connection = xdisplay.Display(display)
    try:
        window = wait_for("the window on the display", lambda: x_window(connection))
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        connection.sync()

        def type_keys(*names):
            for name in names:
                code = connection.keysym_to_keycode(XK.string_to_keysym(name))
                xtest.fake_input(connection, X.KeyPress, code)
                xtest.fake_input(connection, X.KeyRelease, code)
            connection.sync()
        yield type_keys
    finally:
        connection.close()


def check_edit(window, display, edit):
    """The edit is one node, as a line edit is, with no child for the editor inside it: the focus
    moves to it, and what is typed or set in it changes its text, each heard as the edit's own."""
    assert edit.childCount == 0, f"the edit has {edit.childCount} children"
    heard = Heard("focus:", "object:text-changed")
    with x_keyboard(display) as type_keys:
        wait_for("the window active", lambda: window.getState().contains(pyatspi.STATE_ACTIVE))
        assert edit.queryComponent().grabFocus()
        heard.wait("the focus on the edit", edit, "focus:")
        type_keys("End", "7")
        heard.wait("the digit typed", edit, "object:text-changed:insert", "7")
    edit.queryEditableText().setTextContents("3")
    heard.wait("the text set", edit, "object:text-changed:insert", "3")
    assert edit.queryText().getText(0, -1) == "3"
    changed = heard.sources("object:text-changed")
    assert all(source == edit for source in changed), [source.name for source in changed]


def cell_texts(table):
    return [[table.getAccessibleAt(row, col).name for col in range(table.nColumns)]
            for row in range(table.nRows)]


def filled(table):
    texts = cell_texts(table)
    return texts if all(all(row) for row in texts) else None


def check(window, display):
    rows_edit = control(window, pyatspi.ROLE_TEXT, "Количество строк:")
    cols_edit = control(window, pyatspi.ROLE_TEXT, "Количество столбцов:")
    control(window, pyatspi.ROLE_TEXT, "Номер строки, k =")
    grid = control(window, pyatspi.ROLE_TABLE, "Исходный массив, A:")
    table = grid.queryTable()
    result = control_labelled_by(control(window, pyatspi.ROLE_LABEL, "Кол-во четных элементов ="))
    assert result.description == "Кол-во четных элементов =", result.description

    check_edit(window, display, rows_edit)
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
        check(window, display)
        press(control(window, pyatspi.ROLE_PUSH_BUTTON, "Выход"))
        assert process.wait(timeout=30) == 0, process.returncode
    print("passed")


if __name__ == "__main__":
    main()
