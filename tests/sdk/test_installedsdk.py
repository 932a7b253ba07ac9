"""The installed SDK as a game developer gets it: installed into a prefix of its own,
it holds no path of the tree it was built in, and a game out of the tree builds
against it with find_package(Daxum 4.0) and starts; a game made by the README's
recipe shows video players, and run as root with the web engine's sandbox, where the
web engine cannot start, it goes on without them and says why."""
import functools
import http.server
import json
import os
import pathlib
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import unittest

SOURCE_DIR = pathlib.Path(os.environ["DAXUM_SOURCE_DIR"])
BUILD_DIR = pathlib.Path(os.environ["DAXUM_BUILD_DIR"])
CMAKE = os.environ.get("CMAKE_COMMAND", "cmake")
GAME = SOURCE_DIR / "examples" / "catch"
# A game whose main.cpp is the README's recipe and whose window holds video players.
VIDEO_GAME = SOURCE_DIR / "tests" / "sdk" / "videogame"
# The stand-in for the video site's player script: its player reports ready a moment
# after it is made.
FAKE_PLAYER_SCRIPT = SOURCE_DIR / "tests" / "xvfb" / "webplayer" / "fakeplayer.js"
WITH_XVFB = SOURCE_DIR / "tests" / "with-xvfb.sh"
# A line of the web engine's own log: "[pid:thread:time:ERROR:file.cc(126)] text".
CHROMIUM_LOG_LINE = re.compile(r"(INFO|WARNING|ERROR|FATAL):[^\s:]+\(\d+\)\]")
# The one warning of a program run as root whose web engine would refuse to start in its sandbox.
ROOT_WARNING = ("System: web content stays empty: run as root, the web engine refuses to start inside its sandbox "
                "and would end the program. Run the program as a normal user, or set QTWEBENGINE_DISABLE_SANDBOX=1 "
                "to run the web engine without its sandbox.")
# How long a program runs before it is taken for one that goes on.
RUNNING_SECONDS = 10
# What the program prints when its documents do not load.
LOAD_ERRORS = ("failed to load component", "is not a type", "is not installed", "could not be found",
               "ReferenceError", "TypeError")


def run(*command, **options):
    return subprocess.run(command, check=True, capture_output=True, text=True, **options)


def installed_library(prefix):
    """The link a game's build finds, libdaxum.so, in the prefix's library folder."""
    found = list(prefix.rglob("libdaxum.so"))
    assert len(found) == 1, found
    return found[0]


def elf(option, path):
    """What readelf tells with the option about the file."""
    return run("readelf", "-W", option, str(path)).stdout


def executables(folder):
    for path in sorted(folder.iterdir()):
        if path.is_file() and os.access(path, os.X_OK) and path.suffix == "":
            yield path


class ScriptHandler(http.server.BaseHTTPRequestHandler):
    """Answers every request with the stand-in player script."""

    def __init__(self, script, *arguments):
        self.script = script
        super().__init__(*arguments)

    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/javascript")
        self.send_header("Content-Length", str(len(self.script)))
        self.end_headers()
        self.wfile.write(self.script)

    def log_message(self, *arguments):
        pass


def end_group(process):
    """Ends the process started in a session of its own with everything it started."""
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()


def run_until_it_ends(command, environment, cwd, timeout):
    """Runs the command in a process group of its own and returns its exit code and
    output; a command still running after the timeout is ended with its group."""
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                               env=environment, cwd=cwd, start_new_session=True)
    try:
        output, _ = process.communicate(timeout=timeout)
        return process.returncode, output
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        output, _ = process.communicate()
        return None, output


class InstalledSdkTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = pathlib.Path(tempfile.mkdtemp())
        cls.prefix = cls.folder / "prefix"
        run(CMAKE, "--install", str(BUILD_DIR), "--prefix", str(cls.prefix))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder)

    def test_the_package_is_installed(self):
        for name in ("DaxumConfig.cmake", "DaxumConfigVersion.cmake", "DaxumTargets.cmake"):
            with self.subTest(name):
                self.assertEqual(len(list(self.prefix.rglob(name))), 1)
        self.assertTrue((self.prefix / "include" / "Daxum" / "runtime" / "daxumapplication.h").is_file())
        self.assertEqual(list(self.prefix.rglob("*store*registration*")), [])

    def test_the_library_carries_its_major_version(self):
        library = installed_library(self.prefix)
        self.assertEqual(os.readlink(library), "libdaxum.so.4")
        self.assertIn("Library soname: [libdaxum.so.4]", elf("-d", library.resolve()))

    def test_a_release_install_is_stripped(self):
        prefix = self.folder / "release"
        run(CMAKE, "--install", str(BUILD_DIR), "--prefix", str(prefix), "--config", "Release")
        library = installed_library(prefix)
        sections = elf("-S", library.resolve())
        for section in (".symtab", ".debug_info", ".debug_line"):
            with self.subTest(section):
                self.assertFalse(section in sections, "the library keeps its %s section" % section)
        # The symbols a game links against stay.
        self.assertIn("DaxumApplication", run("nm", "-D", "-C", str(library)).stdout)

    def test_installed_files_name_no_folder_of_the_build(self):
        trees = {str(SOURCE_DIR.resolve()).encode(), str(BUILD_DIR.resolve()).encode()}
        files = [path for path in self.prefix.rglob("*") if path.is_file()]
        self.assertTrue(files)
        for path in files:
            content = path.read_bytes()
            with self.subTest(str(path.relative_to(self.prefix))):
                self.assertEqual([tree for tree in trees if tree in content], [])

    def build_game(self, source, name):
        """Builds the game in `source` against the installed SDK; returns its program."""
        build = self.folder / name
        run(CMAKE, "-S", str(source), "-B", str(build), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
            "-DCMAKE_PREFIX_PATH=%s" % self.prefix, "-DCMAKE_FIND_PACKAGE_PREFER_CONFIG=ON")
        run(CMAKE, "--build", str(build))
        programs = list(executables(build))
        self.assertEqual(len(programs), 1, programs)
        return programs[0]

    def test_a_game_builds_against_it_out_of_the_tree_and_starts(self):
        program = self.build_game(GAME, "game")
        environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        # The game runs until it is closed: still running after a while, it started.
        try:
            result = subprocess.run([str(program)], capture_output=True, text=True, env=environment,
                                    cwd=str(program.parent), timeout=10)
            self.fail("the game ended by itself (%d): %s" % (result.returncode, result.stdout + result.stderr))
        except subprocess.TimeoutExpired as running:
            output = (running.stdout or b"").decode() + (running.stderr or b"").decode()
        for error in LOAD_ERRORS:
            self.assertNotIn(error, output)

    def video_game(self):
        """The video game built against the installed SDK, its player script served on 127.0.0.1, and the
        environment it runs in; built once for the tests that start it."""
        if shutil.which("xvfb-run") is None:
            self.skipTest("xvfb-run missing")
        cls = type(self)
        if not hasattr(cls, "video_program"):
            server = http.server.ThreadingHTTPServer(
                ("127.0.0.1", 0), functools.partial(ScriptHandler, FAKE_PLAYER_SCRIPT.read_bytes()))
            threading.Thread(target=server.serve_forever, daemon=True).start()
            cls.addClassCleanup(server.server_close)
            cls.addClassCleanup(server.shutdown)
            address = "http://127.0.0.1:%d" % server.server_address[1]
            source = self.folder / "videogame-source"
            shutil.copytree(VIDEO_GAME, source)
            (source / "qml" / "config.json").write_text(json.dumps({
                "title": "Video game", "identifier": "net.daxum.videogame", "stage": "publish",
                "youTubeWebOrigin": address + "/", "youTubeApiScriptUrl": address + "/iframe_api.js"}))
            cls.video_program = self.build_game(source, "videogame")
        # A runtime folder of its own: without one, Qt warns that it makes one.
        runtime = pathlib.Path(tempfile.mkdtemp(dir=self.folder))
        runtime.chmod(0o700)
        environment = dict(os.environ, XDG_RUNTIME_DIR=str(runtime))
        # The web engine's log at the SDK's level, not at one the caller's environment sets.
        environment.pop("QTWEBENGINE_CHROMIUM_FLAGS", None)
        environment.pop("QTWEBENGINE_DISABLE_SANDBOX", None)
        return cls.video_program, environment

    def test_a_game_made_by_the_recipe_shows_video_players(self):
        program, environment = self.video_game()
        # The web engine's sandbox cannot start as root (test containers).
        if os.geteuid() == 0:
            environment["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
        # The game ends by itself once its declared player and the one it creates later
        # have their site players ready.
        code, output = run_until_it_ends([str(WITH_XVFB), str(program)], environment, str(program.parent), 120)
        self.assertEqual(code, 0, output)
        for error in LOAD_ERRORS + ("Fatal", "initialized from a plugin", "must be called from",
                                    "Player is not ready"):
            self.assertNotIn(error, output)
        # A normal run prints no warnings: neither Qt's (the published stage's log
        # prints them as "Warning: ...") nor the web engine's own processes'.
        self.assertEqual([line for line in output.splitlines() if CHROMIUM_LOG_LINE.search(line)
                          or line.startswith(("Warning:", "Critical:"))], [], output)

    @unittest.skipUnless(os.geteuid() == 0, "the tests do not run as root: the web engine starts in its sandbox")
    def test_a_game_run_as_root_goes_on_without_its_video_players(self):
        program, environment = self.video_game()
        log_path = self.folder / "videogame-root.log"
        with open(log_path, "w") as log:
            process = subprocess.Popen([str(WITH_XVFB), str(program)], stdout=log, stderr=subprocess.STDOUT,
                                       env=environment, cwd=str(program.parent), start_new_session=True)
        self.addCleanup(end_group, process)
        started = time.monotonic()
        deadline = started + 60
        while ROOT_WARNING not in log_path.read_text() and process.poll() is None and time.monotonic() < deadline:
            time.sleep(0.2)
        # Still running once the time is over in which the web engine would have ended it.
        try:
            process.wait(timeout=max(RUNNING_SECONDS - (time.monotonic() - started), 0))
        except subprocess.TimeoutExpired:
            pass
        output = log_path.read_text()
        self.assertIsNone(process.poll(), output)
        warnings = [line for line in output.splitlines() if line.startswith(("Warning:", "Critical:"))]
        self.assertEqual(len(warnings), 1, output)
        self.assertTrue(warnings[0].startswith("Warning: " + ROOT_WARNING), output)


if __name__ == "__main__":
    unittest.main()
