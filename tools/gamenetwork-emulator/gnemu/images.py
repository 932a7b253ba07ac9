"""Small PNG images made on the fly: the country flags."""
import hashlib
import struct
import zlib

FLAG_WIDTH, FLAG_HEIGHT = 96, 64


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def flag_png(code):
    """A 96 × 64 RGB PNG of three horizontal bands in colours taken from the country code."""
    digest = hashlib.sha256(code.encode("ascii")).digest()
    bands = [digest[i * 3:i * 3 + 3] for i in range(3)]
    rows = b"".join(b"\x00" + bands[min(2, y * 3 // FLAG_HEIGHT)] * FLAG_WIDTH for y in range(FLAG_HEIGHT))
    header = struct.pack(">IIBBBBB", FLAG_WIDTH, FLAG_HEIGHT, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(rows))
            + _chunk(b"IEND", b""))
