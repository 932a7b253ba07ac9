"""A local emulator of the Jira Cloud and Jira Server REST interfaces for tests and trials."""
import os as _os
import sys as _sys

# The code all the local emulators share (tools/emulator-common).
_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "..", "..", "emulator-common"))
