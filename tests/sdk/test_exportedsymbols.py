"""The SDK library knows none of its applications: no symbol of a class of the time
tracker (app/) is exported by libdaxum."""
import os
import pathlib
import re
import subprocess
import unittest

SOURCE_DIR = pathlib.Path(os.environ["DAXUM_SOURCE_DIR"])
LIBRARY = os.environ["DAXUM_LIBRARY"]
# A class definition, not a declaration: "class Name", maybe with bases, no ";".
CLASS_DEFINITION = re.compile(r"^(?:class|struct)\s+(\w+)\b[^;]*$", re.MULTILINE)


def tracker_classes():
    names = set()
    for header in sorted((SOURCE_DIR / "app").rglob("*.h")):
        names.update(CLASS_DEFINITION.findall(header.read_text(encoding="utf-8")))
    return names


def exported_symbols():
    output = subprocess.run(["nm", "-D", "-C", "--defined-only", LIBRARY],
                            check=True, capture_output=True, text=True).stdout
    return [line.split(" ", 2)[2] for line in output.splitlines() if line.count(" ") >= 2]


class ExportedSymbolsTest(unittest.TestCase):
    def test_no_class_of_the_time_tracker_is_in_the_sdk(self):
        symbols = exported_symbols()
        # The reading itself works: the SDK's application object is there.
        self.assertTrue(any(symbol.startswith("DaxumApplication::") for symbol in symbols))
        classes = tracker_classes()
        self.assertIn("WorklogStore", classes)
        for name in sorted(classes):
            pattern = re.compile(r"(^|[^\w:])%s::|(vtable|typeinfo|typeinfo name) for %s$" % (name, name))
            found = [symbol for symbol in symbols if pattern.search(symbol)]
            with self.subTest(name):
                self.assertFalse(found, found[:3])


if __name__ == "__main__":
    unittest.main()
