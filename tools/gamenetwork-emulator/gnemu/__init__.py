"""A local game network server emulator (see gamenetwork_emulator.py)."""
