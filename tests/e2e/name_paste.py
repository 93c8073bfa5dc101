#!/usr/bin/python3
"""Text pasted into the name box from the X server's clipboard (Shift+Insert)
and from its selection (a middle click) passes the name box's rule: small
letters become capitals, anything else refuses the paste with the letters
message. After Back, the name reads whole through the accessibility interface
the way a screen reader puts a line together, run of attributes by run."""

import shutil
import subprocess
import time

import e2elib as e2e
from e2elib import MESSAGE_TITLE, WINDOW_TITLE, check, log


def message_box(app):
    for window in e2e.top_windows(app):
        if window.name == MESSAGE_TITLE:
            return window
    return None


def offer(session, selection, text):
    """Puts `text` on the X server's clipboard or primary selection (xclip keeps serving it)."""
    subprocess.run(["xclip", "-selection", selection, "-i"], input=text.encode(), env=session.env, timeout=5,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)


def middle_click(session, acc):
    x, y, w, h = e2e.extents(acc)
    session.xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "2")


def read_by_attribute_runs(acc):
    """The text as Orca assembles a line: one run of like attributes after another."""
    text = acc.queryText()
    joined, offset = "", 0
    while offset < text.characterCount:
        _, start, end = text.getAttributeRun(offset)
        joined += text.getText(max(start, offset), end)
        offset = max(end, offset + 1)
    return joined


def main(executable):
    check(shutil.which("xclip"), "xclip is missing (package xclip); tools/dev.sh installs it")
    with e2e.Session(executable, accessibility=True, name="name-paste") as session:
        program = session.start()
        app = e2e.application(program.pid)
        entry = e2e.EntryWindow(session, e2e.wait_window(app, WINDOW_TITLE, roles=("frame",)))
        entry.type_name("ann")
        e2e.wait_until(lambda: entry.name_text() == "ANN", 3, "ANN in the name box")

        offer(session, "clipboard", " lee")
        session.xdotool("key", "shift+Insert")
        e2e.wait_until(lambda: entry.name_text() == "ANN LEE", 3,
                       lambda: f"Shift+Insert to paste ' lee' as capitals, the box holds {entry.name_text()!r}")
        check(message_box(app) is None, "pasting letters must not be refused")
        log("Shift+Insert pasted small letters as capitals")

        offer(session, "primary", " 2")
        middle_click(session, entry.name_box)
        box = e2e.wait_until(lambda: message_box(app), 3, "the letters message after a middle click on ' 2'")
        texts = [label.name for label in e2e.find_all(box, "label")]
        check("Please Enter only Letters" in texts, f"the message should read 'Please Enter only Letters': {texts}")
        session.xdotool("key", "Return")
        e2e.wait_until(lambda: message_box(app) is None, 3, "the message to close")
        check(entry.name_text() == "ANN LEE",
              f"a refused middle click must leave the box alone, it holds {entry.name_text()!r}")
        log("a middle click on a digit was refused with the letters message")

        offer(session, "primary", " x")
        middle_click(session, entry.name_box)
        e2e.wait_until(lambda: entry.name_text() == "ANN LEE X", 3,
                       lambda: f"a middle click to paste ' x' as ' X', the box holds {entry.name_text()!r}")
        time.sleep(0.3)
        check(message_box(app) is None, "pasting a letter by a middle click must not be refused")
        log("a middle click pasted a small letter as its capital")

        entry.ask_for_report()
        view = e2e.wait_until(lambda: e2e.report_view(app, entry), 5, "the report view")
        e2e.press(e2e.find_one(view, "push button", "Back"))
        e2e.wait_until(lambda: e2e.showing(entry.window) and "focused" in e2e.states(entry.name_box), 5,
                       "the entry window back, with the focus in the name box")
        spoken = read_by_attribute_runs(entry.name_box)
        check(spoken == "ANN LEE X", f"after Back a screen reader would read {spoken!r} for 'ANN LEE X'")
        log("after Back the name reads whole, run by run")


if __name__ == "__main__":
    e2e.run_test(main, needs_accessibility=True, deadline=50)
