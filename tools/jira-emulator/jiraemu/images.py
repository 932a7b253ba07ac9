"""Small generated PNG pictures for avatars and icons, so that clients get real images."""
import hashlib
import struct
import zlib


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def square_png(size, seed):
    """A size×size square in a colour derived from `seed`."""
    size = max(1, min(int(size), 256))
    red, green, blue = hashlib.sha1(seed.encode()).digest()[:3]
    row = b"\x00" + bytes((red, green, blue)) * size
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(row * size))
            + _chunk(b"IEND", b""))
