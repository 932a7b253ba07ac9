#!/usr/bin/env python3
# Writes the media the game audio and video tests play: tone.wav (half a second of a
# 440 Hz tone, 16-bit mono) and stripes.ogv (3 s of one 200 x 400 Theora frame whose
# upper half is the colour picture and whose lower half is its mask). Needs
# gst-launch-1.0 with the base and good plug-ins.
import math
import struct
import subprocess
import tempfile
import wave
import zlib
from pathlib import Path

here = Path(__file__).resolve().parent


def write_png(path, width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                     + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


with wave.open(str(here / "tone.wav"), "wb") as tone:
    tone.setnchannels(1)
    tone.setsampwidth(2)
    tone.setframerate(8000)
    tone.writeframes(b"".join(struct.pack("<h", int(8000 * math.sin(2 * math.pi * 440 * i / 8000)))
                              for i in range(4000)))

# Four stripes 50 px wide. Colour: black, red, red, black. Mask: black, white, blue
# (opaque by its blue channel alone), yellow (no blue: transparent).
colour = [(0, 0, 0), (255, 0, 0), (255, 0, 0), (0, 0, 0)]
mask = [(0, 0, 0), (255, 255, 255), (0, 0, 255), (255, 255, 0)]
with tempfile.TemporaryDirectory() as folder:
    frame = Path(folder) / "frame.png"
    write_png(frame, 200, 400, lambda x, y: (colour if y < 200 else mask)[x // 50])
    subprocess.run(["gst-launch-1.0", "-q", "filesrc", f"location={frame}", "!", "pngdec", "!",
                    "imagefreeze", "num-buffers=30", "!", "video/x-raw,framerate=10/1", "!", "videoconvert", "!",
                    "theoraenc", "!", "oggmux", "!", "filesink", f"location={here / 'stripes.ogv'}"], check=True)
