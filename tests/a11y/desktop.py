"""The real program on a headless display, for the tests that drive or look at its window."""

import contextlib
import os
import subprocess
import time
import xml.etree.ElementTree as ElementTree

WINDOW_TITLE = "ЛР №6. Применение DLL."
# The window's colour, $00FFFF80.
AQUA = "rgb(128,255,255)"


@contextlib.contextmanager
def x_display(width, height):
    """Runs Xvfb on a display number it picks itself; yields the DISPLAY value."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
         "-nolisten", "tcp"],
        pass_fds=(write_end,))
    os.close(write_end)
    try:
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        yield ":" + number
    finally:
        server.terminate()
        server.wait()


@contextlib.contextmanager
def running(program, display, **environment):
    """Starts the program on the display with Qt's X11 platform; ends it if it is still running."""
    process = subprocess.Popen(
        [program], env=dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", **environment))
    try:
        yield process
    finally:
        if process.poll() is None:
            process.terminate()
            process.wait()


def x_window(connection):
    """The program's top-level window titled WINDOW_TITLE on the python-xlib connection, if shown."""
    from Xlib import X

    net_wm_name = connection.intern_atom("_NET_WM_NAME")
    utf8 = connection.intern_atom("UTF8_STRING")
    for window in connection.screen().root.query_tree().children:
        title = window.get_full_property(net_wm_name, utf8)
        if title and title.value.decode("utf-8") == WINDOW_TITLE and (
                window.get_attributes().map_state == X.IsViewable):
            return window
    return None


def wait_for(what, condition, seconds=30):
    """Polls condition until it returns something true, which it returns."""
    deadline = time.monotonic() + seconds
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.1)
    return result


def geometries(description):
    """The window's rectangle and each control's class and rectangle, by the control's name."""
    def rect(widget):
        found = widget.find("property[@name='geometry']/rect")
        return tuple(int(found.find(part).text) for part in ("x", "y", "width", "height"))
    form = ElementTree.parse(description).getroot().find("widget")
    return rect(form), {widget.get("name"): (widget.get("class"), rect(widget))
                        for widget in form.iterfind("widget")}


def magick(*arguments):
    return subprocess.run(["convert", *arguments], check=True, capture_output=True,
                          text=True).stdout


def box(shot, region, aqua):
    """The bounding box (x, y, width, height) within region of the aqua pixels, or of the others.

    The region's corners must be of the other kind."""
    # The pixels looked for turn white, the others black; trimming the black leaves the box.
    others, aquas = ("black", "white") if aqua else ("white", "black")
    trim = magick(shot, "-crop", "{2}x{3}+{0}+{1}".format(*region), "+repage",
                  "-fill", others, "+opaque", AQUA, "-fill", aquas, "-opaque", AQUA,
                  "-format", "%@", "info:")
    size, x, y = trim.split("+")
    width, height = size.split("x")
    return int(x), int(y), int(width), int(height)
