#!/usr/bin/python3
"""A report file on the command line opens as a file manager's double-click
opens it: alone, after "--", after Qt's own options, or first of several.
--help and --version answer and end at once, with no window and without
the running-copy lock; an unknown option is refused the same way."""

import os
import subprocess
import time

import e2elib as e2e
from e2elib import MESSAGE_TITLE, WINDOW_TITLE, check, log

# "ROSE", 1 March 1990: each byte raised by 85, lines ended by CR LF.
ROSE = b"\xa7\xa4\xa8\x9a\r\n\x86\r\n\xa2\xb6\xc7\xb8\xbd\r\n\x86\x8e\x8e\x85\r\n"


def visible_width(session, program):
    """Width of the one window titled WINDOW_TITLE on screen, or None."""
    ids = session.windows(program.pid, WINDOW_TITLE)
    if len(ids) != 1 or session.windows(program.pid, MESSAGE_TITLE):
        return None
    geometry = session.xdotool("getwindowgeometry", "--shell", ids[0])
    return int(dict(item.split("=") for item in geometry)["WIDTH"])


def main(executable):
    with e2e.Session(executable, name="command-line") as session:
        rose = os.path.join(session.home, "rose.flo")
        with open(rose, "wb") as f:
            f.write(ROSE)
        # The entry window is 471 pixels wide; the report's frame fills the screen.
        cases = {
            "a lone path": [rose],
            "after --": ["--", rose],
            "after Qt's own options": ["-platform", "xcb", "-style", "fusion", rose],
            "first of several": [rose, os.path.join(session.home, "missing.flo")],
        }
        for name, args in cases.items():
            program = session.start(*args)
            e2e.wait_until(lambda: (visible_width(session, program) or 0) > 600, 10,
                           lambda: f"the report to replace the entry window ({name})")
            time.sleep(0.3)
            check((visible_width(session, program) or 0) > 600, f"{name}: the report did not stay on screen")
            log(f"{name}: the report opened")
            program.kill()

        # While a copy runs and holds the lock: an answer from a second copy
        # that took the lock would be the "already running" message instead.
        first = session.start()
        e2e.wait_until(lambda: visible_width(session, first) is not None, 10, "the entry window")
        no_display = {k: v for k, v in session.env.items() if k != "DISPLAY"}
        answers = [
            ("--help", session.env, 0, "Usage: orva-zudadoror [options] [file]", "stdout"),
            ("-h", session.env, 0, "-v, --version", "stdout"),
            ("--version", session.env, 0, "orva-zudadoror 1.45", "stdout"),
            ("--help without a display", no_display, 0, "Usage: orva-zudadoror [options] [file]", "stdout"),
            ("--bogus", session.env, 2, "orva-zudadoror: Unknown option 'bogus'.", "stderr"),
        ]
        for name, env, status, line, stream in answers:
            option = name.split()[0]
            result = subprocess.run([executable, option, rose], env=env, cwd=session.home, capture_output=True,
                                    text=True, timeout=20)
            out = getattr(result, stream)
            check(result.returncode == status, f"{name}: status {result.returncode}, not {status}\n{result.stderr}")
            check(line in out, f"{name}: no '{line}' on {stream}:\n{out}")
            other = result.stderr if stream == "stdout" else result.stdout
            check(not other.strip(), f"{name}: unexpected output on the other stream:\n{other}")
            time.sleep(0.3)
            check(len(session.windows(first.pid, WINDOW_TITLE)) == 1 and not session.xdotool(
                "search", "--onlyvisible", "--name", f"^{MESSAGE_TITLE}$", must_succeed=False),
                f"{name}: a window or message appeared")
            check((visible_width(session, first) or 0) < 600, f"{name}: the running copy opened the report")
            log(f"{name}: answered with status {status}, no window")
        check(first.alive(), "the running copy ended")


if __name__ == "__main__":
    e2e.run_test(main, needs_accessibility=False, deadline=60)
