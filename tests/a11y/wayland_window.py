"""Runs the program as a Wayland desktop session starts it, under a headless weston.

The session names only its Wayland display (no DISPLAY, no QT_QPA_PLATFORM), so Qt must pick
its Wayland platform plugin on its own, say nothing of a missing one, and open a native window:
titled, with the desktop file's name as its application id (by which the desktop matches the
window to its menu entry), its client area painted at the window description's size. «Выход»,
pressed over the accessibility bus, then ends the program with status 0.

Run inside a D-Bus session of its own (own_session.sh); exits 77 when the AT-SPI bindings
for Python are missing.

    wayland_window.py PROGRAM WINDOW_DESCRIPTION.ui DESKTOP_FILE SCREENSHOT.png
"""

import contextlib
import glob
import os
import shutil
import subprocess
import sys
import tempfile

try:
    import pyatspi
except (ImportError, ValueError) as missing:
    print(f"skipped: the AT-SPI bindings for Python are missing ({missing})")
    sys.exit(77)

from desktop import WINDOW_TITLE, box, geometries, wait_for
from drive_program import control, main_window, press

SCREEN = (0, 0, 1024, 768)
SOCKET = "wayland-matrix"


@contextlib.contextmanager
def headless_weston(runtime_dir):
    """Runs weston on its headless backend; yields once its socket takes clients."""
    compositor = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", "--use-pixman", f"--socket={SOCKET}",
         f"--width={SCREEN[2]}", f"--height={SCREEN[3]}", "--idle-time=0",
         # For weston-screenshooter.
         "--debug"],
        env=dict(os.environ, XDG_RUNTIME_DIR=runtime_dir),
        stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
    try:
        wait_for("weston's socket", lambda: compositor.poll() is not None or os.path.exists(
            os.path.join(runtime_dir, SOCKET)))
        assert compositor.poll() is None, f"weston ended with status {compositor.returncode}"
        yield
    finally:
        compositor.terminate()
        compositor.wait()


def screenshot(session, folder, shot):
    """Takes a screenshot of the whole output into shot; weston names its own file."""
    for old in glob.glob(os.path.join(folder, "*.png")):
        os.remove(old)
    subprocess.run(["weston-screenshooter"], env=session, cwd=folder, check=True,
                   stdout=subprocess.DEVNULL)
    taken = glob.glob(os.path.join(folder, "*.png"))
    assert len(taken) == 1, taken
    shutil.move(taken[0], shot)


def requests(log, name):
    """The string arguments of every request of that name the client sent."""
    marker = f".{name}(\""
    return [line.split(marker, 1)[1].rsplit("\")", 1)[0]
            for line in log.splitlines() if " -> " in line and marker in line]


def main():
    program, description, desktop_file, shot = sys.argv[1:5]
    (_, _, width, height), _ = geometries(description)
    app_id = os.path.basename(desktop_file).removesuffix(".desktop")
    with tempfile.TemporaryDirectory() as runtime_dir, headless_weston(runtime_dir):
        session = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "QT_QPA_PLATFORM")}
        session.update(XDG_RUNTIME_DIR=runtime_dir, WAYLAND_DISPLAY=SOCKET,
                       XDG_SESSION_TYPE="wayland")
        if "ASAN_OPTIONS" in session:
            # What Qt's Wayland client and Mesa leave at exit is known only by whole stacks
            # (tests/sanitizers/lsan.supp), which the fast unwinder loses in those libraries.
            session["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        shots = os.path.join(runtime_dir, "shots")
        os.mkdir(shots)
        errors_file = os.path.join(runtime_dir, "matrix.err")
        with open(errors_file, "w") as errors:
            # The client's side of the Wayland protocol, logged on its standard error.
            process = subprocess.Popen(
                [program], stderr=errors,
                env=dict(session, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", WAYLAND_DEBUG="client"))
        try:
            def shown():
                assert process.poll() is None, f"the program ended with status {process.returncode}"
                return main_window()
            window = wait_for("the window on the accessibility bus", shown)

            def painted():
                screenshot(session, shots, shot)
                return box(shot, SCREEN, aqua=True)[2:] == (width, height)
            wait_for(f"a painted client area of {width} x {height}", painted)
            print(f"screenshot under weston: {shot}")

            press(control(window, pyatspi.ROLE_PUSH_BUTTON, "Выход"))
            assert process.wait(timeout=30) == 0, process.returncode
        except AssertionError:
            # What the program said, and the last of its Wayland conversation.
            with open(errors_file) as errors:
                lines = errors.read().splitlines()
            print("\n".join([line for line in lines if not line.startswith("[")] + lines[-8:]))
            raise
        finally:
            if process.poll() is None:
                process.terminate()
                process.wait()
        with open(errors_file) as errors:
            log = errors.read()
    said = [line for line in log.splitlines() if not line.startswith("[")]
    assert not any("platform plugin" in line for line in said), said
    assert set(requests(log, "set_title")) == {WINDOW_TITLE}, requests(log, "set_title")
    assert set(requests(log, "set_app_id")) == {app_id}, requests(log, "set_app_id")
    print("passed")


if __name__ == "__main__":
    main()
