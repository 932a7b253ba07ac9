#!/usr/bin/env python3
"""Draws the sprite sheets of the sprite tests: a strip of coloured frames at three
densities (32 units a frame: 32, 64 and 128 pixels) and a two-frame atlas in a "+hd"
folder (64 x 64 pixels a frame)."""
import json
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
# Row 1 and row 2 of the strip, column by column; the atlas uses the first two.
ROWS = [[(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0)],
        [(0, 255, 255), (255, 0, 255), (255, 255, 255), (0, 0, 0)]]


def write_png(path, width, height, colour_at):
    raw = b"".join(b"\0" + b"".join(bytes(colour_at(x, y)) + b"\xff" for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def strip(folder, frame):
    write_png(os.path.join(HERE, folder, "strip.png"), 4 * frame, 2 * frame,
              lambda x, y: ROWS[y // frame][x // frame])


def atlas():
    size = 64
    write_png(os.path.join(HERE, "+hd", "atlas.png"), 2 * size, size, lambda x, y: ROWS[0][x // size])
    frames = {}
    for index in range(2):
        rect = {"x": 0, "y": 0, "w": size, "h": size}
        frames["f%d" % index] = {"frame": dict(rect, x=index * size), "rotated": False, "trimmed": False,
                                 "spriteSourceSize": rect, "sourceSize": {"w": size, "h": size}}
    meta = {"app": "draw_sheets.py", "version": "1.0", "image": "atlas.png", "format": "RGBA8888",
            "size": {"w": 2 * size, "h": size}, "scale": "1"}
    with open(os.path.join(HERE, "+hd", "atlas.json"), "w") as description:
        json.dump({"frames": frames, "meta": meta}, description, indent=1)


strip(".", 32)
strip("+hd", 64)
strip("+hd2", 128)
atlas()
