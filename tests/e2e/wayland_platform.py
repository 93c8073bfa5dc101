#!/usr/bin/python3
"""On a Wayland desktop with XWayland the program runs as an X11 client, where
its windows can centre themselves and the exit window can stay on top; a
platform the user chose explicitly wins, and without an X server it still
starts, natively on Wayland.

Runs a headless Wayland compositor with XWayland (weston) and asks the X
server which windows it holds."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import e2elib as e2e
from e2elib import WINDOW_TITLE, check, log

WAYLAND_PLUGIN_DIRS = ("/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms", "/usr/lib/qt6/plugins/platforms")
PACKAGES = "weston xwayland qt6-wayland x11-utils"


def require_wayland_tools():
    missing = [t for t in ("weston", "Xwayland", "xwininfo") if shutil.which(t) is None]
    if not any(os.path.exists(os.path.join(d, "libqwayland-generic.so")) for d in WAYLAND_PLUGIN_DIRS):
        missing.append("Qt's Wayland platform plugin")
    if missing:
        print("E2E SETUP FAILURE: missing " + ", ".join(missing) + f" (packages {PACKAGES})", flush=True)
        sys.exit(1)


class Compositor:
    """weston on the headless back end, with XWayland, in a private runtime folder."""

    def __init__(self, scratch):
        self.runtime = os.path.join(scratch, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.socket = f"orva-e2e-{os.getpid()}"
        self.log_path = os.path.join(scratch, "weston.log")
        self.log_file = open(self.log_path, "w")
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "XDG_RUNTIME_DIR": self.runtime,
               "HOME": scratch}
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--xwayland", f"--socket={self.socket}",
             "--width=1280", "--height=1024", "--idle-time=0"],
            env=env, stdout=self.log_file, stderr=subprocess.STDOUT, start_new_session=True,
            preexec_fn=e2e._die_with_parent)
        self.x_display = e2e.wait_until(self._x_display, 10, "weston to start XWayland")
        log(f"weston runs on {self.socket}, XWayland on {self.x_display}")

    def _x_display(self):
        check(self.process.poll() is None, f"weston ended early, see {self.log_path}:\n" + self.log())
        found = re.search(r"xserver listening on display (:\d+)", self.log())
        return found.group(1) if found else None

    def log(self):
        with open(self.log_path) as f:
            return f.read()

    def x11_windows(self):
        tree = subprocess.run(["xwininfo", "-root", "-tree"], env={**os.environ, "DISPLAY": self.x_display},
                              capture_output=True, text=True, timeout=10)
        return [line.strip() for line in tree.stdout.splitlines() if f'"{WINDOW_TITLE}"' in line]

    def close(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        self.log_file.close()


def start_program(executable, compositor, home, extra):
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home,
           "XDG_CONFIG_HOME": os.path.join(home, ".config"), "XDG_RUNTIME_DIR": compositor.runtime,
           "WAYLAND_DISPLAY": compositor.socket, "XDG_SESSION_TYPE": "wayland", "DISPLAY": compositor.x_display,
           "QT_ACCESSIBILITY": "0"}
    env.update(extra)
    env = {k: v for k, v in env.items() if v is not None}
    return subprocess.Popen([executable], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            start_new_session=True, preexec_fn=e2e._die_with_parent)


def stop(program):
    if program.poll() is None:
        os.killpg(program.pid, signal.SIGTERM)
    try:
        out, _ = program.communicate(timeout=5)
    except subprocess.TimeoutExpired:
        os.killpg(program.pid, signal.SIGKILL)
        out, _ = program.communicate()
    return out or ""


def main(executable):
    require_wayland_tools()
    scratch = tempfile.mkdtemp(prefix="orva-wayland-")
    compositor = Compositor(scratch)
    try:
        home = os.path.join(scratch, "home")
        os.mkdir(home)

        # No platform chosen: X11 through XWayland.
        program = start_program(executable, compositor, home, {"QT_QPA_PLATFORM": None})
        try:
            windows = e2e.wait_until(compositor.x11_windows, 10,
                                     "the entry window as an X11 window on XWayland")
            log(f"no platform chosen: the entry window is an X11 window: {windows[0]}")
        finally:
            stop(program)

        # The user's own choice wins: natively on Wayland, so X holds no window of it.
        program = start_program(executable, compositor, home, {"QT_QPA_PLATFORM": "wayland"})
        try:
            time.sleep(3)
            check(program.poll() is None, "with QT_QPA_PLATFORM=wayland the program should run, it ended: "
                  + stop(program))
            check(not compositor.x11_windows(), "with QT_QPA_PLATFORM=wayland no X11 window may appear, found "
                  f"{compositor.x11_windows()}")
            log("QT_QPA_PLATFORM=wayland: runs natively, no X11 window")
        finally:
            stop(program)

        # No X server to be found: the program still starts, on Wayland.
        program = start_program(executable, compositor, home, {"QT_QPA_PLATFORM": None, "DISPLAY": None})
        try:
            time.sleep(3)
            check(program.poll() is None, "without DISPLAY the program should fall back to Wayland, it ended: "
                  + stop(program))
            log("no X server: runs on Wayland")
        finally:
            stop(program)
    finally:
        compositor.close()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    e2e.run_test(main, needs_accessibility=False, deadline=60)
