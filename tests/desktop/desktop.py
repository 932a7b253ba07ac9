"""The shipped wexa binary on a desktop of its own, driven and read from outside the process.

A `Desktop` is a private D-Bus session with the accessibility bus, an unlocked throwaway keyring, a sound
server, an X server (Xvfb) and a window manager (openbox). `Wexa` starts build/bin/wexa in it as tools/run.sh does,
clicks and types with real X input events (xdotool) and reads the window through its accessibility tree
(accessible_tree.py, run with Debian's python3 and its AT-SPI bindings). `JiraEmulator` is the local Jira
with its demo data and request log. `DesktopTestCase` puts the three together, one fresh set per test:

    class SignInTest(DesktopTestCase):
        def test_sign_in(self):
            wexa = self.signed_in_wexa()
            wexa.open_entry("Favorites")
            wexa.wait_for(name="No favorite issues", role="label")
"""
import base64
import collections
import ctypes
import glob
import json
import os
import re
import secrets
import select
import shutil
import signal
import sqlite3
import ssl
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request
import zlib

import keymap

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.abspath(os.path.join(HERE, "..", ".."))
SYSTEM_PYTHON = "/usr/bin/python3"
SCREEN = (1280, 1024)
# A window wide enough for the list and the page beside it, each under its own header.
WIDE_WINDOW = (1200, 900)
# A heading of the worklog list in English: "Thursday 10.12., 5 hours 30 minutes".
WORKDAY_HEADING = re.compile(r"^[A-Z][a-z]+day \d\d\.\d\d\., ")
# How long a program may take to end once its window closed.
QUIT_SECONDS = 5


def poll(check, timeout, interval=0.2):
    """Calls `check` until it returns something true or the time is up; returns its last value."""
    deadline = time.monotonic() + timeout
    while True:
        value = check()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(interval)


def end_with_test():
    """Run in a child before it starts: the child is ended when the test process ends, also when the test
    runner kills it, so that no server of a test outlives it."""
    ctypes.CDLL(None).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def stop_process(process, sig=signal.SIGTERM, timeout=10):
    if process.poll() is None:
        process.send_signal(sig)
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Desktop:
    """A session bus, an X server and a window manager of their own; `env` reaches all three."""

    def __init__(self, folder):
        self.folder = folder
        self.processes = []
        self.tree_reader = None
        runtime = os.path.join(folder, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.env.pop("DISPLAY", None)
        try:
            self._start_bus()
            self._start_keyring()
            self._start_sound_server()
            self._start_display()
            self._start_window_manager()
        except Exception:
            self.stop()
            raise

    def _start(self, command, stdin=subprocess.DEVNULL, **options):
        process = subprocess.Popen(command, env=self.env, stdin=stdin, preexec_fn=end_with_test, **options)
        self.processes.append(process)
        return process

    def _start_bus(self):
        bus = self._start(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        with bus.stdout:
            self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()

    # Without an unlocked keyring, the secret store that the bus would start on demand asks for a password
    # that nobody types; a desktop session has one unlocked at login.
    def _start_keyring(self):
        if not shutil.which("gnome-keyring-daemon"):
            return
        # Its keyring files go into this desktop's folder: a keyring left by an earlier desktop of the same test
        # process would not open with this one's password.
        data = os.path.join(self.folder, "keyring")
        keyring = subprocess.Popen(["gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"],
                                   env=dict(self.env, XDG_DATA_HOME=data), stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, preexec_fn=end_with_test)
        self.processes.append(keyring)
        keyring.stdin.write(os.urandom(12).hex().encode())
        keyring.stdin.close()
        if not poll(lambda: self._bus_has("org.freedesktop.secrets"), 10):
            raise RuntimeError("the keyring did not start")

    # A desktop plays sound; without a sound server every audio output warns. Its sink plays into nothing.
    def _start_sound_server(self):
        if not shutil.which("pulseaudio"):
            return
        self._start(["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "-n",
                     "--load=module-native-protocol-unix", "--load=module-null-sink", "--log-target=stderr"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "pulse", "native")
        if not poll(lambda: os.path.exists(socket), 10):
            raise RuntimeError("the sound server did not start")

    def _bus_has(self, name):
        reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                               env=self.env, capture_output=True, text=True)
        return "boolean true" in reply.stdout

    def _start_display(self):
        read_end, write_end = os.pipe()
        # No key repeat (-r): on a loaded machine xdotool's key release can come later than the repeat delay,
        # and a typed letter arrived several times ("desktopppp-test-secret").
        self._start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % SCREEN, "-nolisten", "tcp",
                     "-noreset", "-r"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as reader:
            number = reader.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number

    def _start_window_manager(self):
        ready = os.path.join(self.folder, "window-manager-ready")
        self._start(["openbox", "--sm-disable", "--startup", "touch " + ready], stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
        if not poll(lambda: os.path.exists(ready), 15):
            raise RuntimeError("the window manager did not start")

    def accessible_tree(self, pid, timeout=180):
        """The shown windows of the process, each a tree of elements (see accessible_tree.py), read by one reader
        that runs as long as the desktop. Each value read is a call that the application answers between two frames;
        with software rendering its frames are drawn on its main thread, so while something animates (a busy
        indicator) a read takes several times as long, on a loaded machine close to a minute."""
        if self.tree_reader is None or self.tree_reader.poll() is not None:
            with open(self._tree_reader_log(), "a") as errors:
                self.tree_reader = self._start([SYSTEM_PYTHON, os.path.join(HERE, "accessible_tree.py")],
                                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=errors,
                                               text=True)
        self.tree_reader.stdin.write("%d\n" % pid)
        self.tree_reader.stdin.flush()
        if not select.select([self.tree_reader.stdout], [], [], timeout)[0]:
            stop_process(self.tree_reader)
            raise RuntimeError("the accessibility tree was not read within %s s" % timeout)
        answer = self.tree_reader.stdout.readline()
        if not answer:
            with open(self._tree_reader_log(), errors="replace") as errors:
                raise RuntimeError("the accessibility tree reader ended:\n" + errors.read())
        answer = json.loads(answer)
        if "error" in answer:
            raise RuntimeError("the accessibility tree could not be read:\n" + answer["error"])
        return answer["windows"]

    def _tree_reader_log(self):
        return os.path.join(self.folder, "accessible-tree-errors.log")

    def secret_keys(self):
        """The keys of the values that applications keep in the keyring (their "user" attribute)."""
        listing = subprocess.run(["secret-tool", "search", "--all", "xdg:schema", "org.qt.keychain"], env=self.env,
                                 capture_output=True, text=True)
        return sorted(re.findall(r"^attribute\.user = (.*)$", listing.stdout + listing.stderr, re.MULTILINE))

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool"] + [str(argument) for argument in arguments], env=self.env, check=True,
                              capture_output=True, text=True).stdout

    def active_window(self):
        """The window (X id) that has the keyboard; None when none has."""
        try:
            return self.xdotool("getactivewindow").strip() or None
        except subprocess.CalledProcessError:
            return None

    def shown_windows(self, *criteria):
        """The shown windows (X ids) that xdotool's search finds by the criteria ("--pid", 42); none when none is."""
        try:
            return self.xdotool("search", "--onlyvisible", *criteria).split()
        except subprocess.CalledProcessError:
            return []

    def focus_other_window(self):
        """Shows a window of another program (xlogo) and gives it the focus, as a window that pops up or a switch
        to another window does; skips the test where xlogo (x11-apps) is missing."""
        if not shutil.which("xlogo"):
            raise unittest.SkipTest("xlogo (x11-apps) missing")
        self._start(["xlogo"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        windows = poll(lambda: self.shown_windows("--class", "xlogo"), 30, interval=0.3)
        if not windows:
            raise AssertionError("xlogo showed no window")
        self.xdotool("windowactivate", "--sync", windows[-1])

    def screenshot(self):
        """The pixels of the whole screen, in the screen coordinates that elements have."""
        return Screenshot(subprocess.run(["xwd", "-silent", "-root"], env=self.env, check=True,
                                         capture_output=True).stdout)

    def stop(self):
        for process in reversed(self.processes):
            stop_process(process)
        self.processes = []


class Screenshot:
    """An X window dump (XWD) of 24 or 32 bits per pixel: its size and its pixels' bytes, row by row."""

    def __init__(self, dump):
        fields = struct.unpack(">25I", dump[:100])
        header_size, self.width, self.height = fields[0], fields[4], fields[5]
        self.bytes_per_pixel, self.bytes_per_line, colours = fields[11] // 8, fields[12], fields[19]
        self.pixels = dump[header_size + 12 * colours:]

    def png(self):
        """The picture as PNG bytes (the dump's pixels are blue, green, red and a spare byte)."""
        rows = []
        for row in range(self.height):
            pixels = self.pixels[row * self.bytes_per_line:row * self.bytes_per_line + self.width * self.bytes_per_pixel]
            rgb = bytearray(self.width * 3)
            for channel, offset in enumerate((2, 1, 0)):
                rgb[channel::3] = pixels[offset::self.bytes_per_pixel]
            rows.append(b"\0" + bytes(rgb))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 6))
                + chunk(b"IEND", b""))

    def colour(self, x, y):
        """The red, green and blue of the pixel at x, y."""
        at = int(y) * self.bytes_per_line + int(x) * self.bytes_per_pixel
        blue, green, red = self.pixels[at:at + 3]
        return red, green, blue

    def region(self, x, y, width, height):
        """The bytes of a rectangle, clipped to the picture: equal regions show the same."""
        x, y = max(0, int(x)), max(0, int(y))
        right, bottom = min(self.width, int(x + width)), min(self.height, int(y + height))
        return b"".join(self.pixels[row * self.bytes_per_line + x * self.bytes_per_pixel:
                                    row * self.bytes_per_line + right * self.bytes_per_pixel]
                        for row in range(y, bottom))


def stored_settings(home):
    """What the application keeps in its local databases (Qt's offline storage) in the home: each key with its
    value as stored (JSON text)."""
    settings = {}
    pattern = os.path.join(home, "data", "*", "QML", "OfflineStorage", "Databases", "*.sqlite")
    for path in glob.glob(pattern):
        with sqlite3.connect("file:%s?mode=ro" % path, uri=True) as database:
            settings.update(database.execute("SELECT setting, value FROM settings"))
    return settings


def stored_keys(home):
    """The keys of what the application keeps in its local databases in the home."""
    return set(stored_settings(home))


def stored_value(home, key):
    """The value the application keeps under the key in its local databases in the home; None when none."""
    value = stored_settings(home).get(key)
    return None if value is None else json.loads(value)


class EmulatorProcess:
    """One of the emulators in tools/, on a free port, with the values it prints before "Ready" (its address
    among them); it ends with the test."""

    def __init__(self, script, *arguments, port=0):
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(SOURCE, "tools", script), "--port", str(port), *arguments],
            stdout=subprocess.PIPE, stdin=subprocess.DEVNULL, text=True, preexec_fn=end_with_test)
        self.values = {}
        for line in self.process.stdout:
            name, _, value = line.strip().partition(": ")
            self.values[name] = value
            if name == "Ready":
                break
        self.address = self.values["Address"]

    def stop(self):
        stop_process(self.process)
        self.process.stdout.close()


class JiraEmulator(EmulatorProcess):
    """The Jira emulator with its demo data, with the same password for every run of the test; on the port given (a
    server that is back with another password), else on a free one. Jira Server by default; in Jira Cloud mode
    (`mode="cloud"`) its demo user is an e-mail address and the password an API token, and with `https` it serves
    https with a certificate made for the run in `cert_dir`, trusted by its own calls here."""

    def __init__(self, password="desktop-test-secret", port=0, mode="server", https=False, cert_dir=None,
                 client_secret=None):
        options = ["--https", "--cert-dir", cert_dir] if https else []
        # Values joined to their options: a random secret may begin with "-".
        options += ["--client-secret=" + client_secret] if client_secret else []
        super().__init__(os.path.join("jira-emulator", "jira_emulator.py"), "--mode", mode, "--demo",
                         "--demo-password=" + password, *options, port=port)
        self.port = int(self.address.rsplit(":", 1)[1])
        self.user = self.values["Demo user"]
        self.password = self.values["Demo password"]
        self.certificate = self.values.get("Certificate")

    def _open(self, request):
        context = ssl.create_default_context(cafile=self.certificate) if self.certificate else None
        with urllib.request.urlopen(request, context=context) as reply:
            return reply.read()

    def control(self, method, name, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.address + "/_emulator/" + name, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        answer = self._open(request)
        return json.loads(answer) if answer else None

    def requests(self):
        """The request log: each request's method, path, query, headers, body and reply status."""
        return self.control("GET", "requests")

    def worklog_posts(self):
        """The requests that created a worklog, as the log has them."""
        return [entry for entry in self.requests()
                if entry["method"] == "POST" and re.fullmatch(r"/rest/api/2/issue/[^/]+/worklog", entry["path"])]

    def wait_until_quiet(self, quiet=1.5, timeout=60):
        """Waits until every request has its reply and none came for `quiet` seconds: the application's loads
        after a sign-in are done, so that a fault meets the call the test makes next."""
        last = None
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            log = self.requests()
            state = (len(log), all(entry["status"] is not None for entry in log))
            if state == last and state[1]:
                return
            last = state
            time.sleep(quiet)
        raise AssertionError("the application kept calling Jira")

    def fail_next(self, endpoint, **fault):
        """Makes the next call of the endpoint (a path pattern) fail: a status (`status=500`), or another
        fault of the emulator (`fault="malformed"`)."""
        self.control("POST", "faults", dict(fault, endpoint=endpoint, count=1))

    def rest(self, path, body=None):
        """A Jira REST call as the demo user: GET, or POST with a JSON body."""
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.address + path, data=data,
                                         headers={"Content-Type": "application/json"})
        credentials = base64.b64encode(("%s:%s" % (self.user, self.password)).encode()).decode()
        request.add_header("Authorization", "Basic " + credentials)
        return json.loads(self._open(request))

    def own_worklogs(self, days):
        """The demo user's worklogs updated in the last `days` days (the demo's were updated as they ended)."""
        since = int((time.time() - days * 86400) * 1000)
        updated = self.rest("/rest/api/2/worklog/updated?since=%d" % since)["values"]
        ids = [entry["worklogId"] for entry in updated]
        worklogs = self.rest("/rest/api/2/worklog/list", {"ids": ids}) if ids else []
        return [worklog for worklog in worklogs if worklog["author"]["name"] == self.user]


class Element(dict):
    """One element of the accessibility tree (see accessible_tree.py); its centre is where a click goes."""

    @property
    def centre(self):
        return self["x"] + self["width"] // 2, self["y"] + self["height"] // 2

    def elements(self):
        """This element and everything below it, depth first."""
        yield self
        for child in self["children"]:
            yield from Element(child).elements()

    def outline(self, depth=0):
        """The element and those below it, one indented line each."""
        line = "%s%r%s" % ("  " * depth, self, " text=%r" % self["text"] if self["text"] else "")
        return "\n".join([line] + [Element(child).outline(depth + 1) for child in self["children"]])

    def __repr__(self):
        return "<%s %r at %d,%d %dx%d>" % (self["role"], self["name"], self["x"], self["y"], self["width"],
                                           self["height"])


def matches(element, name=None, role=None, contains=None, test=None, description=None):
    return ((name is None or element["name"] == name)
            and (description is None or element["description"] == description)
            and (role is None or element["role"] == role)
            and (contains is None or contains in element["name"])
            and (test is None or test(element)))


def place(element):
    return element["x"], element["y"], element["width"], element["height"]


Thread = collections.namedtuple("Thread", "id name state channel nice cpu core_wait")


def waits_for_lowest_priority_thread(main, threads):
    """Whether the main thread sleeps on a lock while every other thread that runs (or waits for the disk) has the
    lowest priority, nice 19, and one does."""
    main_waits, lowest_runs, others_run = False, False, False
    for thread in threads:
        if thread.id == main:
            main_waits = thread.state == "S" and "futex" in thread.channel
        elif thread.state in ("R", "D"):
            lowest_runs, others_run = lowest_runs or thread.nice == 19, others_run or thread.nice != 19
    return main_waits and lowest_runs and not others_run


class Wexa:
    """One run of build/bin/wexa (or another program of the build: `binary`) on the desktop, in the given home;
    started from its own folder as tools/run.sh starts it, or from `cwd` (a run folder with its own
    qml/config.json), with the `environment` added and the `arguments` given. Run as root, its web view goes
    without its sandbox as tools/run.sh has it, unless `root_sandbox`. What it writes on standard error alone is
    `errors()`."""

    def __init__(self, desktop, home, binary=None, cwd=None, environment=None, root_sandbox=False, arguments=()):
        self.desktop = desktop
        binary = binary or os.environ["WEXA_BINARY"]
        self.log_path = os.path.join(home, "wexa-%d.log" % time.monotonic_ns())
        self.errors_path = self.log_path[:-len(".log")] + "-stderr.log"
        env = dict(desktop.env, HOME=os.path.join(home, "home"), XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
                   **(environment or {}))
        if os.geteuid() == 0 and not root_sandbox:
            # The web view's browser process refuses to run as root inside its sandbox.
            env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
        with open(self.log_path, "w") as log, open(self.errors_path, "w") as errors:
            self.process = subprocess.Popen([binary, *arguments], cwd=cwd or os.path.dirname(binary), env=env,
                                            stdout=log, stderr=errors, stdin=subprocess.DEVNULL,
                                            preexec_fn=end_with_test)
        self.window = None
        self._last_tree = []

    def output(self):
        """What the application printed: standard output, then standard error."""
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return log.read() + self.errors()

    def errors(self):
        with open(self.errors_path, encoding="utf-8", errors="replace") as errors:
            return errors.read()

    def running(self):
        return self.process.poll() is None

    # --- reading what is shown -------------------------------------------------------------------

    def tree(self):
        """The window's elements that are shown now (a list of windows, each an `Element`)."""
        self._last_tree = [Element(window) for window in self.desktop.accessible_tree(self.process.pid)]
        return self._last_tree

    def find_all(self, name=None, role=None, contains=None, test=None, description=None, within=None):
        """Every shown element that has the accessible name (or a name containing `contains`), the role
        ("push button", "label", "text", "page tab", ...), the description (a field's placeholder) and
        passes `test`."""
        roots = [within] if within is not None else self.tree()
        return [Element(element) for root in roots for element in Element(root).elements()
                if matches(element, name, role, contains, test, description)]

    def wait_for(self, name=None, role=None, contains=None, test=None, description=None, timeout=30, what=None,
                 within=None):
        """The first shown element that matches, once there is one; fails the test when none comes."""
        found = poll(lambda: self.find_all(name, role, contains, test, description, within), timeout, interval=0.3)
        if not found:
            self._fail("nothing shown like %s" % (what or {"name": name, "role": role, "contains": contains,
                                                           "description": description}))
        return found[0]

    def dialog(self, timeout=30):
        """The message box that the application shows over its window, once it is there."""
        return self.wait_for(test=lambda element: element["role"] in ("dialog", "alert")
                             and any(child["role"] == "push button" for child in Element(element).elements()),
                             timeout=timeout, what="a message box")

    def dialog_text(self, timeout=30):
        """The texts of the message box shown, one line each."""
        return "\n".join(element["name"] for element in self.dialog(timeout).elements()
                         if element["role"] == "label" and element["name"])

    def answer(self, button):
        """Clicks the button ("OK", "Cancel") of the message box shown and waits until it is gone."""
        dialog = self.dialog()
        self.click(self.wait_for(name=button, role="push button", within=dialog, what="the button " + button))
        self._wait_until_closed(dialog)

    def answer_by_key(self, key="Return"):
        """Closes the message box shown with a key (Return: its default button), once the window manager has given
        it the keyboard, and waits until it is gone."""
        dialog = self.dialog()

        def dialog_has_keys():
            active = self.desktop.active_window()
            return active != self.main_window() and active in self.desktop.shown_windows("--pid", self.process.pid)

        if not poll(dialog_has_keys, 30, interval=0.3):
            self._fail("the message box did not get the keyboard")
        self.key(key)
        self._wait_until_closed(dialog)

    def _wait_until_closed(self, dialog):
        self.wait_until_gone(test=lambda element: element["role"] in ("dialog", "alert")
                             and element["name"] == dialog["name"])

    def field_beside(self, label):
        """The text field on the line of the label ("Time Spent:")."""
        shown = self.wait_for(name=label, role="label")
        row = shown.centre[1]
        return self.wait_for(role="text", test=lambda element: element["y"] <= row <= element["y"] + element["height"]
                             and element["x"] > shown["x"], what="the field beside " + label)

    def wait_until_gone(self, name=None, role=None, contains=None, test=None, timeout=30):
        if poll(lambda: not self.find_all(name, role, contains, test), timeout, interval=0.3):
            return
        self._fail("still shown: %s" % {"name": name, "role": role, "contains": contains})

    def texts(self):
        """The names of every shown element, in tree order: what a reader of the screen gets."""
        return [element["name"] for window in self.tree() for element in window.elements() if element["name"]]

    def _fail(self, message):
        tree = "\n".join(window.outline() for window in self._last_tree)[:20000]
        raise AssertionError("%s\nlast tree:\n%s\napplication output:\n%s" % (message, tree, self.output()[-5000:]))

    # --- input as a user makes it ------------------------------------------------------------------

    def main_window(self):
        """The application's top-level window (X id), once it is mapped."""
        if self.window is None:
            windows = poll(lambda: self.desktop.shown_windows("--pid", self.process.pid), 60, interval=0.3)
            if not windows:
                raise AssertionError("the application showed no window:\n" + self.output())
            self.window = windows[-1]
        return self.window

    def activate(self):
        self.desktop.xdotool("windowactivate", "--sync", self.main_window())

    def move_to(self, element):
        x, y = element.centre
        self.desktop.xdotool("mousemove", "--sync", x, y)

    def resize(self, width, height):
        """Resizes the window as a user drags its border, and waits until the window has the size."""
        self.desktop.xdotool("windowsize", "--sync", self.main_window(), width, height)
        self.wait_for(role="frame", test=lambda element: (element["width"], element["height"]) == (width, height),
                      what="the window at %dx%d" % (width, height))

    def settled(self, element, reads=2, interval=0.1, timeout=10):
        """The element where it stands now: read again (the shown element of its name and role nearest to where it
        was) until `reads` reads in a row agree. An element found while its page slid in is elsewhere a moment
        later; a list still gliding on a loaded machine can miss a frame or two and look still for a moment."""
        if not element["name"]:
            return element
        last = element
        agreeing = 1
        deadline = time.monotonic() + timeout
        while True:
            same = self.find_all(name=last["name"], role=last["role"])
            if not same:
                return last
            now = min(same, key=lambda other: abs(other["x"] - last["x"]) + abs(other["y"] - last["y"]))
            agreeing = agreeing + 1 if place(now) == place(last) else 1
            if agreeing >= reads or time.monotonic() > deadline:
                return now
            last = now
            time.sleep(interval)

    def click(self, element, button=1):
        """Moves the pointer onto the element's centre, once it stands still, and clicks there."""
        self._click_point(*self.settled(element).centre, button)

    def click_text_start(self, element):
        """Clicks a label where its text begins, once it stands still, half its height in from its left end: a
        worklog row's title there, clear of the row's hover toolbar, which lies over the middle of the row and may
        reach the title's centre."""
        element = self.settled(element)
        self._click_point(element["x"] + element["height"] // 2, element.centre[1])

    def _click_point(self, x, y, button=1):
        self.desktop.xdotool("mousemove", "--sync", x, y)
        time.sleep(0.1)
        self.desktop.xdotool("click", button)

    def type_text(self, text):
        keymap.bind_letters(self.desktop.env["DISPLAY"], text)
        self.desktop.xdotool("type", "--delay", 30, text)

    def key(self, *keys):
        """Presses key combinations in xdotool's names ("Return", "Escape", "ctrl+a")."""
        self.desktop.xdotool("key", "--delay", 50, *keys)

    def retype(self, field, text):
        """Clicks into the field, selects all its text and types the new one."""
        self.click(field)
        self.key("ctrl+a")
        self.type_text(text)

    # --- flows ---------------------------------------------------------------------------------------

    def sign_in(self, jira, user=None, password=None):
        """Signs in on the "Jira Server" tab of the sign-in page with the emulator's demo user (or the `user` with
        its `password`); a sign-in over http is confirmed where the application asks."""
        self.activate()
        self.click(self.wait_for(name="Jira Server", role="page tab"))
        self.retype(self.wait_for(description="Jira Server URL", role="text"), jira.address)
        self.retype(self.wait_for(description="Username", role="text"), user or jira.user)
        self.retype(self.wait_for(description="Password / Token", role="password text"), password or jira.password)
        self.click(self.wait_for(name="Sign In", role="push button"))
        if jira.address.startswith("http://"):
            self.answer("Sign In Anyway")

    def pull_to_refresh(self, start=None):
        """Drags the worklog list down from its first workday heading (or from the element `start` of an empty
        list), as a pull to refresh on a touch screen."""
        heading = start or self.wait_for(role="label", test=lambda element: WORKDAY_HEADING.match(element["name"]),
                                         what="a workday heading")
        x, y = heading.centre
        self.desktop.xdotool("mousemove", "--sync", x, y + 40, "mousedown", 1)
        for step in range(1, 13):
            self.desktop.xdotool("mousemove", "--sync", x, y + 40 + step * 30)
        self.desktop.xdotool("mouseup", 1)

    def open_entry(self, title):
        """Clicks the navigation drawer's entry ("Worklogs", "Search", "Filters", "Favorites", "More")."""
        self.click(self.wait_for(name=title, role="page tab", what="the drawer's entry " + title))

    def search(self, text):
        """Types the text into the search page's field."""
        self.open_entry("Search")
        self.retype(self.wait_for(description="Search issue", role="text"), text)

    def open_issue(self, text, summary):
        """Searches for the text and opens the issue with that summary from the results."""
        self.search(text)
        self.click(self.wait_for(name=summary, role="label", what="the search result " + summary))
        self.wait_for(name="Start Timer", what="the issue's page")

    def start_timer(self, text, summary):
        """Starts a timer on the issue found by the text; the worklog page shows it."""
        self.open_issue(text, summary)
        self.click(self.wait_for(name="Start Timer", role="push button"))
        self.wait_for(name="Today", role="label", what="the worklog page")

    def close_hints(self, timeout=10):
        """Waits for a first-use hint and closes it and those that follow with their "Got it"."""
        while poll(lambda: self.find_all(name="Got it"), timeout, interval=0.3):
            self.click(self.find_all(name="Got it")[0])
            self.wait_until_gone(name="Got it")
            timeout = 2

    def close(self):
        """Closes the window through the window manager (Alt+F4) as a user does, and waits until it is gone. A
        window still shown after 10 s gets the keys once more, which stderr tells: on a loaded machine the window
        manager has been seen to miss them."""
        for _ in range(2):
            self.activate()
            self.key("alt+F4")
            if poll(lambda: not self.running() or not self.window_shown(), 10):
                return
            print("the window was still shown 10 s after Alt+F4; pressed again", file=sys.stderr)
        self._fail("the window was still shown after Alt+F4 twice")

    def quit(self):
        """Closes the window and answers the status the process ended with: a program ends within 5 s of its
        window closing, also while a request of its is outstanding or its server is gone."""
        self.close()
        return self.exit_status(timeout=QUIT_SECONDS)

    def window_shown(self):
        return self.window in self.desktop.shown_windows("--pid", self.process.pid)

    def exit_status(self, timeout=60):
        """The status with which the process ends by itself; fails the test when it still runs after `timeout`
        seconds, with the application's output and the stacks of its threads. Not counted (up to 30 s in all):
        the time in which the exit was held by the machine, not the program: in which one of its threads waited
        for a core (on cores busy with other work an exit that needs a tenth of a second of processor time has
        taken seconds), or its main thread only waited for threads of the lowest CPU priority (the graphics
        driver writes its shader cache from such threads, at nice 19, and the exit waits for them)."""
        started = time.monotonic()
        first = last = {thread.id: thread for thread in self.threads()}
        not_counted = 0.0

        def how_long():
            main = self.process.pid
            main_on_core = last[main].cpu - first[main].cpu if main in first and main in last else 0.0
            return ("%.1f s after the wait began, of which %.1f s not counted; its main thread used %.2f s of a core"
                    % (time.monotonic() - started, not_counted, main_on_core))

        while True:
            step_started = time.monotonic()
            try:
                status = self.process.wait(timeout=0.2)
                if time.monotonic() - started > timeout:
                    print("the program ended " + how_long(), file=sys.stderr)
                return status
            except subprocess.TimeoutExpired:
                pass
            now = {thread.id: thread for thread in self.threads()}
            step = time.monotonic() - step_started
            held = step if waits_for_lowest_priority_thread(self.process.pid, now.values()) else max(
                [now[thread].core_wait - last[thread].core_wait for thread in now.keys() & last.keys()],
                default=0.0)
            last = {**last, **now}
            not_counted = min(not_counted + min(held, step), 30.0)
            if time.monotonic() >= started + timeout + not_counted:
                break
        if self.exit_under_way():
            # The program has ended: its main thread is gone and the kernel ends the others, which on busy
            # cores can wait seconds for their turn (a driver's lowest-priority thread among them).
            print("the program ended within %s s; the kernel took longer to end its threads:\n%s"
                  % (timeout, self.thread_states()), file=sys.stderr)
            if poll(lambda: self.process.poll() is not None, 30):
                return self.process.returncode
        threads = self.thread_states()
        waited = how_long()
        since = time.monotonic()
        ended = poll(lambda: self.process.poll() is not None, 30)
        raise AssertionError("the application did not end within %s s (%s; %s):\n%s\nIts threads then:\n%s%s"
                             % (timeout, waited, "it ended %.1f s later" % (time.monotonic() - since) if ended
                                else "still running 30 s later", self.output(), threads,
                                "" if ended else "\nIts stacks:\n" + self.stacks()))

    def exit_under_way(self):
        """Whether the process's main thread has ended: the whole process then ends, without running any more of
        the program's code."""
        try:
            with open("/proc/%d/stat" % self.process.pid) as stat:
                return stat.read().rsplit(")", 1)[1].split()[0] in ("Z", "X")
        except OSError:
            return False

    def threads(self):
        """The process's threads as read from /proc: id, name, state, kernel wait channel, nice value, CPU
        seconds and the seconds it has waited for a core (the kernel's schedstat; 0 where it keeps none)."""
        tick = os.sysconf("SC_CLK_TCK")
        for task in sorted(glob.glob("/proc/%d/task/*" % self.process.pid)):
            try:
                with open(os.path.join(task, "stat")) as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
                with open(os.path.join(task, "comm")) as comm:
                    name = comm.read().strip()
                with open(os.path.join(task, "wchan")) as wchan:
                    channel = wchan.read().strip()
            except OSError:
                continue
            try:
                with open(os.path.join(task, "schedstat")) as schedstat:
                    core_wait = int(schedstat.read().split()[1]) / 1e9
            except (OSError, ValueError, IndexError):
                core_wait = 0.0
            yield Thread(int(os.path.basename(task)), name, fields[0], channel or "-", int(fields[16]),
                         (int(fields[11]) + int(fields[12])) / tick, core_wait)

    def thread_states(self):
        """Each thread's name, state, kernel wait channel, nice value and CPU seconds, read at once: a process that
        is late to end shows whether it computes or waits, and on what."""
        return "\n".join("%s %s: state %s, waits in %s, nice %d, %.2f s CPU" % thread[:6]
                         for thread in self.threads()) or "(the process has no threads left)"

    def stacks(self):
        try:
            return subprocess.run(["gdb", "-p", str(self.process.pid), "-batch", "-ex", "thread apply all bt"],
                                  capture_output=True, text=True, timeout=120).stdout
        except (OSError, subprocess.TimeoutExpired) as error:
            return "(no stacks: %s)" % error

    def stop(self):
        stop_process(self.process, signal.SIGKILL)


class DesktopTestCase(unittest.TestCase):
    """A fresh desktop, Jira emulator and application home for each test; the application started with
    `start_wexa()` (again in the same home for a restart) is stopped after the test. Tests of a program that
    needs no Jira (a game) set `jira_emulator = False` and start it with `start_wexa(binary)`."""

    jira_emulator = True

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="desktop-", dir=os.environ.get("DAXUM_TEST_SCRATCH"))
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        self.desktop = Desktop(self.folder)
        self.addCleanup(self.desktop.stop)
        if self.jira_emulator:
            self.jira = JiraEmulator()
            self.addCleanup(self.jira.stop)
        self.home = os.path.join(self.folder, "app")
        for name in ("home", "config", "data", "cache"):
            os.makedirs(os.path.join(self.home, name))

    def tearDown(self):
        # Before the cleanups stop the programs: the screen as the failure left it.
        result = self._outcome.result
        failed = any(test is self for test, _ in result.failures + result.errors)
        if failed and os.environ.get("DAXUM_TEST_ARTIFACT_DIR"):
            self.keep_screenshot(os.path.join(os.environ["DAXUM_TEST_ARTIFACT_DIR"], self.id() + ".png"))

    def keep_screenshot(self, path):
        try:
            picture = self.desktop.screenshot()
        except (OSError, subprocess.CalledProcessError) as error:
            print("no screenshot: %s" % error, file=sys.stderr)
            return
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as file:
            file.write(picture.png())
        print("screenshot: %s" % path, file=sys.stderr)

    def start_wexa(self, binary=None, **options):
        """Starts the program (see `Wexa` for the options) in the test's home."""
        wexa = Wexa(self.desktop, self.home, binary, **options)
        self.addCleanup(wexa.stop)
        return wexa

    def start_cloud_wexa(self, consent=None, **options):
        """A Jira Cloud emulator over https and the program started in a run folder whose qml/config.json points
        the application at it (as `tools/run.sh --cloud` does); the emulator's certificate is trusted as a real
        site's would be: by the application (WEXA_EXTRA_CA_CERTIFICATES) and by the web view's certificate store in
        the home (certutil). With `consent` ({"decision": "accept"}) the consent page decides by itself; without,
        it waits for the user. The `options` go to `start_wexa`. Answers the program and the emulator; skips the
        test without certutil."""
        if not shutil.which("certutil"):
            self.skipTest("certutil (libnss3-tools) missing")
        client_secret = secrets.token_urlsafe(48)
        cloud = JiraEmulator(mode="cloud", https=True, cert_dir=self.folder, client_secret=client_secret)
        self.addCleanup(cloud.stop)
        if consent:
            cloud.control("POST", "consent", consent)
        store = os.path.join(self.home, "home", ".pki", "nssdb")
        os.makedirs(store)
        subprocess.run(["certutil", "-N", "-d", "sql:" + store, "--empty-password"], check=True)
        subprocess.run(["certutil", "-A", "-d", "sql:" + store, "-n", "Jira emulator", "-t", "C,,", "-i",
                        cloud.certificate], check=True)
        run = os.path.join(self.folder, "run")
        subprocess.run([sys.executable, os.path.join(SOURCE, "tools", "jira-emulator", "cloud_config.py"),
                        os.path.join(SOURCE, "app", "qml", "config.json"), cloud.address,
                        cloud.values["OAuth client id"], client_secret, os.path.join(run, "qml", "config.json")],
                       check=True)
        wexa = self.start_wexa(cwd=run, environment={"WEXA_EXTRA_CA_CERTIFICATES": cloud.certificate}, **options)
        return wexa, cloud

    def signed_in_cloud_wexa(self):
        """The application signed in on the Jira Cloud tab (`start_cloud_wexa`) by the emulator's demo user, who has
        consented before, so that the authorization page signs in by itself; its worklog list loaded and Jira's
        replies all in. Answers the program and the emulator."""
        wexa, cloud = self.start_cloud_wexa(consent={"decision": "accept"})
        wexa.activate()
        wexa.wait_for(name="Today", role="label", timeout=90, what="the worklog page after the Jira Cloud sign-in")
        wexa.wait_for(role="label", test=lambda element: WORKDAY_HEADING.match(element["name"]),
                      what="a workday heading")
        cloud.wait_until_quiet()
        return wexa, cloud

    def newest_worklog_row(self, wexa):
        """The demo user's newest worklog of the last two weeks, as Jira has it, and the title of its row in the
        list."""
        newest = max(self.jira.own_worklogs(days=14), key=lambda worklog: worklog["started"])
        found = self.jira.rest("/rest/api/2/search", {"jql": "id = %s" % newest["issueId"], "fields": ["summary"]})
        summary = found["issues"][0]["fields"]["summary"]
        return newest, wexa.wait_for(name=summary, role="label", what="the newest worklog's row")

    def signed_in_wexa(self):
        """The application signed in through the Jira Server form, its worklog list loaded."""
        wexa = self.start_wexa()
        wexa.sign_in(self.jira)
        wexa.wait_for(name="Today", role="label", timeout=60, what="the worklog page's header")
        return wexa
