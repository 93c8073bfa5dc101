#!/usr/bin/python3
"""A lock file that names no running copy never blocks a start: one cut off
while written, garbage, impossible process ids, another machine's copy. A
running copy's lock still turns the next copy away."""

import os
import socket
import time

import e2elib as e2e
from e2elib import MESSAGE_TITLE, WINDOW_TITLE, check, log

LOCK_NAME = "orva-zudadoror.lock"


def damaged_locks():
    host = socket.gethostname()
    return {
        "empty": b"",
        "garbage": b"\x00\xff\xfe garbage \x01\n\n",
        "process id 0": f"0\norva-zudadoror\n{host}\n".encode(),
        "process id -1": f"-1\norva-zudadoror\n{host}\n".encode(),
        "process id far out of range": f"99999999999\norva-zudadoror\n{host}\n".encode(),
        "another machine's copy": f"{os.getpid()}\norva-zudadoror\nelsewhere.example\n".encode(),
    }


def shows(session, program):
    """(entry windows, message boxes) the copy has on screen."""
    return len(session.windows(program.pid, WINDOW_TITLE)), len(session.windows(program.pid, MESSAGE_TITLE))


def wait_shows(session, program, expected, what):
    def reached():
        if not program.alive():
            e2e.fail(f"{what}: the program ended with status {program.popen.returncode}; "
                     f"output:\n{program.output()}")
        return shows(session, program) == expected
    e2e.wait_until(reached, 10, lambda: f"{what} (shows (entry, message) {shows(session, program)})")
    time.sleep(0.3)  # a late refusal would turn up now
    check(shows(session, program) == expected, f"{what}: now shows {shows(session, program)}")


def main(executable):
    with e2e.Session(executable, name="damaged-lock") as session:
        lock = os.path.join(session.runtime, LOCK_NAME)
        for name, contents in damaged_locks().items():
            with open(lock, "wb") as f:
                f.write(contents)
            program = session.start()
            wait_shows(session, program, (1, 0), f"a start over a lock file that is {name}")
            log(f"lock file {name}: the start went through")
            if name == "empty":
                # The copy that got through holds the lock: the next one is turned away.
                second = session.start()
                wait_shows(session, second, (0, 1), "a second copy beside the running one")
                second.kill()
                log("a running copy still turns the next one away")
            program.kill()


if __name__ == "__main__":
    e2e.run_test(main, needs_accessibility=False, deadline=60)
