"""A local game network server emulator (see gamenetwork_emulator.py)."""
import os as _os
import sys as _sys

# The code all the local emulators share (tools/emulator-common).
_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "..", "..", "emulator-common"))
