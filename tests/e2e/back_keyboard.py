#!/usr/bin/python3
"""Under a window manager, keys typed straight after Back reach the entry
window: the focus is in its name box, nothing of the hidden exit window keeps
it, and Alt+G asks for the report again. Done several times over, since a lost
focus showed only now and then. File, Exit then opens the exit window with
the focus on its Exit button."""

import e2elib as e2e
from e2elib import WINDOW_TITLE, check, log

ROUNDS = 6


def spoken(acc):
    return (e2e.role(acc), acc.name) if acc is not None else None


def main(executable):
    with e2e.Session(executable, accessibility=True, name="back-keyboard", window_manager=True) as session:
        program = session.start()
        app = e2e.application(program.pid)
        entry = e2e.EntryWindow(session, e2e.wait_window(app, WINDOW_TITLE, roles=("frame",)))
        e2e.wait_until(lambda: "focused" in e2e.states(entry.name_box), 5, "the focus in the name box at start")
        log(f"start: focus on {spoken(e2e.focused(entry.window))}")
        session.xdotool("type", "--delay", "20", "ann lee")
        for combo, text in ((entry.day, "5"), (entry.month, "January"), (entry.year, "1980")):
            session.xdotool("key", "Tab")
            e2e.wait_until(lambda: "focused" in e2e.states(combo), 3, f"Tab to reach the list for {text!r}")
            session.xdotool("type", "--delay", "20", text)
            e2e.wait_until(lambda: e2e.list_value(combo) == text, 3, f"the list to show {text!r}")
        name = "ANN LEE"
        check(entry.name_text() == name, f"the name box should read {name!r}, reads {entry.name_text()!r}")

        for round_number in range(1, ROUNDS + 1):
            session.xdotool("key", "alt+g")
            view = e2e.wait_until(lambda: e2e.report_view(app, entry), 5,
                                  f"round {round_number}: Alt+G to show the report view")
            e2e.wait_until(lambda: "active" in e2e.states(view), 5,
                           f"round {round_number}: the report view to take the keyboard")
            if round_number == 1:
                log(f"report: focus on {spoken(e2e.focused(view))}")

            session.xdotool("key", "alt+b")
            e2e.wait_until(lambda: "active" in e2e.states(entry.window), 5,
                           lambda: f"round {round_number}: the entry window to be active after Back "
                                   f"(showing {e2e.showing_windows(app)})")
            # Typed at once, as a user does who sees the window come back.
            letter = chr(ord("A") + round_number - 1)
            session.xdotool("key", "End", letter)
            name += letter
            e2e.wait_until(lambda: entry.name_text() == name, 3,
                           lambda: f"round {round_number}: the letter typed after Back to reach the name box "
                                   f"(reads {entry.name_text()!r}, focus on {spoken(e2e.focused(entry.window))}, "
                                   f"showing {e2e.showing_windows(app)})")
            check(spoken(e2e.focused(entry.window)) == ("text", "Name"),
                  f"round {round_number}: the focus should be in the name box, is on "
                  f"{spoken(e2e.focused(entry.window))}")
            check(e2e.showing_windows(app) == [("frame", WINDOW_TITLE)],
                  f"round {round_number}: only the entry window may be on screen, showing {e2e.showing_windows(app)}")
            if round_number == 1:
                log(f"after Back: active window {spoken(entry.window)}, focus on {spoken(e2e.focused(entry.window))}")
        log(f"{ROUNDS} times Back: the entry window took the keys typed at once, and Alt+G again")

        session.xdotool("key", "alt+g")
        view = e2e.wait_until(lambda: e2e.report_view(app, entry), 5, "the report view once more")
        e2e.wait_until(lambda: "active" in e2e.states(view), 5, "the report view to take the keyboard")
        session.xdotool("key", "alt+f")
        session.xdotool("key", "x")
        exit_window = e2e.wait_until(
            lambda: next((w for w in e2e.top_windows(app) if e2e.find_all(w, "panel", "Refer A Friend")), None), 5,
            "the exit window")
        exit_button = e2e.find_one(exit_window, "push button", "Exit")
        e2e.wait_until(lambda: "active" in e2e.states(exit_window) and "focused" in e2e.states(exit_button), 5,
                       lambda: f"the exit window active with the focus on Exit (focus on "
                               f"{spoken(e2e.focused(exit_window))})")
        log(f"exit window: active window {spoken(exit_window)}, focus on {spoken(e2e.focused(exit_window))}")
        session.xdotool("key", "space")
        code = program.wait_exit(5, "the program to end from its exit window")
        check(code == 0, f"leaving through the exit window should end the program with status 0, got {code}")


if __name__ == "__main__":
    e2e.run_test(main, needs_accessibility=True, deadline=80)
