#!/usr/bin/python3
"""A report file on the command line opens as a file manager's double-click
opens it: alone, after "--", after options, or first of several."""

import os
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
            "after an option": ["--unknown-option", rose],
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


if __name__ == "__main__":
    e2e.run_test(main, needs_accessibility=False, deadline=60)
