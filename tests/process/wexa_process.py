"""Starts the wexa binary in the test's own home (tests/run-isolated.sh) and finds its local files."""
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
import urllib.request

IDENTIFIER = "net.daxum.wexa"
SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def offline_databases():
    """The folder of the application's local databases (Qt's offline storage)."""
    return os.path.join(os.environ["XDG_DATA_HOME"], "Wexa", "QML", "OfflineStorage", "Databases")


def database_file(database_name=""):
    """The file of a `Storage` database, created with its description as the application's would be."""
    name = IDENTIFIER + "-" + database_name
    base = os.path.join(offline_databases(), hashlib.md5(name.encode()).hexdigest())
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


def stored_value(key):
    """A value of the application's cache (its `Storage` database), None when absent."""
    path = database_file()
    if not os.path.exists(path):
        return None
    with sqlite3.connect("file:%s?mode=ro" % path, uri=True) as database:
        row = database.execute("SELECT value FROM settings WHERE setting=?", (key,)).fetchone()
    return json.loads(row[0]) if row else None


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

    def control(self, method, name):
        request = urllib.request.Request(self.values["Address"] + "/_emulator/" + name, method=method)
        with urllib.request.urlopen(request, context=self._tls()) as reply:
            body = reply.read()
        return json.loads(body) if body else None

    def _tls(self):
        if "Certificate" not in self.values:
            return None
        return ssl.create_default_context(cafile=self.values["Certificate"])

    def paths(self):
        return [entry["path"] for entry in self.control("GET", "requests")]

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def share_storage_with_the_test_runner():
    """The test runner's storage is the application's: the same folder (the application's configuration, found as
    qml/config.json under app/, names it)."""
    data = os.environ["XDG_DATA_HOME"]
    os.makedirs(os.path.join(data, "Wexa"), exist_ok=True)
    os.symlink(os.path.join(data, "Wexa"), os.path.join(data, "daxum-quicktest"))


def start_timer_and_kill(testcase, jira):
    """The application's real window, in the test runner, signs in to the emulated Jira Server, starts a timer and is
    killed; returns the timer ({id, started, issueId})."""
    env = application_environment(WEXA_JIRA=jira.values["Address"], WEXA_USER=jira.values["Demo user"],
                                  WEXA_PASSWORD=jira.values["Demo password"])
    first = subprocess.Popen([os.environ["QUICKTEST_BINARY"], "-input",
                              os.path.join(SOURCE, "tests", "process", "RunningTimer.qml")],
                             cwd=os.path.join(SOURCE, "app"), env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True)
    output = []
    for line in first.stdout:
        output.append(line)
        match = re.search(r"TIMER RUNNING (\{.*\})", line)
        if match:
            first.send_signal(signal.SIGKILL)
            first.wait(timeout=10)
            return json.loads(match.group(1))
    first.wait(timeout=10)
    testcase.fail("the first start reported no running timer:\n" + "".join(output))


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

    def stop(self, sig=signal.SIGTERM):
        """Sends the signal and returns the exit status (negative: the signal that ended it)."""
        if self.running():
            self.process.send_signal(sig)
        try:
            return self.process.wait(timeout=20)
        finally:
            self.log.close()
            os.unlink(self.log.name)
