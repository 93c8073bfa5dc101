"""Harness for the end-to-end tests.

Each test gets its own X server, its own session bus and a throw-away home, so
it never sees the user's settings, lock or windows, and it drives the real
executable the way a person or a screen reader would: keystrokes and clicks
through the X server, controls found through the accessibility interface.
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

APP_NAME = "orva-zudadoror"
WINDOW_TITLE = "Orva Devore Zudadoror v1.45"
MESSAGE_TITLE = "Orva Devore Zudadoror"
# How long an accessibility call waits for its answer, and for an application starting up.
ATSPI_TIMEOUTS_MS = (3000, 10000)

# Debian packages that provide each outside tool, for the failure message.
TOOL_PACKAGES = {
    "Xvfb": "xvfb",
    "xdotool": "xdotool",
    "xprop": "x11-utils",
    "xwininfo": "x11-utils",
    "dbus-run-session": "dbus",
    "openbox": "openbox",
}
SETUP_HINT = "tools/dev.sh installs them (xvfb xdotool x11-utils openbox dbus at-spi2-core python3-pyatspi)"


class Failure(Exception):
    pass


def fail(message):
    raise Failure(message)


def check(condition, message):
    if not condition:
        raise Failure(message)


def log(message):
    print(f"[{time.monotonic() - _T0:6.2f}s] {message}", flush=True)


_T0 = time.monotonic()


def require_tools(tools, atspi=False):
    """A missing tool fails the test loudly; skipping would hide a broken CI image."""
    missing = [t for t in tools if shutil.which(t) is None]
    if atspi:
        probe = subprocess.run([sys.executable, "-c", "import pyatspi"], capture_output=True)
        if probe.returncode != 0:
            missing.append("python3-pyatspi (import pyatspi failed with %s)" % sys.executable)
    if missing:
        print("E2E SETUP FAILURE: missing " + ", ".join(
            f"{t} (package {TOOL_PACKAGES[t]})" if t in TOOL_PACKAGES else t for t in missing), flush=True)
        print(SETUP_HINT, flush=True)
        sys.exit(1)


def run_on_private_bus():
    """Re-runs this script under its own session bus; the accessibility bus starts on demand inside it."""
    if os.environ.get("ORVA_E2E_PRIVATE_BUS") == "1":
        return
    os.environ["ORVA_E2E_PRIVATE_BUS"] = "1"
    # The bus hands its environment to the accessibility services it starts: they must
    # not find the user's display or accessibility bus, only ours.
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS"):
        os.environ.pop(name, None)
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])


def run_test(test, needs_accessibility, deadline):
    """Runs test(executable) with a hard overall deadline; exit status 0 only on success."""
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} PATH-TO-EXECUTABLE", flush=True)
        sys.exit(2)
    if needs_accessibility:
        if os.environ.get("ORVA_E2E_PRIVATE_BUS") != "1":
            require_tools(["Xvfb", "xdotool", "xprop", "xwininfo", "dbus-run-session"], atspi=True)
        run_on_private_bus()
        _atspi().setTimeout(*ATSPI_TIMEOUTS_MS)
    else:
        require_tools(["Xvfb", "xdotool"])

    def overdue(signum, frame):
        raise Failure(f"the test did not finish within {deadline} s")

    signal.signal(signal.SIGALRM, overdue)
    signal.alarm(deadline)
    try:
        test(sys.argv[1])
    except Failure as failure:
        print(f"FAIL: {failure}", flush=True)
        sys.exit(1)
    finally:
        signal.alarm(0)
    log("PASS")


def wait_until(predicate, timeout, what, interval=0.05):
    """Polls predicate until it returns something truthy; fails with `what` (text, or a function
    giving it at that moment) after `timeout` seconds. An accessibility object that vanishes
    under the predicate (a window closing) counts as not there yet."""
    deadline = time.monotonic() + timeout
    trouble = ""
    while True:
        try:
            value = predicate()
        except Failure:
            raise
        except Exception as error:
            value, trouble = None, f" (last error: {error!r})"
        if value:
            return value
        if time.monotonic() >= deadline:
            fail(f"timed out after {timeout:.1f}s waiting for {what() if callable(what) else what}{trouble}")
        time.sleep(interval)


def _die_with_parent():
    # PR_SET_PDEATHSIG: nothing we start outlives the test, even if the test is SIGKILLed.
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGKILL)


class Program:
    """One running copy of the executable."""

    def __init__(self, popen, log_path):
        self.popen = popen
        self.pid = popen.pid
        self.log_path = log_path

    def alive(self):
        return self.popen.poll() is None

    def wait_exit(self, timeout, what="the program to end"):
        try:
            return self.popen.wait(timeout)
        except subprocess.TimeoutExpired:
            fail(f"timed out after {timeout:.1f}s waiting for {what} (pid {self.pid})")

    def kill(self, sig=signal.SIGKILL):
        if self.alive():
            os.kill(self.pid, sig)
        try:
            self.popen.wait(5)
        except subprocess.TimeoutExpired:
            pass

    def output(self):
        try:
            with open(self.log_path, errors="replace") as f:
                return f.read()
        except OSError:
            return ""


class Session:
    """A private X server and a fresh home, cleaned up on leaving the `with` block."""

    def __init__(self, executable, accessibility=False, name="e2e", window_manager=False, screen="1280x1024"):
        self.executable = os.path.abspath(executable)
        self.screen = screen
        self.window_manager = window_manager
        self.openbox = None
        check(os.access(self.executable, os.X_OK), f"not an executable: {self.executable}")
        self.accessibility = accessibility
        self.name = name
        self.programs = []
        self.xvfb = None
        self.tmp = None
        self.env = dict(os.environ)

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self._stop(failed=True)
            raise
        return self

    def __exit__(self, exc_type, exc, tb):
        self._stop(failed=exc_type is not None)
        return False

    def _start(self):
        self.tmp = tempfile.mkdtemp(prefix=f"orva-{self.name}-")
        self.home = os.path.join(self.tmp, "home")
        self.config = os.path.join(self.home, ".config")
        self.runtime = os.path.join(self.tmp, "runtime")
        os.makedirs(self.config)
        os.makedirs(os.path.join(self.home, ".local", "share"))
        os.makedirs(os.path.join(self.home, ".cache"))
        os.mkdir(self.runtime, 0o700)
        os.chmod(self.runtime, 0o700)

        self.display = self._start_xvfb()
        check(self.display, "could not start a usable Xvfb; see its log above")

        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "XDG_", "DISPLAY", "WAYLAND", "XAUTHORITY", "SESSION_MANAGER",
                                    "AT_SPI_"))}
        env.update({
            "DISPLAY": self.display,
            "HOME": self.home,
            "XDG_CONFIG_HOME": self.config,
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_RUNTIME_DIR": self.runtime,
            "QT_QPA_PLATFORM": "xcb",
            # Nothing the program opens may reach a real browser.
            "BROWSER": "/bin/true",
            "LC_ALL": "C.UTF-8",
        })
        if self.accessibility:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env = env
        if self.window_manager:
            self._start_openbox()
        # The test's own tools (xdotool, pyatspi) talk to the same display.
        os.environ["DISPLAY"] = self.display
        log(f"Xvfb on {self.display}, home {self.home}")

    def _start_xvfb(self):
        read_fd, write_fd = os.pipe()
        log_path = os.path.join(self.tmp, "xvfb.log")
        with open(log_path, "w") as xvfb_log:
            # -noreset: by default the server resets whenever its last client
            # leaves, refusing connections for a moment, e.g. between a probe
            # and the program's start.
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", self.screen + "x24", "-nolisten", "tcp",
                 "-noreset"],
                pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=xvfb_log, preexec_fn=_die_with_parent)
        os.close(write_fd)
        # The server writes the number and the newline separately, and dies if
        # the pipe is gone before the newline: read up to the newline.
        answer = b""
        deadline = time.monotonic() + 10
        try:
            while not answer.endswith(b"\n") and time.monotonic() < deadline:
                ready, _, _ = select.select([read_fd], [], [], max(0.0, deadline - time.monotonic()))
                chunk = os.read(read_fd, 64) if ready else b""
                if not chunk:
                    break
                answer += chunk
        finally:
            os.close(read_fd)
        number = answer.decode().strip()
        display = ":" + number
        if number.isdigit():
            deadline = time.monotonic() + 5
            while self.xvfb.poll() is None and time.monotonic() < deadline:
                probe = subprocess.run(["xdotool", "getdisplaygeometry"], env={**os.environ, "DISPLAY": display},
                                       capture_output=True, timeout=10)
                if probe.returncode == 0:
                    return display
                time.sleep(0.1)
        with open(log_path, errors="replace") as f:
            print(f"Xvfb ({display or 'no display'}) is not usable:\n{f.read()}", flush=True)
        self._stop_xvfb()
        return None

    def _start_openbox(self):
        """A window manager as users have one: decorations, focus on new windows, activation requests."""
        require_tools(["openbox"])
        with open(os.path.join(self.tmp, "openbox.log"), "w") as out:
            self.openbox = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=out,
                                            stderr=subprocess.STDOUT, preexec_fn=_die_with_parent)

        def managing():
            probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                   capture_output=True, text=True, timeout=10)
            return "window id" in probe.stdout

        wait_until(managing, 10, "openbox to manage the screen")
        log("openbox manages the screen")

    def _stop_xvfb(self):
        # SIGTERM lets the server remove its socket; a stale one confuses the next server.
        if self.xvfb is not None and self.xvfb.poll() is None:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(5)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
                self.xvfb.wait(5)
        self.xvfb = None

    def _stop(self, failed):
        if failed and self.xvfb is not None and self.xvfb.poll() is None:
            self.screenshot("failure")
        for program in self.programs:
            program.kill()
        if self.openbox is not None and self.openbox.poll() is None:
            self.openbox.terminate()
            try:
                self.openbox.wait(5)
            except subprocess.TimeoutExpired:
                self.openbox.kill()
        if failed:
            for program in self.programs:
                text = program.output().strip()
                if text:
                    print(f"--- output of pid {program.pid} ---\n{text}", flush=True)
        if failed and self.xvfb is not None and self.xvfb.poll() is not None:
            with open(os.path.join(self.tmp, "xvfb.log"), errors="replace") as f:
                print(f"--- Xvfb ended early with status {self.xvfb.returncode} ---\n{f.read()}", flush=True)
        self._stop_xvfb()
        if self.tmp:
            shutil.rmtree(self.tmp, ignore_errors=True)

    def screenshot(self, label):
        """Keeps a picture of the screen next to the test's working directory, for diagnosis."""
        if shutil.which("import") is None:
            return
        path = os.path.abspath(f"{self.name}-{label}.png")
        subprocess.run(["import", "-display", self.display, "-window", "root", path],
                       env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)
        print(f"screenshot: {path}", flush=True)

    def start(self, *args):
        return self.start_together(1, *args)[0]

    def start_together(self, count, *args):
        """Starts `count` copies held at a gate and released at the same instant, each with `args`."""
        gate_read, gate_write = os.pipe()
        started = []
        try:
            for _ in range(count):
                log_path = os.path.join(self.tmp, f"program-{len(self.programs)}.log")
                with open(log_path, "w") as out:
                    # Each shell waits for end-of-file on the gate, then becomes the program.
                    popen = subprocess.Popen(["/bin/sh", "-c", 'read -r _; exec "$0" "$@"', self.executable, *args],
                                             env=self.env, cwd=self.home, stdin=gate_read, stdout=out,
                                             stderr=subprocess.STDOUT, preexec_fn=_die_with_parent)
                program = Program(popen, log_path)
                self.programs.append(program)
                started.append(program)
        finally:
            os.close(gate_read)
            os.close(gate_write)  # opens the gate for all of them at once
        return started

    def xdotool(self, *args, must_succeed=True):
        result = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=10)
        check(result.returncode == 0 or not must_succeed,
              f"xdotool {' '.join(args)} failed ({result.returncode}): {result.stderr.strip()}")
        return result.stdout.split()

    def stacking_order(self):
        """Ids of the screen's top-level windows, topmost first."""
        result = subprocess.run(["xwininfo", "-root", "-children"], env=self.env, capture_output=True, text=True,
                                timeout=10)
        check(result.returncode == 0, f"xwininfo failed: {result.stderr.strip()}")
        return [int(line.split()[0], 16) for line in result.stdout.splitlines()
                if line.strip().startswith("0x")]

    def topmost_visible(self):
        visible = {int(i) for i in self.xdotool("search", "--onlyvisible", "--name", "", must_succeed=False)}
        return next((wid for wid in self.stacking_order() if wid in visible), None)

    def wm_state(self, wid):
        """The window's _NET_WM_STATE atoms: what it asks of a window manager."""
        result = subprocess.run(["xprop", "-id", str(wid), "_NET_WM_STATE"], env=self.env, capture_output=True,
                                text=True, timeout=10)
        _, _, atoms = result.stdout.partition("=")
        return {atom.strip() for atom in atoms.split(",") if atom.strip()}

    def windows(self, pid, title):
        """Ids of the mapped X windows of process `pid` titled exactly `title`."""
        pattern = "^" + "".join("\\" + c if c in ".[]()*+?{}|^$\\" else c for c in title) + "$"
        # A search that finds nothing ends with status 1.
        return self.xdotool("search", "--all", "--onlyvisible", "--pid", str(pid), "--name", pattern,
                            must_succeed=False)

    def close_window(self, wid):
        """Asks window `wid` to close as a window manager's close box does. There is no window
        manager here, and xdotool's windowclose destroys the window behind the program's back."""
        _send_delete_window(self.display, int(wid))


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


def _send_delete_window(display_name, wid):
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(_XEvent)]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = xlib.XOpenDisplay(display_name.encode())
    check(connection, f"could not open the X display {display_name}")
    try:
        event = _XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = wid
        event.xclient.message_type = xlib.XInternAtom(connection, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = xlib.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
        check(xlib.XSendEvent(connection, wid, 0, 0, ctypes.byref(event)),
              f"could not ask window {wid} to close")
    finally:
        xlib.XCloseDisplay(connection)  # flushes the request


# ---------------------------------------------------------------------------
# Accessibility interface

def _atspi():
    import pyatspi  # only importable once we sit on the private bus
    return pyatspi


def role(acc):
    return acc.getRoleName()


def states(acc):
    pyatspi = _atspi()
    return {pyatspi.stateToString(s) for s in acc.getState().getStates()}


def showing(acc):
    return "showing" in states(acc)


def application(pid, timeout=20):
    """The program's accessible application object. Registration lags behind start-up, by
    seconds on a busy machine when the program opens with a modal message box."""
    pyatspi = _atspi()

    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.name == APP_NAME and app.get_process_id() == pid:
                    return app
            except Exception:
                continue  # an application that just went away
        return None

    return wait_until(find, timeout, f"{APP_NAME} (pid {pid}) on the accessibility bus")


def descendants(acc, skip_roles=("list",)):
    """Depth first; the drop-down lists' hundreds of items are not walked. Objects that
    vanish while we look (a window closing) are passed over."""
    try:
        children = [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except Exception:
        return
    for child in children:
        if child is None:
            continue
        yield child
        try:
            walk = role(child) not in skip_roles
        except Exception:
            continue
        if walk:
            yield from descendants(child, skip_roles)


def find_all(root, role_name, name=None, only_showing=True):
    found = []
    for acc in descendants(root):
        try:
            if role(acc) != role_name or (name is not None and acc.name != name):
                continue
            if only_showing and not showing(acc):
                continue
            found.append(acc)
        except Exception:
            continue  # an object destroyed while we looked
    return found


def top_windows(app):
    """The application's windows now on screen."""
    result = []
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        try:
            if window is not None and showing(window):
                result.append(window)
        except Exception:
            continue
    return result


def wait_window(app, title, timeout=10, roles=("frame", "dialog", "alert", "window")):
    def find():
        for window in top_windows(app):
            if window.name == title and role(window) in roles:
                return window
        return None

    return wait_until(find, timeout, f"a window titled {title!r}")


def press(button):
    """Presses a button as a screen reader would (its default action)."""
    button.queryAction().doAction(0)


def press_opening_modal(item, wait=0.5):
    """Presses a menu entry whose command opens a modal window. Qt runs a menu entry's command
    before it answers the action call, so the answer comes only once the modal window has
    closed: we stop waiting for it after `wait` seconds; the caller looks for the window."""
    pyatspi = _atspi()
    # No start-up grace either: the program has long been running.
    pyatspi.setTimeout(int(wait * 1000), 0)
    try:
        item.queryAction().doAction(0)
    except Exception as error:
        if "Did not receive a reply" not in str(error):
            raise
    finally:
        pyatspi.setTimeout(*ATSPI_TIMEOUTS_MS)


def landing_places(window):
    """What a screen reader can land on in `window`: the controls on screen that take the
    focus, and the pictures. Each as (role, name, description)."""
    found = []
    for acc in descendants(window):
        try:
            now = states(acc)
            if "showing" in now and ("focusable" in now or role(acc) == "image"):
                found.append((role(acc), acc.name, acc.description))
        except Exception:
            continue  # an object destroyed while we looked
    return found


def focused(root):
    """The control under `root` that has the keyboard focus, or None. A document window in the
    frame says it is focused too, and so do the parts of a control that pass their focus on to
    it (a text box's viewport): the innermost one that takes the focus itself counts."""
    innermost = None
    for acc in descendants(root):
        try:
            if {"focused", "focusable"} <= states(acc):
                innermost = acc
        except Exception:
            continue
    return innermost


class EventLog:
    """What the program tells a screen reader, as it arrives: (event type, role, name, detail1)."""

    def __init__(self, *kinds):
        self.kinds = kinds
        self.events = []
        _atspi().Registry.registerEventListener(self._record, *kinds)

    def _record(self, event):
        try:
            self.events.append((event.type, role(event.source), event.source.name, event.detail1))
        except Exception:
            pass  # an object gone before we looked

    def pump(self, seconds):
        """Lets the events of the next `seconds` arrive."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.iteration(False):
                pass
            time.sleep(0.01)

    def close(self):
        _atspi().Registry.deregisterEventListener(self._record, *self.kinds)


def extents(acc):
    pyatspi = _atspi()
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def click(session, acc):
    """A real mouse click in the middle of the control."""
    x, y, w, h = extents(acc)
    session.xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")


def find_one(root, role_name, name=None, what=None):
    found = find_all(root, role_name, name)
    label = what or (f"{role_name} {name!r}" if name is not None else role_name)
    check(len(found) == 1, f"expected exactly one {label}, found {len(found)}")
    return found[0]


def list_value(combo):
    """The entry a drop-down list shows, read as its text (its name is its caption)."""
    return combo.queryText().getText(0, -1)


def choose_item(session, combo, text):
    """Picks a drop-down entry as a person does: open the list, type the entry, press Enter."""
    click(session, combo)
    wait_until(lambda: "expanded" in states(combo), 3, f"the drop-down list to open (for {text!r})")
    session.xdotool("type", "--delay", "20", text)
    session.xdotool("key", "Return")
    wait_until(lambda: list_value(combo) == text and "expanded" not in states(combo), 3,
               lambda: f"the drop-down to show {text!r} (shows {list_value(combo)!r})")


def showing_windows(app):
    """(role, title) of every window of the program now on screen."""
    return sorted((role(w), w.name) for w in top_windows(app))


class EntryWindow:
    """The window where the name and the date of birth are entered."""

    REPORT_BUTTON = "Get My Devore Zudadoror Report"

    def __init__(self, session, window):
        self.session = session
        self.window = window
        self.name_box = find_one(window, "text", "Name", what="text box named 'Name'")
        # Each drop-down list is named by the caption above it.
        self.day, self.month, self.year = (find_one(window, "combo box", caption) for caption in ("Date", "Month", "Year"))
        self.report_button = find_one(window, "push button", self.REPORT_BUTTON)

    def name_text(self):
        return self.name_box.queryText().getText(0, -1)

    def date(self):
        return list_value(self.day), list_value(self.month), list_value(self.year)

    def type_name(self, text):
        click(self.session, self.name_box)
        self.session.xdotool("type", "--delay", "20", text)

    def pick_date(self, day, month, year):
        choose_item(self.session, self.day, day)
        choose_item(self.session, self.month, month)
        choose_item(self.session, self.year, year)

    def ask_for_report(self):
        click(self.session, self.report_button)


def wait_exit_window(session, app, program):
    """Waits for the exit window to be the program's only window, and checks it is single and on top."""
    def alone():
        windows = top_windows(app)
        if len(windows) == 1 and windows[0].name == WINDOW_TITLE \
                and find_all(windows[0], "push button", "Exit") and find_all(windows[0], "panel", "Refer A Friend"):
            return windows[0]
        return None

    window = wait_until(alone, 5, lambda: f"the exit window alone on screen (showing {showing_windows(app)})")
    time.sleep(0.3)  # room for a second exit window to turn up
    ids = [int(i) for i in session.windows(program.pid, WINDOW_TITLE)]
    check(len(ids) == 1 and len(top_windows(app)) == 1,
          f"expected exactly one exit window; {len(ids)} mapped windows titled {WINDOW_TITLE!r}, "
          f"on screen {showing_windows(app)}")
    check(session.topmost_visible() == ids[0], "the exit window should be on top of the screen")
    check("_NET_WM_STATE_ABOVE" in session.wm_state(ids[0]),
          f"the exit window should ask to stay above other windows, asks {session.wm_state(ids[0])}")
    return window


def report_view(app, entry):
    """The report view's frame once it has replaced the entry window, alone on screen; else None."""
    windows = top_windows(app)
    if showing(entry.window) or len(windows) != 1 or role(windows[0]) != "frame" \
            or windows[0].name != WINDOW_TITLE:
        return None
    return windows[0] if find_all(windows[0], "push button", "Back") else None


def label_texts(window):
    return [label.name for label in find_all(window, "label")]
