#!/usr/bin/python3
"""A report double-clicked while the program runs (under a window manager, as
on a desktop): the second copy hands the file to the running one and ends
without a word; the running copy shows that file's reading in front. A second
copy without a file is still refused. The same holds in a runtime folder whose
path is too long for a socket's address, for a file whose name holds a
newline, and with a folder left where the socket goes."""

import os

import e2elib as e2e
from e2elib import MESSAGE_TITLE, WINDOW_TITLE, check, log



def saved_report(*values):
    """A report file as the program saves it: each line's byte codes moved up by 85, CR LF after each."""
    return b"".join(bytes(ord(c) + 85 for c in value) + b"\r\n" for value in values)


# BOB, born 20 July 1975: Cancer.
BOB_REPORT = saved_report("BOB", "20", "July", "1975")


def hand_over(session, app, entry, report):
    second = session.start(report)
    code = second.wait_exit(10, "the second copy to end after handing the report over")
    check(code == 0, f"the second copy should end with status 0, ended with {code}:\n{second.output()}")
    check(not session.windows(second.pid, MESSAGE_TITLE), "the second copy must not show a message")
    view = e2e.wait_until(lambda: e2e.report_view(app, entry), 5,
                          lambda: f"the running copy to show the report (showing {e2e.showing_windows(app)})")
    reading = e2e.label_texts(view)
    check("Cancer" in reading, f"BOB, 20 July 1975 should read Cancer, the report view shows {reading}")
    return view


def awkward_places(session, folder):
    """A runtime folder of 150 bytes with a folder where the socket goes, and a newline in the file's name."""
    runtime = os.path.join(session.tmp, "r" * max(1, 150 - len(session.tmp)))
    os.makedirs(os.path.join(runtime, "orva-zudadoror.socket", "left", "behind"), mode=0o700)
    os.chmod(runtime, 0o700)
    session.env["XDG_RUNTIME_DIR"] = runtime
    report = os.path.join(folder, "bob\nnew line.flo")
    with open(report, "wb") as f:
        f.write(BOB_REPORT)
    running = session.start()
    app = e2e.application(running.pid)
    entry = e2e.EntryWindow(session, e2e.wait_window(app, WINDOW_TITLE, roles=("frame",)))
    hand_over(session, app, entry, report)
    check(running.alive(), "the running copy must keep running")
    log(f"handed over in a runtime folder of {len(runtime)} bytes past a stale folder, a name with a newline")


def main(executable):
    with e2e.Session(executable, accessibility=True, name="hand-over", window_manager=True) as session:
        folder = os.path.join(session.home, "Documents")
        os.makedirs(folder)
        report = os.path.join(folder, "bob.flo")
        with open(report, "wb") as f:
            f.write(BOB_REPORT)

        running = session.start()
        app = e2e.application(running.pid)
        entry = e2e.EntryWindow(session, e2e.wait_window(app, WINDOW_TITLE, roles=("frame",)))
        log("the first copy shows its entry window")

        # A file manager passes the path as it is; ours is relative to the second copy's folder.
        second = session.start(os.path.relpath(report, session.home))
        code = second.wait_exit(10, "the second copy to end after handing the report over")
        check(code == 0, f"the second copy should end with status 0, ended with {code}:\n{second.output()}")
        check(not session.windows(second.pid, MESSAGE_TITLE), "the second copy must not show a message")
        log("the second copy handed the report over and ended without a message")

        view = e2e.wait_until(lambda: e2e.report_view(app, entry), 5,
                              lambda: f"the running copy to show the report (showing {e2e.showing_windows(app)})")
        reading = e2e.label_texts(view)
        check("Cancer" in reading, f"BOB, 20 July 1975 should read Cancer, the report view shows {reading}")
        check(entry.name_text() == "BOB" and entry.date() == ("20", "July", "1975"),
              f"the entry window should hold the file's entries, holds {entry.name_text()!r} {entry.date()}")
        e2e.wait_until(lambda: "active" in e2e.states(view), 5, "the report to come to the front with the keyboard")
        check(running.alive(), "the running copy must keep running")
        log("the running copy shows the handed-over reading in front")

        refused = session.start()
        box = e2e.wait_until(lambda: session.windows(refused.pid, MESSAGE_TITLE), 10,
                             "the refusal of a second copy without a file")
        session.xdotool("windowfocus", "--sync", box[0])
        session.xdotool("key", "Return")
        code = refused.wait_exit(5, "the refused copy to end after OK")
        check(code == 0, f"the refused copy should end with status 0, ended with {code}")
        check(running.alive() and e2e.report_view(app, entry) is not None,
              "the running copy must be left as it was by the refused copy")
        log("a second copy without a file is still refused, and the running copy keeps its reading")
        running.kill()
        awkward_places(session, folder)


if __name__ == "__main__":
    e2e.run_test(main, needs_accessibility=True, deadline=60)
