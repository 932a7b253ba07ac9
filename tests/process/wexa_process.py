"""Starts the wexa binary, a first run in the Qt Quick test runner and the Jira emulator in the test's own home
(tests/run-isolated.sh), and finds the application's local files."""
import base64
import hashlib
import json
import os
import re
import signal
import sqlite3
import ssl
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request

IDENTIFIER = "net.daxum.wexa"
SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def offline_databases(data_home=None):
    """The folder of the application's local databases (Qt's offline storage), in the test's data folder or the
    given one."""
    return os.path.join(data_home or os.environ["XDG_DATA_HOME"], "Wexa", "QML", "OfflineStorage", "Databases")


def database_path(database_name=""):
    """The file of a `Storage` database, without its extension."""
    name = IDENTIFIER + "-" + database_name
    return os.path.join(offline_databases(), hashlib.md5(name.encode()).hexdigest())


def database_file(database_name=""):
    """The file of a `Storage` database, created with its description as the application's would be (not while the
    application may open it: it reads the description)."""
    name = IDENTIFIER + "-" + database_name
    base = database_path(database_name)
    os.makedirs(offline_databases(), exist_ok=True)
    with open(base + ".ini", "w") as description:
        description.write("[General]\nDescription=StorageDatabase\nDriver=QSQLITE\nEstimatedSize=100000\n"
                          "Name=%s\nVersion=1.0\n" % name)
    return base + ".sqlite"


def application_environment(**values):
    """The environment of a run of the application, with the given variables added."""
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"),
               QT_LOGGING_RULES="qml.debug=true", **values)
    if os.geteuid() == 0:
        # The web view's browser process refuses to run as root inside its sandbox.
        env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
    return env


class Wexa:
    """One run of the binary; its output goes to a file that `output()` reads."""

    def __init__(self, cwd=None, **environment):
        self.log = tempfile.NamedTemporaryFile(prefix="wexa-", suffix=".log", delete=False)
        self.process = subprocess.Popen([os.environ["WEXA_BINARY"]], stdout=self.log, stderr=subprocess.STDOUT,
                                        cwd=cwd, env=application_environment(**environment))

    def output(self):
        with open(self.log.name, encoding="utf-8", errors="replace") as log:
            return log.read()

    def wait_for_output(self, text, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if text in self.output():
                return True
            if self.process.poll() is not None:
                return text in self.output()
            time.sleep(0.1)
        return False

    def running(self):
        return self.process.poll() is None

    def exit_status(self, timeout=60):
        """The status with which the run ends by itself; fails the test when it still runs after `timeout`
        seconds."""
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("the run did not end:\n" + self.output())

    def stop(self, sig=signal.SIGTERM):
        """Sends the signal and returns the exit status (negative: the signal that ended it)."""
        if self.running():
            self.process.send_signal(sig)
        try:
            return self.process.wait(timeout=20)
        finally:
            self.log.close()
            os.unlink(self.log.name)


def stored_value(key):
    """A value of the application's cache (its `Storage` database), None when absent."""
    path = database_path() + ".sqlite"
    if not os.path.exists(path):
        return None
    with sqlite3.connect("file:%s?mode=ro" % path, uri=True) as database:
        row = database.execute("SELECT value FROM settings WHERE setting=?", (key,)).fetchone()
    return json.loads(row[0]) if row else None


def stored_timers():
    """The running timers in the application's store."""
    return stored_value("unsavedWorklogs") or {}


class JiraEmulator:
    """The Jira emulator with its demo data; `values` holds the lines it printed (address, demo user, ...)."""

    def __init__(self, mode="server", password="process-test-secret", port=0, https=False, cert_dir=None):
        arguments = [sys.executable, os.path.join(SOURCE, "tools", "jira-emulator", "jira_emulator.py"),
                     "--port", str(port), "--mode", mode, "--demo", "--demo-password", password]
        if https:
            arguments.append("--https")
        if cert_dir:
            arguments += ["--cert-dir", cert_dir]
        self.process = subprocess.Popen(arguments, stdout=subprocess.PIPE, text=True)
        self.values = {}
        for line in self.process.stdout:
            name, _, value = line.strip().partition(": ")
            self.values[name] = value
            if name == "Ready":
                break

    @property
    def port(self):
        return int(self.values["Address"].rsplit(":", 1)[1])

    def control(self, method, name, body=None):
        return self.call(method, "/_emulator/" + name, body, signed=False)

    def call(self, method, path, body=None, signed=True):
        """A request to the emulator, as the demo user when signed; the parsed JSON reply."""
        headers = {"Content-Type": "application/json"}
        if signed:
            secret = "%s:%s" % (self.values["Demo user"], self.values["Demo password"])
            headers["Authorization"] = "Basic " + base64.b64encode(secret.encode()).decode()
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.values["Address"] + path, data=data, headers=headers, method=method)
        with urllib.request.urlopen(request, context=self._tls()) as reply:
            text = reply.read()
        return json.loads(text) if text else None

    def _tls(self):
        if "Certificate" not in self.values:
            return None
        return ssl.create_default_context(cafile=self.values["Certificate"])

    def paths(self):
        return [entry["path"] for entry in self.control("GET", "requests")]

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def folder_in_test_stage():
    """A new folder with qml/config.json: the application's configuration in the test stage, whose debug lines are
    printed; the shipped publish stage drops them. The application started in the folder reads this configuration
    instead of the one built in."""
    folder = tempfile.mkdtemp(prefix="wexa-test-stage-", dir=os.environ.get("DAXUM_TEST_SCRATCH") or None)
    with open(os.path.join(SOURCE, "app", "qml", "config.json")) as shipped:
        config = dict(json.load(shipped), stage="test")
    os.makedirs(os.path.join(folder, "qml"))
    with open(os.path.join(folder, "qml", "config.json"), "w") as written:
        json.dump(config, written)
    return folder


def share_storage_with_test_runner():
    """The Qt Quick test runner's storage is the application's: the same folder (the application's configuration,
    found as qml/config.json under app/, names it)."""
    data = os.environ["XDG_DATA_HOME"]
    os.makedirs(os.path.join(data, "Wexa"), exist_ok=True)
    os.symlink(os.path.join(data, "Wexa"), os.path.join(data, "daxum-quicktest"))


def first_run(document, jira, preexec_fn=None):
    """The Qt Quick test runner with one of the documents here, signed in to the emulator; its output is a pipe of
    lines."""
    env = application_environment(WEXA_JIRA=jira.values["Address"], WEXA_USER=jira.values["Demo user"],
                                  WEXA_PASSWORD=jira.values["Demo password"])
    return subprocess.Popen([os.environ["QUICKTEST_BINARY"], "-input", os.path.join(SOURCE, "tests", "process",
                                                                                    document)],
                            cwd=os.path.join(SOURCE, "app"), env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True, preexec_fn=preexec_fn)


def read_report(process, word, output):
    """The JSON value of the next line of the run that reports `word`, or None when the run ended first; every line
    read is added to `output`."""
    for line in process.stdout:
        output.append(line)
        match = re.search(re.escape(word) + r" (.*)$", line)
        if match:
            return json.loads(match.group(1))
    return None


def start_timer_and_kill(testcase, jira):
    """The application's real window, in the test runner, signs in to the emulated Jira Server, starts a timer and is
    killed; returns the timer ({id, started, issueId})."""
    first = first_run("RunningTimer.qml", jira)
    output = []
    timer = read_report(first, "TIMER RUNNING", output)
    first.send_signal(signal.SIGKILL)
    first.wait(timeout=10)
    if timer is None:
        testcase.fail("the first start reported no running timer:\n" + "".join(output))
    return timer


class FirstRunCase(unittest.TestCase):
    """A test with the Jira emulator whose first run is in the Qt Quick test runner, on the application's storage."""

    def setUp(self):
        self.jira = JiraEmulator()
        self.addCleanup(self.jira.stop)
        share_storage_with_test_runner()
