"""The real program on a headless X display, for the tests that drive or look at its window."""

import contextlib
import os
import subprocess
import time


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


def wait_for(what, condition, seconds=30):
    """Polls condition until it returns something true, which it returns."""
    deadline = time.monotonic() + seconds
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.1)
    return result
