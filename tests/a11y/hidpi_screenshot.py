"""Shows the program on a screen scaled by 2 and checks that the window scaled as a whole.

The client area, every edit, button and the grid must cover twice their size from the window
description, at twice their places, and the text must be drawn at the screen's own resolution,
not as a pixel-doubled copy of the text at scale 1. The screenshot is kept for a human look.

    hidpi_screenshot.py PROGRAM WINDOW_DESCRIPTION.ui SCREENSHOT.png
"""

import subprocess
import sys

from desktop import box, geometries, magick, running, wait_for, x_display

SCALE = 2
# Of every control that paints its whole rectangle.
FILLED_CLASSES = {"TEdit", "TButton", "TStringGrid"}


def scaled(rect, origin, grow=0):
    x, y, width, height = (SCALE * value for value in rect)
    return x + origin[0] - grow, y + origin[1] - grow, width + 2 * grow, height + 2 * grow


def painted_screenshot(display, shot, screen):
    """Takes screenshots until two in a row are the same and show the window's colour."""
    previous = None

    def settled():
        nonlocal previous
        subprocess.run(["import", "-display", display, "-window", "root", shot], check=True)
        with open(shot, "rb") as image:
            pixels = image.read()
        same, previous = pixels == previous, pixels
        return same and box(shot, screen, aqua=True)[2] > 0
    wait_for("the painted window", settled)


def pixel_doubled(shot, region):
    """Whether the region is a half-size image with every pixel drawn as 2 x 2."""
    doubled = magick(shot + "[{2}x{3}+{0}+{1}]".format(*region),
                     "(", "+clone", "-sample", "50%", "-sample", "200%", ")",
                     "-metric", "AE", "-compare", "-format", "%[distortion]", "info:")
    return float(doubled) == 0


def main():
    program, description, shot = sys.argv[1:4]
    (_, _, width, height), controls = geometries(description)
    screen = (0, 0, 1600, 1200)
    with x_display(*screen[2:]) as display, running(
            program, display, QT_SCALE_FACTOR=str(SCALE)):
        painted_screenshot(display, shot, screen)
    print(f"screenshot at scale {SCALE}: {shot}")

    left, top, window_width, window_height = box(shot, screen, aqua=True)
    assert (window_width, window_height) == (SCALE * width, SCALE * height), (
        f"the client area is {window_width} x {window_height}")
    origin = (left, top)
    for name, (kind, rect) in controls.items():
        if kind not in FILLED_CLASSES:
            continue
        found = box(shot, scaled(rect, origin, grow=4), aqua=False)
        assert found == (4, 4, SCALE * rect[2], SCALE * rect[3]), f"{name} covers {found}"
    task_statement = scaled(controls["Label1"][1], origin)
    assert not pixel_doubled(shot, task_statement), "the text is a pixel-doubled copy"
    print("passed")


if __name__ == "__main__":
    main()
