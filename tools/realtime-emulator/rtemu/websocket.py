"""The server side of RFC 6455 WebSocket framing over asyncio streams: the upgrade answer and frames in and
out. Frames from clients must be masked; messages over MAX_MESSAGE bytes end the connection with 1009."""
import base64
import hashlib
import struct

MAX_MESSAGE = 1024 * 1024
_GUID = b"258EAFA5-E914-47DA-95CA-C5AB0DC85B11"

TEXT, BINARY, CLOSE, PING, PONG, CONTINUATION = 0x1, 0x2, 0x8, 0x9, 0xA, 0x0


class ProtocolError(Exception):
    """A frame the server does not take; `code` is the close code to answer with."""

    def __init__(self, code, reason):
        super().__init__(reason)
        self.code = code
        self.reason = reason


def accept_key(key):
    return base64.b64encode(hashlib.sha1(key.encode("ascii") + _GUID).digest()).decode("ascii")


def upgrade_response(key):
    return ("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Accept: %s\r\n\r\n" % accept_key(key)).encode("ascii")


def frame(opcode, payload=b""):
    """An unmasked, unfragmented server frame."""
    head = bytes([0x80 | opcode])
    length = len(payload)
    if length < 126:
        head += bytes([length])
    elif length < 1 << 16:
        head += bytes([126]) + struct.pack("!H", length)
    else:
        head += bytes([127]) + struct.pack("!Q", length)
    return head + payload


def close_frame(code, reason=""):
    return frame(CLOSE, struct.pack("!H", code) + reason.encode("utf-8")[:120])


async def read_frame(reader):
    """(fin, opcode, payload) of the next frame; ProtocolError for unmasked or oversized frames."""
    first, second = await reader.readexactly(2)
    fin, opcode = bool(first & 0x80), first & 0x0F
    if first & 0x70:
        raise ProtocolError(1002, "reserved bits set")
    if not second & 0x80:
        raise ProtocolError(1002, "unmasked client frame")
    length = second & 0x7F
    if length == 126:
        length = struct.unpack("!H", await reader.readexactly(2))[0]
    elif length == 127:
        length = struct.unpack("!Q", await reader.readexactly(8))[0]
    if opcode >= 0x8 and (length > 125 or not fin):
        raise ProtocolError(1002, "invalid control frame")
    if length > MAX_MESSAGE:
        raise ProtocolError(1009, "message too big")
    mask = await reader.readexactly(4)
    data = await reader.readexactly(length)
    return fin, opcode, _unmask(data, mask)


def _unmask(data, mask):
    if not data:
        return b""
    key = (mask * (len(data) // 4 + 1))[:len(data)]
    return (int.from_bytes(data, "big") ^ int.from_bytes(key, "big")).to_bytes(len(data), "big")


async def read_message(reader, on_control):
    """(opcode, payload) of the next whole data message; control frames between its fragments go to
    on_control(opcode, payload), which returns False to end reading (after a close)."""
    opcode, parts, size = None, [], 0
    while True:
        fin, frame_opcode, payload = await read_frame(reader)
        if frame_opcode >= 0x8:
            if not await on_control(frame_opcode, payload):
                return None, None
            continue
        if frame_opcode == CONTINUATION:
            if opcode is None:
                raise ProtocolError(1002, "continuation without a message")
        elif opcode is not None:
            raise ProtocolError(1002, "new message inside a fragmented one")
        elif frame_opcode not in (TEXT, BINARY):
            raise ProtocolError(1002, "unknown opcode")
        else:
            opcode = frame_opcode
        size += len(payload)
        if size > MAX_MESSAGE:
            raise ProtocolError(1009, "message too big")
        parts.append(payload)
        if fin:
            return opcode, b"".join(parts)
