"""Keys for letters the test desktop's keyboard lacks (Hebrew, Arabic, emoji, ...).

xdotool types such a letter by binding it to a spare key code, pressing that key and binding the code back to
nothing at once. An application that reads the keyboard's new layout only after the code went back to nothing
(a loaded machine) receives no letter. `bind_letters` binds each missing letter to a spare key code for the rest of
the desktop's life, so that xdotool finds it on the keyboard and the application reads it whenever it gets to it.
"""
import ctypes

_x11 = ctypes.CDLL("libX11.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
_x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
_x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
_x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_ulong),
                                        ctypes.c_int]
_x11.XFree.argtypes = [ctypes.c_void_p]


def keysym(letter):
    """The X key symbol of a letter: Latin-1 letters are their own code, others the Unicode range's."""
    code = ord(letter)
    return code if 0x20 <= code <= 0xFF else 0x01000000 + code


def bind_letters(display, text):
    """Binds every letter of the text that no key of the display's keyboard has to a spare key code."""
    connection = _x11.XOpenDisplay(display.encode())
    if not connection:
        raise RuntimeError("no connection to the display " + display)
    try:
        lowest, highest = ctypes.c_int(), ctypes.c_int()
        _x11.XDisplayKeycodes(connection, ctypes.byref(lowest), ctypes.byref(highest))
        count = highest.value - lowest.value + 1
        per_code = ctypes.c_int()
        table = _x11.XGetKeyboardMapping(connection, lowest.value, count, ctypes.byref(per_code))
        rows = [[table[code * per_code.value + level] for level in range(per_code.value)] for code in range(count)]
        _x11.XFree(table)
        present = {symbol for row in rows for symbol in row}
        spare = [lowest.value + code for code, row in enumerate(rows) if not any(row)]
        missing = sorted({keysym(letter) for letter in text} - present)
        if len(missing) > len(spare):
            raise RuntimeError("the keyboard has no spare keys for %d letters" % len(missing))
        for code, symbol in zip(reversed(spare), missing):
            # The same symbol on every level, so that no modifier changes it.
            symbols = (ctypes.c_ulong * per_code.value)(*([symbol] * per_code.value))
            _x11.XChangeKeyboardMapping(connection, code, per_code.value, symbols, 1)
        _x11.XSync(connection, 0)
    finally:
        _x11.XCloseDisplay(connection)
