"""Shows the program on a headless X display, as its desktop file starts it, and checks what a
dock matches the window to its menu entry by: the class of its WM_CLASS is the desktop file's
StartupWMClass. Checks too that the running program has mapped none of Qt's SVG plugins, which
its package does not depend on: its icon is built in.

    x11_window_class.py PROGRAM DESKTOP_FILE
"""

import os
import sys

from Xlib import display as xdisplay

from desktop import running, wait_for, x_display, x_window


def desktop_key(desktop_file, key):
    with open(desktop_file, encoding="utf-8") as entry:
        for line in entry:
            if line.startswith(key + "="):
                return line.rstrip("\n").split("=", 1)[1]
    raise AssertionError(f"{desktop_file} has no {key}")


def window_class(connection):
    """The WM_CLASS (instance, class) of the program's window, if shown."""
    window = x_window(connection)
    return window.get_wm_class() if window else None


def main():
    program, desktop_file = sys.argv[1:3]
    # Qt takes the class from the name the program was started by, which the menu gives as Exec.
    assert os.path.basename(program) == desktop_key(desktop_file, "Exec").split()[0], program
    with x_display(1024, 768) as display, running(program, display) as process:
        connection = xdisplay.Display(display)
        instance, class_name = wait_for("the window", lambda: window_class(connection))
        with open(f"/proc/{process.pid}/maps") as maps:
            svg = {line.split()[-1] for line in maps if "svg" in line.lower()}
        connection.close()
    print(f"WM_CLASS {instance!r}, {class_name!r}")
    assert class_name == desktop_key(desktop_file, "StartupWMClass"), class_name
    assert not svg, f"the program maps {svg}"
    print("passed")


if __name__ == "__main__":
    main()
