"""Starts the wexa binary in the test's own home (tests/run-isolated.sh) and finds its local files."""
import hashlib
import os
import signal
import subprocess
import tempfile
import time

IDENTIFIER = "net.daxum.wexa"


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


class Wexa:
    """One run of the binary; its output goes to a file that `output()` reads."""

    def __init__(self):
        self.log = tempfile.NamedTemporaryFile(prefix="wexa-", suffix=".log", delete=False)
        self.process = subprocess.Popen([os.environ["WEXA_BINARY"]], stdout=self.log, stderr=subprocess.STDOUT,
                                        env=application_environment())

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
