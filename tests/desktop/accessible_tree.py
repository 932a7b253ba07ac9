"""Answers each process id read from standard input with the accessibility tree of that process's windows, as
one line of JSON: {"windows": [element, ...]}, or {"error": text} where the tree could not be read.

    /usr/bin/python3 accessible_tree.py

Runs with Debian's python3 and its AT-SPI bindings (python3-pyatspi) on the desktop's session bus; the
tests themselves stay on the standard library and talk to it. It keeps running between questions, as starting the
interpreter and loading the bindings takes far longer than reading a tree. Each element is
{"name", "description", "role", "states", "x", "y", "width", "height", "text", "children"} with screen coordinates;
elements that are not showing are left out with everything below them.
"""
import json
import sys
import time
import traceback

import pyatspi

# A window that is still starting may refuse a call or two; they count as not shown.
SKIPPED = (Exception,)


def element(accessible):
    states = accessible.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        return None
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    node = {
        "name": accessible.name or "",
        "description": accessible.description or "",
        "role": accessible.getRoleName(),
        "states": sorted(pyatspi.stateToString(state) for state in states.getStates()),
        "x": extents.x, "y": extents.y, "width": extents.width, "height": extents.height,
        "text": "",
        "children": [],
    }
    if states.contains(pyatspi.STATE_EDITABLE):
        try:
            text = accessible.queryText()
            node["text"] = text.getText(0, text.characterCount)
        except NotImplementedError:
            pass
    for index in range(accessible.childCount):
        try:
            child = element(accessible.getChildAtIndex(index))
        except SKIPPED:
            continue
        if child:
            node["children"].append(child)
    return node


def windows_of(pid):
    windows = []
    desktop = pyatspi.Registry.getDesktop(0)
    # Every value is asked for again, as a reader started for this question would.
    desktop.clear_cache()
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        try:
            if application is None or application.get_process_id() != pid:
                continue
            for window in range(application.childCount):
                node = element(application.getChildAtIndex(window))
                if node:
                    windows.append(node)
        except SKIPPED:
            continue
    return windows


def shown_windows(pid):
    # The registry learns of an application on the first question after it appeared: ask again.
    windows = []
    for _ in range(3):
        windows = windows_of(pid)
        if windows:
            break
        time.sleep(0.3)
    return windows


def main():
    for line in sys.stdin:
        try:
            answer = {"windows": shown_windows(int(line))}
        except Exception:
            answer = {"error": traceback.format_exc()}
        sys.stdout.write(json.dumps(answer) + "\n")
        sys.stdout.flush()


if __name__ == "__main__":
    main()
