#!/usr/bin/env python3
"""Rewrites quoted includes (and Q_MOC_INCLUDEs) of the project's own headers to their path from the
source root, the one include root of every library: "box2dworld.h" included from
engine/physics/ or through a layer's include folder becomes "engine/physics/box2dworld.h".

An include is resolved as the compiler did with the former include folders: first
next to the including file, then in each former folder in order. Includes of other
headers (Qt, system, test helpers) are left as they are. Idempotent: run it again
after merging code that still includes by bare name.

    tools/fix-includes.py [file...]           rewrite the files (default: all) in place
    tools/fix-includes.py --check [file...]   only list the includes to rewrite; exit status 1 if any
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Folders whose headers are named from the source root.
HEADER_FOLDERS = ("runtime", "models", "plugins", "engine", "sdk", "app")
# Folders whose sources are rewritten.
SOURCE_FOLDERS = HEADER_FOLDERS + ("tests", "bench", "examples")
# The include folders the libraries used before, in their search order.
FORMER_INCLUDE_FOLDERS = ("runtime", "models", "plugins", "engine", "app/store")
SOURCE_SUFFIXES = {".cpp", ".h", ".hpp", ".cc", ".mm"}
# An include, or a header moc's output includes (Q_MOC_INCLUDE).
INCLUDE = re.compile(r'^(\s*#\s*include\s+|\s*Q_MOC_INCLUDE\()"([^"]+)"', re.MULTILINE)


def project_header(path):
    """The header's path from the source root, if it is one of the named folders'."""
    if not path.is_file():
        return None
    relative = path.resolve().relative_to(ROOT)
    if relative.parts[0] in HEADER_FOLDERS:
        return relative.as_posix()
    return None


def resolve(source, name):
    candidates = [source.parent / name] + [ROOT / folder / name for folder in FORMER_INCLUDE_FOLDERS]
    candidates.append(ROOT / name)
    for candidate in candidates:
        if candidate.is_file():
            return project_header(candidate)
    return None


def rewritten(source):
    text = source.read_text(encoding="utf-8")
    changes = []

    def replace(match):
        target = resolve(source, match.group(2))
        if target is None or target == match.group(2):
            return match.group(0)
        changes.append((match.group(2), target))
        return '%s"%s"' % (match.group(1), target)

    return INCLUDE.sub(replace, text), changes


def sources():
    for folder in SOURCE_FOLDERS:
        base = ROOT / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                yield path


def main(arguments):
    check = "--check" in arguments
    named = [pathlib.Path(argument).resolve() for argument in arguments if argument != "--check"]
    changed = 0
    for source in named or sources():
        text, changes = rewritten(source)
        if not changes:
            continue
        changed += 1
        relative = source.relative_to(ROOT).as_posix()
        for old, new in changes:
            print('%s: "%s" -> "%s"' % (relative, old, new))
        if not check:
            source.write_text(text, encoding="utf-8")
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
