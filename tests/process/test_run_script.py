"""tools/run.sh builds only what it runs: the application, not the tests, benchmarks and fuzzers. Run here with a
stand-in for cmake that records how it is called and a stand-in application in a build folder of the test's own; the
emulator starts and stops as in a real run."""
import os
import shutil
import stat
import subprocess
import tempfile
import unittest

from wexa_process import SOURCE

RECORDING_CMAKE = """#!/bin/sh
echo "$*" >> "$CMAKE_CALLS"
"""
STAND_IN_APPLICATION = """#!/bin/sh
pwd > "$WEXA_STARTED_IN"
"""


def executable(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        file.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


class RunScriptTest(unittest.TestCase):
    def test_builds_only_the_application_it_starts(self):
        folder = tempfile.mkdtemp(prefix="run-script-", dir=os.environ.get("DAXUM_TEST_SCRATCH") or None)
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        build = os.path.join(folder, "build")
        executable(os.path.join(folder, "tools", "cmake"), RECORDING_CMAKE)
        executable(os.path.join(build, "bin", "wexa"), STAND_IN_APPLICATION)
        calls, started_in = os.path.join(folder, "cmake-calls"), os.path.join(folder, "started-in")
        env = dict(os.environ, PATH=os.path.join(folder, "tools") + os.pathsep + os.environ["PATH"], BUILD_DIR=build,
                   JIRA_EMULATOR_PORT="0", CMAKE_CALLS=calls, WEXA_STARTED_IN=started_in)

        run = subprocess.run([os.path.join(SOURCE, "tools", "run.sh")], env=env, stdin=subprocess.DEVNULL,
                             capture_output=True, text=True, timeout=300)

        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        with open(started_in) as file:
            self.assertEqual(file.read().strip(), os.path.join(build, "bin"))
        with open(calls) as file:
            builds = [line.split() for line in file if line.startswith("--build")]
        self.assertEqual(len(builds), 1, builds)
        named = [builds[0][i + 1] for i, word in enumerate(builds[0]) if word == "--target"]
        self.assertEqual(named, ["wexa"], builds[0])


if __name__ == "__main__":
    unittest.main()
