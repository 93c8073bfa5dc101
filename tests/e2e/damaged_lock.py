#!/usr/bin/python3
"""A lock file that names no running copy never blocks a start: one cut off
while written, garbage, impossible process ids, another machine's copy. A
running copy's lock still turns the next copy away. A lock whose words can't
be written (a file-size limit) still locks, and where no folder can hold a
lock at all, the program starts unguarded and says so on standard error."""

import os
import pwd
import resource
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


def start_with_file_size_limit(session, limit):
    """Starts a copy that may write no file beyond `limit` bytes, with SIGXFSZ as a shell leaves it."""
    soft, hard = resource.getrlimit(resource.RLIMIT_FSIZE)
    resource.setrlimit(resource.RLIMIT_FSIZE, (limit, hard))
    try:
        return session.start()
    finally:
        resource.setrlimit(resource.RLIMIT_FSIZE, (soft, hard))


def file_size_limit(session, lock):
    if os.path.exists(lock):
        os.remove(lock)
    program = start_with_file_size_limit(session, 10)
    wait_shows(session, program, (1, 0), "a start where no file may grow beyond 10 bytes")
    check(os.path.getsize(lock) == 0, "the lock's words should not have fitted under the limit")
    second = start_with_file_size_limit(session, 10)
    wait_shows(session, second, (0, 1), "a second copy beside the one with an empty lock")
    second.kill()
    program.kill()
    log("a file-size limit of 10 bytes: the program starts, and its empty lock still turns the next copy away")


def no_folder_for_a_lock(session):
    """Runtime and cache folders both unusable, and the folder Qt falls back to taken."""
    blocked = os.path.join(session.tmp, "blocked")
    with open(blocked, "w") as f:
        f.write("a file where the folders should be")
    shared_tmp = os.path.join(session.tmp, "shared-tmp")
    os.mkdir(shared_tmp)
    os.chmod(shared_tmp, 0o1777)
    with open(os.path.join(shared_tmp, "runtime-" + pwd.getpwuid(os.geteuid()).pw_name), "w") as f:
        f.write("not a folder")
    saved = dict(session.env)
    session.env.update({"XDG_RUNTIME_DIR": os.path.join(blocked, "run"),
                        "XDG_CACHE_HOME": os.path.join(blocked, "cache"), "TMPDIR": shared_tmp})
    try:
        copies = [session.start(), session.start()]
    finally:
        session.env = saved
    for number, program in enumerate(copies, 1):
        wait_shows(session, program, (1, 0), f"copy {number} of two started without a place for a lock")
        said = [line for line in program.output().splitlines() if "single-copy guard" in line]
        check(len(said) == 1, f"copy {number} should say once that it runs unguarded; said:\n{program.output()}")
        program.kill()
    check(os.listdir(shared_tmp) == ["runtime-" + pwd.getpwuid(os.geteuid()).pw_name],
          f"nothing may go into the shared temporary folder, it holds {os.listdir(shared_tmp)}")
    log("no folder for a lock: both copies start, each with one line on standard error")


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
        file_size_limit(session, lock)
        no_folder_for_a_lock(session)


if __name__ == "__main__":
    e2e.run_test(main, needs_accessibility=False, deadline=60)
