"""Every layer of the SDK includes only itself and the layers below it, none of them
the time tracker, and every include of a project header names its path from the
source root (tools/fix-includes.py has nothing left to rewrite)."""
import os
import pathlib
import re
import subprocess
import sys
import unittest

SOURCE_DIR = pathlib.Path(os.environ["DAXUM_SOURCE_DIR"])
# The folders each layer may include.
ALLOWED = {
    "runtime": {"runtime"},
    "models": {"runtime", "models"},
    "plugins": {"runtime", "plugins"},
    "engine": {"runtime", "engine"},
    "sdk": {"runtime", "models", "plugins", "engine", "sdk"},
}
FOLDER_INCLUDE = re.compile(r'^\s*#\s*include\s+"(\w+)/', re.MULTILINE)


class LayersTest(unittest.TestCase):
    def test_each_layer_includes_only_the_layers_below_it(self):
        for layer, allowed in ALLOWED.items():
            for source in sorted((SOURCE_DIR / layer).rglob("*")):
                if source.suffix not in (".cpp", ".h"):
                    continue
                folders = set(FOLDER_INCLUDE.findall(source.read_text(encoding="utf-8")))
                with self.subTest(str(source.relative_to(SOURCE_DIR))):
                    self.assertEqual(folders & set(ALLOWED) - allowed, set())
                    self.assertNotIn("app", folders)

    def test_every_project_header_is_named_from_the_source_root(self):
        result = subprocess.run([sys.executable, str(SOURCE_DIR / "tools" / "fix-includes.py"), "--check"],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
