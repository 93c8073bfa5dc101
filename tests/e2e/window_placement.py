#!/usr/bin/python3
"""Under a window manager, every fixed window opens with its frame, title bar
included, centred on the screen, or at the screen's top or left edge where it
is larger than the screen; it declares that it has no Minimise and Maximise.
The exit window comes up active with a visible focus mark on Exit, and when a
window manager minimises it anyway, its taskbar entry brings it back.

Three screens: 1280 x 1024, the same at scale 2, and 640 x 480."""

import os
import subprocess
import time

import e2elib as e2e
from e2elib import WINDOW_TITLE, check, log

# Motif hint bits (function and decoration) for minimise and maximise.
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 0x08, 0x10
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x20, 0x40
# The exit window's Exit button, in the window's own pixels.
EXIT_BUTTON = (400, 184, 83, 25)


def xprop(session, wid, *names):
    result = subprocess.run(["xprop", "-id", str(wid), *names], env=session.env, capture_output=True, text=True,
                            timeout=10)
    return result.stdout


def frame(session, wid):
    """The window's outer rectangle on the screen (x, y, width, height), title bar and border
    included, then the left and top frame widths; None before the window manager has framed it."""
    extents = xprop(session, wid, "_NET_FRAME_EXTENTS")
    if "=" not in extents:
        return None
    left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
    info = subprocess.run(["xwininfo", "-id", str(wid)], env=session.env, capture_output=True, text=True,
                          timeout=10).stdout
    values = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        if key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            values[key] = int(value)
    return (values["Absolute upper-left X"] - left, values["Absolute upper-left Y"] - top,
            values["Width"] + left + right, values["Height"] + top + bottom, left, top)


def expected_place(outer, screen):
    """Centred where the frame fits; at the left or top edge where it doesn't."""
    def start(room, size):
        return (room - size) // 2 if size < room else 0
    return start(screen[0], outer[2]), start(screen[1], outer[3])


def check_placed(session, wid, screen, what, slack=0):
    """`slack`: pixels the frame may be off where the scale splits a pixel of the border in two."""
    def placed():
        now = frame(session, wid)
        if not now:
            return None
        x, y = expected_place(now, screen)
        return now if abs(now[0] - x) <= slack and abs(now[1] - y) <= slack and min(now[:2]) >= 0 else None

    outer = e2e.wait_until(placed, 5, lambda: f"the {what} at {expected_place(frame(session, wid), screen)} "
                                              f"on a {screen[0]}x{screen[1]} screen; its frame is at "
                                              f"{(frame(session, wid) or ())[:4]} (x, y, width, height)")
    log(f"the {what}'s frame {outer[:4]} is placed right on the {screen[0]}x{screen[1]} screen")
    return outer


def check_fixed(session, wid, what):
    """No Minimise and no Maximise declared; no resizing either."""
    motif = xprop(session, wid, "_MOTIF_WM_HINTS")
    check("=" in motif, f"the {what} sets no Motif hints: {motif!r}")
    flags, functions, decorations = (int(v, 16) for v in motif.split("=")[1].split(",")[:3])
    check(flags & 1 and not functions & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE),
          f"the {what} must declare no minimise or maximise function: {motif.strip()}")
    check(not decorations & (MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE),
          f"the {what} must ask for no minimise or maximise box: {motif.strip()}")
    hints = xprop(session, wid, "WM_NORMAL_HINTS")
    sizes = {line.split("size:")[0].strip(): line.split("size:")[1].strip()
             for line in hints.splitlines() if "size:" in line}
    minimum, maximum = sizes.get("program specified minimum"), sizes.get("program specified maximum")
    check(minimum and minimum == maximum, f"the {what} must have one fixed size: {hints.strip()}")
    actions = xprop(session, wid, "_NET_WM_ALLOWED_ACTIONS")
    check("MAXIMIZE" not in actions and "RESIZE" not in actions,
          f"the window manager offers to maximise or resize the {what}: {actions.strip()}")


def new_window(session, program, known):
    def appeared():
        ids = [int(i) for i in session.windows(program.pid, WINDOW_TITLE)]
        fresh = [i for i in ids if i not in known]
        return fresh[0] if fresh else None

    return e2e.wait_until(appeared, 10, "a new window of the program")


def active_window(session):
    out = subprocess.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], env=session.env, capture_output=True,
                         text=True, timeout=10).stdout
    return int(out.split("#")[1].split(",")[0], 16) if "#" in out else None


def pixels(session, x, y, width, height):
    """The screen's pixels in a rectangle, as raw RGB bytes."""
    shot = os.path.join(session.tmp, "shot.png")
    subprocess.run(["import", "-display", session.display, "-window", "root", shot], env=session.env,
                   check=True, timeout=10)
    return subprocess.run(["convert", shot, "-crop", f"{width}x{height}+{x}+{y}", "+repage", "rgb:-"],
                          capture_output=True, check=True, timeout=10).stdout


def open_report_document(session, program, entry):
    """Types a name, asks for the report, then for its document; returns (frame, document)."""
    session.xdotool("type", "--delay", "20", "ann")
    session.xdotool("key", "alt+g")
    report_frame = new_window(session, program, {entry})
    e2e.wait_until(lambda: active_window(session) == report_frame, 5, "the report's frame to take the keyboard")
    session.xdotool("key", "alt+p")
    document = new_window(session, program, {entry, report_frame})
    return report_frame, document


def title_colour(session, outer):
    """A pixel of the title bar, left of its text, where the window manager shows whether the
    window is the active one."""
    return pixels(session, outer[0] + 30, outer[1] + 8, 1, 1)


def check_comes_up_active(session, exit_window, outer, active_title):
    """The exit window is the active window, its title bar looks it, and Exit shows a focus mark:
    the button looks different once Tab has moved the focus on."""
    e2e.wait_until(lambda: active_window(session) == exit_window, 5, "the exit window to be the active window")
    e2e.wait_until(lambda: title_colour(session, outer) == active_title, 3,
                   "the exit window's title bar to look active, as the entry window's did")
    client_x, client_y = outer[0] + outer[4], outer[1] + outer[5]
    button = (client_x + EXIT_BUTTON[0] - 2, client_y + EXIT_BUTTON[1] - 2, EXIT_BUTTON[2] + 4, EXIT_BUTTON[3] + 4)
    focused_look = pixels(session, *button)
    session.xdotool("key", "Tab")
    e2e.wait_until(lambda: pixels(session, *button) != focused_look, 3,
                   "the Exit button to look different once Tab has taken the focus off it: "
                   "it opened without a focus mark")
    session.xdotool("key", "shift+Tab")
    e2e.wait_until(lambda: pixels(session, *button) == focused_look, 3, "the focus mark back on Exit")
    log("the exit window came up active, with the focus marked on Exit")


def desktop(executable):
    """1280 x 1024 at scale 1: everything fits and is centred."""
    screen = (1280, 1024)
    with e2e.Session(executable, name="placement-desktop", window_manager=True) as session:
        program = session.start()
        entry = new_window(session, program, set())
        entry_frame = check_placed(session, entry, screen, "entry window")
        check_fixed(session, entry, "entry window")
        e2e.wait_until(lambda: active_window(session) == entry, 5, "the entry window to take the keyboard")
        active_title = title_colour(session, entry_frame)

        report_frame, document = open_report_document(session, program, entry)
        check_placed(session, document, screen, "report document")
        check_fixed(session, document, "report document")
        session.close_window(document)
        e2e.wait_until(lambda: document not in [int(i) for i in session.windows(program.pid, WINDOW_TITLE)], 5,
                       "the report document to close")

        session.close_window(report_frame)
        exit_window = new_window(session, program, {entry, report_frame, document})
        outer = check_placed(session, exit_window, screen, "exit window")
        check_fixed(session, exit_window, "exit window")
        state = session.wm_state(exit_window)
        check("_NET_WM_STATE_ABOVE" in state and "_NET_WM_STATE_SKIP_TASKBAR" not in state,
              f"the exit window must stay above the others and keep its taskbar entry, asks {state}")
        check("_NET_WM_WINDOW_TYPE_NORMAL" in xprop(session, exit_window, "_NET_WM_WINDOW_TYPE"),
              "the exit window must be an ordinary window, with a taskbar entry")

        check_comes_up_active(session, exit_window, outer, active_title)
        # Minimised by a window manager that offers it anyway, then brought back as a taskbar does.
        session.xdotool("windowminimize", str(exit_window))
        e2e.wait_until(lambda: "_NET_WM_STATE_HIDDEN" in session.wm_state(exit_window), 5,
                       "the window manager to minimise the exit window")
        check(program.alive(), "minimising the exit window must not end the program")
        session.xdotool("windowactivate", str(exit_window))
        e2e.wait_until(lambda: "_NET_WM_STATE_HIDDEN" not in session.wm_state(exit_window)
                       and active_window(session) == exit_window, 5,
                       "the exit window back from its taskbar entry, active")
        session.xdotool("key", "Return")
        code = program.wait_exit(5, "Enter on the restored exit window to end the program")
        check(code == 0, f"the program should end with status 0, got {code}")
        log("a minimised exit window came back from its taskbar entry, and Enter on it ended the program")


def small(executable, size, scale):
    """A screen smaller than the report document and the exit window: each opens at the edge it
    would cross, with its title bar on the screen. The exit window comes after the entry window
    is closed, which used to leave it looking inactive."""
    screen = tuple(int(v) for v in size.split("x"))
    with e2e.Session(executable, name=f"placement-{size}-{scale}", window_manager=True, screen=size) as session:
        if scale != 1:
            session.env["QT_SCALE_FACTOR"] = str(scale)
        program = session.start()
        entry = new_window(session, program, set())
        slack = scale - 1
        entry_frame = check_placed(session, entry, screen, "entry window", slack)
        e2e.wait_until(lambda: active_window(session) == entry, 5, "the entry window to take the keyboard")
        active_title = title_colour(session, entry_frame)
        report_frame, document = open_report_document(session, program, entry)
        outer = check_placed(session, document, screen, "report document", slack)
        check(outer[3] > screen[1], f"the report document should be taller than the screen here: {outer}")
        session.close_window(document)
        e2e.wait_until(lambda: document not in [int(i) for i in session.windows(program.pid, WINDOW_TITLE)], 5,
                       "the report document to close")
        # Back to the entry window, and out through its close box.
        session.xdotool("key", "alt+b")
        e2e.wait_until(lambda: active_window(session) == entry, 5, "the entry window back, with the keyboard")
        session.close_window(entry)
        exit_window = new_window(session, program, {entry, report_frame, document})
        outer = check_placed(session, exit_window, screen, "exit window", slack)
        check(outer[2] > screen[0], f"the exit window should be wider than the screen here: {outer}")
        if scale == 1:
            check_comes_up_active(session, exit_window, outer, active_title)
        session.xdotool("key", "Return")
        check(program.wait_exit(5, "Enter on the exit window to end the program") == 0,
              "the program should end with status 0")


def main(executable):
    desktop(executable)
    small(executable, "1280x1024", 2)
    small(executable, "640x480", 1)


if __name__ == "__main__":
    e2e.run_test(main, needs_accessibility=False, deadline=110)
