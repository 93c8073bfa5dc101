#!/usr/bin/python3
"""A first session with the real program: a refused date, a reading, a second
copy that is turned away while the first keeps running, and the way out
through the exit window."""

import e2elib as e2e
from e2elib import MESSAGE_TITLE, WINDOW_TITLE, check, log

ENTRY_ONLY = [("frame", WINDOW_TITLE)]


def answer_message(session, app, text):
    """Finds the message box with exactly `text` and presses its OK."""
    box = e2e.wait_window(app, MESSAGE_TITLE, roles=("alert", "dialog"))
    labels = [label.name for label in e2e.find_all(box, "label")]
    check(labels == [text], f"message box should say {text!r}, says {labels}")
    e2e.click(session, e2e.find_one(box, "push button", "OK"))


def main(executable):
    with e2e.Session(executable, accessibility=True, name="report-flow") as session:
        first = session.start()
        app = e2e.application(first.pid)
        window = e2e.wait_window(app, WINDOW_TITLE, roles=("frame",))
        check(e2e.showing_windows(app) == ENTRY_ONLY,
              f"a fresh start should show the entry window alone, shows {e2e.showing_windows(app)}")
        entry = e2e.EntryWindow(session, window)
        check(entry.name_text() == "" and entry.date() == ("1", "January", "1900"),
              f"a fresh start should show an empty name and 1 January 1900, shows "
              f"{entry.name_text()!r} {entry.date()}")
        log("entry window up")

        entry.type_name("ann lee")
        e2e.wait_until(lambda: entry.name_text() == "ANN LEE", 3,
                       lambda: f"the name box to show 'ANN LEE' (shows {entry.name_text()!r})")

        entry.pick_date("31", "April", "1980")
        entry.ask_for_report()
        answer_message(session, app, "Please Enter Correct Date Or Month !")
        e2e.wait_until(lambda: e2e.showing_windows(app) == ENTRY_ONLY, 3,
                       "the message box to close, leaving the entry window alone")
        check(entry.name_text() == "ANN LEE" and entry.date() == ("31", "April", "1980"),
              f"a refused date must leave the entries as they were, shows {entry.name_text()!r} {entry.date()}")
        log("31 April refused")

        entry.pick_date("5", "January", "1980")
        entry.ask_for_report()
        view = e2e.wait_until(lambda: e2e.report_view(app, entry), 5,
                              "the report view to replace the entry window, alone on screen")
        labels = e2e.label_texts(view)
        check("Capricorn" in labels and "Carnation, Poinsettia" in labels,
              f"5 January should read Capricorn with Carnation, Poinsettia; the report view shows {labels}")
        log("reading shown: Capricorn")

        second = session.start()
        second_app = e2e.application(second.pid)
        e2e.wait_window(second_app, MESSAGE_TITLE, roles=("alert", "dialog"))
        check(e2e.showing_windows(second_app) == [("alert", MESSAGE_TITLE)],
              f"the second copy should show its refusal alone, shows {e2e.showing_windows(second_app)}")
        answer_message(session, second_app, "Application is already running")
        code = second.wait_exit(5, "the refused second copy to end after OK")
        check(code == 0, f"the refused second copy should end with status 0, ended with {code}")
        check(first.alive(), "the first copy must keep running when a second one is refused")
        check(e2e.report_view(app, entry) is not None and e2e.label_texts(view) == labels,
              "the first copy's reading must stay on screen as it was")
        log("second copy refused and ended with status 0")

        # The report view and its frame both close; one exit window must remain.
        e2e.press(e2e.find_one(view, "push button", "Exit"))
        exit_window = e2e.wait_exit_window(session, app, first)
        log("Exit in the report view left exactly one exit window, on top")
        e2e.click(session, e2e.find_one(exit_window, "push button", "Exit"))
        code = first.wait_exit(5, "the program to end from its exit window")
        check(code == 0, f"leaving through the exit window should end the program with status 0, got {code}")
        log("the exit window's Exit ended the program with status 0")


if __name__ == "__main__":
    e2e.run_test(main, needs_accessibility=True, deadline=50)
