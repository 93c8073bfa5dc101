#!/usr/bin/python3
"""Real keys from the X server in the name box: Delete deletes, an Alt
combination without an access key types nothing, Escape is refused with the
letters message, and Enter on the focused report button asks for the report."""

import time

import e2elib as e2e
from e2elib import MESSAGE_TITLE, WINDOW_TITLE, check, log


def message_box(app):
    for window in e2e.top_windows(app):
        if window.name == MESSAGE_TITLE:
            return window
    return None


def main(executable):
    with e2e.Session(executable, accessibility=True, name="name-keys") as session:
        program = session.start()
        app = e2e.application(program.pid)
        entry = e2e.EntryWindow(session, e2e.wait_window(app, WINDOW_TITLE, roles=("frame",)))
        entry.type_name("ann lee")
        e2e.wait_until(lambda: entry.name_text() == "ANN LEE", 3, "ANN LEE in the name box")

        session.xdotool("key", "Home")
        session.xdotool("key", "Delete")
        e2e.wait_until(lambda: entry.name_text() == "NN LEE", 3,
                       lambda: f"Delete to take the first letter, the box holds {entry.name_text()!r}")
        check(message_box(app) is None, "Delete must not be refused")
        log("Delete deleted a letter, no message")

        session.xdotool("key", "alt+q")
        time.sleep(0.3)
        check(entry.name_text() == "NN LEE", f"Alt+Q must type nothing, the box holds {entry.name_text()!r}")
        check(message_box(app) is None, "Alt+Q must not be refused")
        log("Alt+Q typed nothing")

        session.xdotool("key", "Escape")
        box = e2e.wait_until(lambda: message_box(app), 3, "the letters message after Escape")
        texts = [label.name for label in e2e.find_all(box, "label")]
        check("Please Enter only Letters" in texts, f"the message should read 'Please Enter only Letters': {texts}")
        session.xdotool("key", "Return")
        e2e.wait_until(lambda: message_box(app) is None, 3, "the message to close")
        check(entry.name_text() == "NN LEE", f"Escape must leave the box alone, it holds {entry.name_text()!r}")
        log("Escape was refused with the letters message")

        # Back in the name box by a click; the focus order then runs day,
        # month, year, report button.
        e2e.click(session, entry.name_box)
        e2e.wait_until(lambda: "focused" in e2e.states(entry.name_box), 3, "the focus in the name box")
        for _ in range(4):
            session.xdotool("key", "Tab")
        e2e.wait_until(lambda: "focused" in e2e.states(entry.report_button), 3, "the focus on the report button")
        session.xdotool("key", "Return")
        e2e.wait_until(lambda: e2e.report_view(app, entry), 5, "the report view after Enter on the report button")
        log("Enter on the focused report button asked for the report")


if __name__ == "__main__":
    e2e.run_test(main, needs_accessibility=True, deadline=50)
