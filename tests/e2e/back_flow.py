#!/usr/bin/python3
"""Back from the report view leaves the entry window alone on screen with the
user's entries; the report can be asked for again, and File, Exit of the
report view leads to the exit window, which has the keyboard focus on Exit."""

import time

import e2elib as e2e
from e2elib import WINDOW_TITLE, check, log


def entry_alone(session, app, entry, pid):
    """The entry window is the only window on screen, for the accessibility interface and for X."""
    return (e2e.showing(entry.window) and len(e2e.top_windows(app)) == 1
            and len(session.windows(pid, WINDOW_TITLE)) == 1)


def main(executable):
    with e2e.Session(executable, accessibility=True, name="back-flow") as session:
        program = session.start()
        app = e2e.application(program.pid)
        entry = e2e.EntryWindow(session, e2e.wait_window(app, WINDOW_TITLE, roles=("frame",)))
        entry.type_name("ann lee")
        entry.pick_date("5", "January", "1980")
        entry.ask_for_report()
        view = e2e.wait_until(lambda: e2e.report_view(app, entry), 5, "the report view")
        first_reading = e2e.label_texts(view)
        check("Capricorn" in first_reading, f"5 January should read Capricorn, the report view shows {first_reading}")

        e2e.press(e2e.find_one(view, "push button", "Back"))
        e2e.wait_until(lambda: entry_alone(session, app, entry, program.pid), 5,
                       lambda: f"the entry window alone on screen after Back (showing {e2e.showing_windows(app)})")
        time.sleep(0.3)  # the exit window must not turn up late either
        check(entry_alone(session, app, entry, program.pid),
              f"after Back only the entry window may be on screen, showing {e2e.showing_windows(app)}")
        check(entry.name_text() == "ANN LEE" and entry.date() == ("5", "January", "1980"),
              f"after Back the entry window should keep the entries, shows {entry.name_text()!r} {entry.date()}")
        log("Back left the entry window alone, with the entries kept")

        entry.ask_for_report()
        view = e2e.wait_until(lambda: e2e.report_view(app, entry), 5, "the report view a second time")
        check(e2e.label_texts(view) == first_reading, "the same entries should give the same reading again")
        log("the same reading again after Back")

        # File, E&xit of the report view, by keyboard.
        e2e.wait_until(lambda: "active" in e2e.states(view), 3, "the report view's frame to take the keyboard")
        session.xdotool("key", "alt+f")
        session.xdotool("key", "x")
        exit_window = e2e.wait_exit_window(session, app, program)
        exit_button = e2e.find_one(exit_window, "push button", "Exit")
        e2e.wait_until(lambda: "focused" in e2e.states(exit_button), 3, "the keyboard focus on the exit window's Exit")
        log("File, Exit left exactly one exit window, on top, with the focus on its Exit")
        session.xdotool("key", "space")
        code = program.wait_exit(5, "the program to end from its exit window")
        check(code == 0, f"leaving through the exit window should end the program with status 0, got {code}")
        log("Exit pressed from the keyboard ended the program with status 0")


if __name__ == "__main__":
    e2e.run_test(main, needs_accessibility=True, deadline=50)
