"""A private X server for the benchmarks that run the window under X (startup.py, visible.py)."""

import os
import shutil
import subprocess


def start_xvfb():
    """A private X server on the display BENCH_XVFB_DISPLAY names (":181"), else on a free one it
    picks itself; returns (process, display), or (None, None) without Xvfb."""
    if not shutil.which("Xvfb"):
        return None, None
    read_end, write_end = os.pipe()
    chosen = [os.environ["BENCH_XVFB_DISPLAY"]] if os.environ.get("BENCH_XVFB_DISPLAY") else []
    # Without -noreset the server starts afresh whenever its last client leaves, as a desktop's
    # never does: a window started next waits for that at its connection, about 40 ms, more after
    # one program than after another, so a start-up timed there carries the previous one's exit.
    server = subprocess.Popen(
        ["Xvfb", *chosen, "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,),
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    os.close(write_end)
    with os.fdopen(read_end) as display_number:
        display = display_number.readline().strip()
    if not display:
        server.kill()
        return None, None
    return server, ":" + display
