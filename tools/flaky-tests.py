#!/usr/bin/env python3
"""Finds flaky tests: runs the suite (or part of it) several times on given cores beside a CPU load on the same
cores, and prints per test how often it failed and where each failing run's output and screenshots are kept.

    tools/flaky-tests.py --runs 5 --cpus 0,1                  # the whole suite, 5 times on cores 0 and 1
    tools/flaky-tests.py --runs 20 --cpus 0,1 -- -L desktop    # a label (anything after -- goes to ctest)

Each run's results go to <build>/flaky/<start time>/run-<n>/: ctest's JUnit report, one <test>.log per failed
test with its whole output, and the artefacts the run left in <build>/test-artifacts/ (the desktop tests'
screenshots), moved there so that the next run cannot overwrite them. The load is as many busy processes as
cores (--load sets another number), pinned to the same cores as the tests. The build must exist already.
Exits 1 when any test failed in any run.
"""
import argparse
import datetime
import os
import re
import shutil
import signal
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def cpu_list(text):
    """The cores of a taskset-style list ("0,1", "2-7", "0,4-5")."""
    cpus = set()
    for part in text.split(","):
        first, _, last = part.partition("-")
        cpus.update(range(int(first), int(last or first) + 1))
    if not cpus:
        raise argparse.ArgumentTypeError("no cores in %r" % text)
    return sorted(cpus)


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter, epilog=__doc__)
    parser.add_argument("--runs", type=int, default=5, help="how many times the tests run (5)")
    parser.add_argument("--cpus", type=cpu_list, default=cpu_list("0,1"),
                        help="the cores that the tests and the load run on, as taskset lists them (0,1)")
    parser.add_argument("--load", type=int, default=None,
                        help="busy processes beside the tests (as many as cores; 0 for none)")
    parser.add_argument("--jobs", type=int, default=None,
                        help="tests at once (two per core, as tools/test.sh runs them)")
    parser.add_argument("--timeout", type=int, default=300, help="ctest's limit per test without its own (300)")
    parser.add_argument("--build-dir", default=os.environ.get("BUILD_DIR", os.path.join(ROOT, "build")))
    parser.add_argument("ctest_arguments", nargs="*", help="after --: more arguments for ctest (-L desktop, -R x)")
    return parser.parse_args()


class Load:
    """Busy processes pinned to the cores, until stopped."""

    def __init__(self, count, cpus):
        self.processes = []
        for _ in range(count):
            process = subprocess.Popen([sys.executable, "-c", "while True: pass"], stdin=subprocess.DEVNULL,
                                       preexec_fn=lambda: os.sched_setaffinity(0, cpus))
            self.processes.append(process)

    def stop(self):
        for process in self.processes:
            process.kill()
        for process in self.processes:
            process.wait()


def file_name(test):
    """A test's name as a file name ("desktop/test_social" -> "desktop_test_social")."""
    return re.sub(r"[^A-Za-z0-9_.@-]", "_", test)


def failed_tests(report):
    """The failed tests of a ctest JUnit report, each with its output."""
    failed = {}
    for case in ElementTree.parse(report).getroot().iter("testcase"):
        if case.get("status") in ("fail", "failed") or case.find("failure") is not None:
            failure = case.find("failure")
            output = case.findtext("system-out") or ""
            if failure is not None and failure.get("message"):
                output = "ctest: %s\n%s" % (failure.get("message"), output)
            failed[case.get("name")] = output
    return failed


def keep_artifacts(artifacts, run_folder):
    """Moves what the tests left in the build's test-artifacts/ into the run's folder; returns the kept paths."""
    kept = []
    if not os.path.isdir(artifacts):
        return kept
    target = os.path.join(run_folder, "artifacts")
    for folder, _, files in os.walk(artifacts):
        for name in files:
            source = os.path.join(folder, name)
            destination = os.path.join(target, os.path.relpath(source, artifacts))
            os.makedirs(os.path.dirname(destination), exist_ok=True)
            shutil.move(source, destination)
            kept.append(destination)
    return kept


def artifacts_of(test, kept):
    """The kept artefacts that belong to a test: a desktop test's screenshots are named after its module
    ("test_social.SocialTest.test_x.png"), others after the test ("tst_X...")."""
    stem = test.rsplit("/", 1)[-1].split("@")[0]
    return [path for path in kept if os.path.basename(path).startswith(stem + ".")
            or os.path.basename(path).startswith(stem + "_") or os.path.basename(path) == stem]


def run_once(arguments, number, folder, ctest_command):
    run_folder = os.path.join(folder, "run-%02d" % number)
    os.makedirs(run_folder)
    report = os.path.join(run_folder, "results.xml")
    with open(os.path.join(run_folder, "ctest.log"), "w") as log:
        # In a session of its own, so that a stopped run takes its tests with it.
        finished = subprocess.Popen(ctest_command + ["--output-junit", report], stdout=log, stderr=subprocess.STDOUT,
                                    stdin=subprocess.DEVNULL, start_new_session=True,
                                    preexec_fn=lambda: os.sched_setaffinity(0, arguments.cpus))
        try:
            finished.wait()
        except BaseException:
            os.killpg(finished.pid, signal.SIGKILL)
            finished.wait()
            raise
    if not os.path.exists(report):
        sys.exit("run %d: ctest wrote no report (exit %d), see %s" % (number, finished.returncode,
                                                                       os.path.join(run_folder, "ctest.log")))
    kept = keep_artifacts(os.path.join(arguments.build_dir, "test-artifacts"), run_folder)
    failures = {}
    for test, output in failed_tests(report).items():
        log_path = os.path.join(run_folder, file_name(test) + ".log")
        with open(log_path, "w") as log:
            log.write(output)
        failures[test] = {"verdict": "Failed", "paths": [log_path] + artifacts_of(test, kept)}
    with open(os.path.join(run_folder, "ctest.log")) as log:
        lines = log.read().splitlines()
    # ctest's word for each failure ("Failed", "Timeout", "Exception: SegFault").
    for line in lines:
        verdict = re.search(r"Test +#\d+: (\S+) \.+\*+(.+?) +[\d.]+ sec", line)
        if verdict and verdict.group(1) in failures:
            failures[verdict.group(1)]["verdict"] = verdict.group(2).strip()
    summary = [line.strip() for line in lines if "tests passed" in line]
    return failures, summary[-1] if summary else "no summary (exit %d)" % finished.returncode


def stop_on_signal(number, frame):
    sys.exit("stopped by signal %d" % number)


def main():
    signal.signal(signal.SIGTERM, stop_on_signal)
    signal.signal(signal.SIGHUP, stop_on_signal)
    arguments = parse_arguments()
    arguments.build_dir = os.path.abspath(arguments.build_dir)
    if not os.path.exists(os.path.join(arguments.build_dir, "CTestTestfile.cmake")):
        sys.exit("no build in %s: build first (tools/build.sh)" % arguments.build_dir)
    cores = len(arguments.cpus)
    load = cores if arguments.load is None else arguments.load
    jobs = arguments.jobs or 2 * cores
    folder = os.path.join(arguments.build_dir, "flaky", datetime.datetime.now().strftime("%Y%m%d-%H%M%S"))
    ctest_command = ["ctest", "--test-dir", arguments.build_dir, "--timeout", str(arguments.timeout),
                     "-j%d" % jobs] + arguments.ctest_arguments
    cpus = ",".join(map(str, arguments.cpus))
    print("%d runs of %s on cores %s beside %d busy processes; results in %s"
          % (arguments.runs, " ".join(ctest_command), cpus, load, folder), flush=True)
    failures = {}
    busy = Load(load, arguments.cpus)
    try:
        for number in range(1, arguments.runs + 1):
            failed, summary = run_once(arguments, number, folder, ctest_command)
            for test, failure in failed.items():
                failures.setdefault(test, []).append((number, failure))
            print("run %d: %s%s" % (number, summary, "; failed: " + ", ".join(sorted(failed)) if failed else ""),
                  flush=True)
    finally:
        busy.stop()
    lines = ["%d runs on %d cores (%s) beside %d busy processes" % (arguments.runs, cores, cpus, load)]
    if not failures:
        lines.append("no test failed")
    for test in sorted(failures, key=lambda name: (-len(failures[name]), name)):
        lines.append("%-70s failed %d of %d" % (test, len(failures[test]), arguments.runs))
        for number, failure in failures[test]:
            lines.append("    run %d: %s" % (number, failure["verdict"]))
            lines.extend("        %s" % path for path in failure["paths"])
    with open(os.path.join(folder, "summary.txt"), "w") as summary:
        summary.write("\n".join(lines) + "\n")
    print("\n".join(lines))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
