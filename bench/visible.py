#!/usr/bin/python3
"""The frames the user waits for, timed at the X server: the real window, real input.

    bench/visible.py [BUILD_DIR] [--rounds N] [--samples N]

Runs visible_window (BUILD_DIR/bench, a build with -DMATRIX_BUILD_BENCHMARKS=ON) on a private
Xvfb with Qt's xcb platform, as the program ("program") and as a typical Qt program of the same
window ("peer", one QTableWidgetItem a cell), in alternating processes: --rounds processes of
each, each taking --samples samples of every action after a warm-up one. The actions are those
of a 255 x 255 matrix, typed and clicked through XTest as a user does; PageDown in the grid, a
plain repaint of other cells, is the floor the others are measured against.

A frame's time runs from just before the input is handed to the X server to the arrival of the
last Damage event of the window: the X server reports each image the client puts into the
window as it takes it, and the frame is over once none has come for QUIET_S. Samples go to
BUILD_DIR/visible.json for bench/table.py.

Needs Debian's python3-xlib, hence Debian's own interpreter, and xclip for the clipboard.
"""

import argparse
import json
import os
import random
import select
import statistics
import subprocess
import sys
import time
from pathlib import Path

from Xlib import X, XK
from Xlib import display as xdisplay
from Xlib.ext import damage, xtest

from xvfb import start_xvfb

# A frame is over once the window has had no new image for this long; well below the half
# second after which a focused edit's cursor blinks.
QUIET_S = 0.12

# The longest an action's first image may take, and its frame.
FIRST_IMAGE_S = 5
LONGEST_FRAME_S = 10

ACTIONS = [
    "PageDown",
    "Rows 255-25 by key",
    "Random",
    "Task 1",
    "Task 2",
    "Task 2 after Task 1",
    "Paste 255 x 255",
]
# The program's alone: the peer, a plain QTableWidget, has no history.
UNDO_ACTIONS = ["Undo Random", "Redo Random", "Undo paste 255 x 255", "Redo paste 255 x 255"]


class Window:
    """One visible_window process and the driver's own connection to its X window."""

    def __init__(self, executable, role, environment):
        self.process = subprocess.Popen(
            [str(executable), role], env=environment, stdout=subprocess.PIPE, text=True
        )
        self.points = {}
        for line in self.process.stdout:
            if line.strip() == "ready":
                break
            name, *numbers = line.split()
            self.points[name] = [int(number) for number in numbers]
        else:
            sys.exit(f"{executable} {role} ended before its window was shown")
        self.x = xdisplay.Display(environment["DISPLAY"])
        for extension in ("XTEST", "DAMAGE"):
            if not self.x.has_extension(extension):
                sys.exit(f"the X server lacks {extension}")
        self.x.damage_query_version()
        self.damage_event = self.x.extension_event.DamageNotify
        window = self.x.create_resource_object("window", self.points["window"][0])
        window.damage_create(damage.DamageReportRawRectangles)
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        # A key held through a slow frame would repeat, and its repeats never let the frame end.
        self.x.change_keyboard_control(auto_repeat_mode=X.AutoRepeatModeOff)
        self.x.sync()
        self.quiet()

    def close(self):
        self.x.close()
        self.process.terminate()
        self.process.wait()

    def quiet(self, first_within=QUIET_S):
        """Waits until no new image has come for QUIET_S, the first for first_within seconds;
        returns the last one's arrival (ns), None if none came."""
        last = None
        give_up = time.monotonic() + first_within + LONGEST_FRAME_S
        while time.monotonic() < give_up:
            while self.x.pending_events():
                if self.x.next_event().type == self.damage_event:
                    last = time.monotonic_ns()
            if not select.select([self.x], [], [], QUIET_S if last else first_within)[0]:
                return last
        sys.exit("the window never stopped drawing")

    def send(self, kind, detail=0, **where):
        xtest.fake_input(self.x, kind, detail, **where)
        self.x.flush()

    def keycode(self, key):
        return self.x.keysym_to_keycode(XK.string_to_keysym(key))

    def timed(self, send):
        """Milliseconds from the input to the last image of its frame; None if it drew nothing."""
        self.quiet()
        start = time.monotonic_ns()
        send()
        # A paste waits for the clipboard's owner, which may be slow to answer on a busy machine.
        last = self.quiet(first_within=FIRST_IMAGE_S)
        return None if last is None else (last - start) / 1e6

    # Input as the user gives it, each step's frame waited for.

    def press_key(self, key):
        self.send(X.KeyPress, self.keycode(key))

    def release_key(self, key):
        self.send(X.KeyRelease, self.keycode(key))

    def key(self, key, held=None):
        if held:
            self.press_key(held)
        self.press_key(key)
        self.release_key(key)
        if held:
            self.release_key(held)
        self.quiet()

    def timed_key(self, key, held=None):
        """From the press; the release goes with it, which draws nothing."""
        if held:
            self.press_key(held)
        figure = self.timed(lambda: (self.press_key(key), self.release_key(key)))
        if held:
            self.release_key(held)
        return figure

    def point_at(self, name):
        x, y = self.points[name]
        self.send(X.MotionNotify, x=x, y=y)
        self.quiet()

    def click(self, name):
        self.point_at(name)
        self.send(X.ButtonPress, 1)
        self.send(X.ButtonRelease, 1)
        self.quiet()

    def timed_click(self, name):
        """From the release, which clicks, once the press has drawn the button down."""
        self.point_at(name)
        self.send(X.ButtonPress, 1)
        self.quiet()
        return self.timed(lambda: self.send(X.ButtonRelease, 1))

    def type_into(self, edit, text):
        self.click(edit)
        self.key("a", held="Control_L")
        for character in text:
            self.key(character)

    def one_row_fewer(self):
        """255 rows to 254, typed into the row count."""
        self.click("Edit1")
        self.key("End")
        self.key("BackSpace")
        self.key("4")

    def focus_first_cell(self):
        # A click on the current cell opens its editor, which Escape closes again.
        self.click("cell")
        self.key("Escape")
        self.key("Home", held="Control_L")


def actions_of(role):
    return ACTIONS + UNDO_ACTIONS if role == "program" else ACTIONS


def undo_and_redo(window, undone, index, take):
    """Ctrl+Z on the grid, then Ctrl+Y, of the change just made."""
    take(f"Undo {undone}", window.timed_key("z", held="Control_L"), index)
    take(f"Redo {undone}", window.timed_key("y", held="Control_L"), index)


def samples(window, role, count):
    """{action: [milliseconds]} of count samples each, after a warm-up sample."""
    figures = {action: [] for action in actions_of(role)}

    def take(action, figure, index):
        if figure is None:
            sys.exit(f"{action} drew nothing")
        if index > 0:
            figures[action].append(figure)

    window.type_into("Edit2", "255")
    window.type_into("Edit1", "255")
    window.click("Button1")

    window.focus_first_cell()
    for index in range(count + 1):
        take("PageDown", window.timed_key("Next"), index)
        window.key("Prior")

    window.click("Edit1")
    window.key("End")
    for index in range(count + 1):
        take("Rows 255-25 by key", window.timed_key("BackSpace"), index)
        window.key("5")

    for index in range(count + 1):
        take("Random", window.timed_click("Button1"), index)
    if role == "program":
        window.focus_first_cell()
        for index in range(count + 1):
            undo_and_redo(window, "Random", index, take)

    # Task 2 adds a row, so it starts from a row fewer each time: once in the matrix view, where
    # the window starts and Task 2 leaves it, and once right after Task 1, whose column view it
    # switches back from, showing the matrix view's controls again.
    for index in range(count + 1):
        window.one_row_fewer()
        take("Task 2", window.timed_click("Button4"), index)
        take("Task 1", window.timed_click("Button2"), index)
        window.one_row_fewer()
        take("Task 2 after Task 1", window.timed_click("Button4"), index)

    window.focus_first_cell()
    for index in range(count + 1):
        take("Paste 255 x 255", window.timed_key("v", held="Control_L"), index)
    # The first paste over the fill was the change; those after it wrote the same texts again.
    if role == "program":
        for index in range(count + 1):
            undo_and_redo(window, "paste 255 x 255", index, take)
    return figures


def block_text():
    draw = random.Random(1)
    return "".join("\t".join(str(draw.randrange(-50, 50)) for _ in range(255)) + "\n" for _ in range(255))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default=Path(__file__).resolve().parent.parent / "build-bench")
    parser.add_argument("--rounds", type=int, default=6)
    parser.add_argument("--samples", type=int, default=5)
    options = parser.parse_args()
    executable = Path(options.build) / "bench" / "visible_window"
    if not executable.exists():
        sys.exit(f"{executable} is missing: build with -DMATRIX_BUILD_BENCHMARKS=ON")

    server, display = start_xvfb()
    if not server:
        sys.exit("visible.py needs Xvfb")
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    clipboard = subprocess.Popen(
        ["xclip", "-selection", "clipboard", "-quiet", "-i"],
        env=environment,
        stdin=subprocess.PIPE,
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
        text=True,
    )
    clipboard.stdin.write(block_text())
    clipboard.stdin.close()
    load_before = os.getloadavg()
    figures = {role: {action: [] for action in actions_of(role)} for role in ("program", "peer")}
    try:
        for _ in range(options.rounds):
            for role in figures:
                window = Window(executable, role, environment)
                try:
                    for action, taken in samples(window, role, options.samples).items():
                        figures[role][action] += taken
                finally:
                    window.close()
    finally:
        clipboard.terminate()
        clipboard.wait()
        server.terminate()
        server.wait()

    result = {
        "platform": f"xcb on a private Xvfb ({display})",
        "load_before": load_before,
        "load_after": os.getloadavg(),
        "samples": figures,
    }
    out = Path(options.build) / "visible.json"
    out.write_text(json.dumps(result, indent=2) + "\n")
    for role, actions in figures.items():
        for action, taken in actions.items():
            print(f"{role:8} {action:20} median {statistics.median(taken):7.2f} ms  "
                  f"{min(taken):.2f}-{max(taken):.2f}")


if __name__ == "__main__":
    main()
