#!/usr/bin/python3
"""Only one copy of the program runs at a time, whatever the timing: copies
started at the same instant, a copy killed with SIGKILL, a copy that has been
running for hours."""

import os
import signal
import time

import e2elib as e2e
from e2elib import MESSAGE_TITLE, WINDOW_TITLE, check, fail, log

ROUNDS = 10
ENTRY = (1, 0)    # the entry window, no refusal
REFUSED = (0, 1)  # the refusal alone


def seen(session, program):
    """(entry windows, refusal boxes) the copy has on screen."""
    return len(session.windows(program.pid, WINDOW_TITLE)), len(session.windows(program.pid, MESSAGE_TITLE))


def wait_for(session, programs, expected, what, timeout=10):
    """Waits until the copies show `expected`; fails at once if a copy dies or a second one gets in."""
    last = []

    def reached():
        last[:] = [seen(session, p) for p in programs]
        for program in programs:
            if not program.alive():
                fail(f"{what}: pid {program.pid} ended with status {program.popen.returncode}; "
                     f"output:\n{program.output()}")
        if sum(entry for entry, _ in last) > 1:
            fail(f"{what}: more than one copy opened its entry window {last}")
        return sorted(last) == sorted(expected)

    try:
        e2e.wait_until(reached, timeout, what)
    except e2e.Failure as failure:
        raise e2e.Failure(f"{failure}; copies show (entry, refusal) {last}") from None
    # A copy may change its mind late (a second window, a late refusal): look again.
    time.sleep(0.3)
    check(reached(), f"{what}: did not stay so, copies now show {last}")


def dismiss_refusal(session, program):
    """Presses Enter on the refusal's OK; the refused copy must then end cleanly."""
    box = session.windows(program.pid, MESSAGE_TITLE)[0]
    session.xdotool("windowfocus", "--sync", box)
    session.xdotool("key", "Return")
    code = program.wait_exit(5, "the refused copy to end after OK")
    check(code == 0, f"the refused copy should end with status 0, ended with {code}")


def race(session, round_number):
    pair = session.start_together(2)
    wait_for(session, pair, [ENTRY, REFUSED], f"round {round_number}: one entry window and one refusal")
    winner, loser = pair if seen(session, pair[0]) == ENTRY else reversed(pair)
    dismiss_refusal(session, loser)
    check(winner.alive() and seen(session, winner) == ENTRY,
          f"round {round_number}: the running copy must not be disturbed by the refused one")
    # Killed outright, the winner leaves its lock behind for the next round to cope with.
    winner.kill(signal.SIGKILL)


def main(executable):
    with e2e.Session(executable, name="single-copy") as session:
        for round_number in range(1, ROUNDS + 1):
            race(session, round_number)
        log(f"{ROUNDS} rounds of two copies started together: one ran, one was refused, each time")

        alone = session.start()
        wait_for(session, [alone], [ENTRY], "a start after the running copy was killed with SIGKILL")
        log("a copy killed with SIGKILL does not block the next start")

        # A lock that has not been touched for a day still belongs to its living holder.
        day_ago = time.time() - 24 * 3600
        for name in os.listdir(session.runtime):
            os.utime(os.path.join(session.runtime, name), (day_ago, day_ago))
        late = session.start()
        wait_for(session, [alone, late], [ENTRY, REFUSED], "a second copy beside one that has run for a day")
        dismiss_refusal(session, late)
        # A refused copy must not take the running one's claim away with it.
        again = session.start()
        wait_for(session, [alone, again], [ENTRY, REFUSED], "yet another copy after a refused one ended")
        dismiss_refusal(session, again)
        check(alone.alive() and seen(session, alone) == ENTRY, "the long-running copy must keep its window")
        log("a long-running copy keeps its place, also after refused copies ended")


if __name__ == "__main__":
    e2e.run_test(main, needs_accessibility=False, deadline=60)
