#!/usr/bin/env python3
"""Writes wisp.ogv beside this script: two seconds of a glowing wisp that swells and shrinks, as an alpha-masked
video (every frame holds the colour picture on black above its mask, in which white is opaque). The frames are
drawn with the Python standard library and encoded to Theora by the system's GStreamer library (its base
plug-ins), reached through ctypes. Run it again after changing the drawing and commit the file it writes."""
import ctypes
import math
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))
from pngwriter import png  # noqa: E402

SIZE = 64
FRAMES = 16
FRAME_RATE = 8


def glow(frame):
    """How bright the wisp is at a distance from its centre (0 to 1) in a frame: it swells and shrinks once."""
    radius = 0.55 + 0.25 * (0.5 - 0.5 * math.cos(2 * math.pi * frame / FRAMES))
    return lambda distance: max(0.0, 1 - distance / radius) ** 1.5


def wisp_frame(frame):
    """The pixel function of one frame: the colour half above, the mask half below."""
    brightness = glow(frame)

    def pixel(x, y):
        half_y = y % SIZE
        distance = math.hypot(x + 0.5 - SIZE / 2, half_y + 0.5 - SIZE / 2) / (SIZE / 2)
        level = brightness(distance)
        if y >= SIZE:
            grey = int(255 * min(1.0, 1.6 * level))
            return (grey, grey, grey, 255)
        # A pale yellow-green core that turns green towards the edge.
        return (int(230 * min(1.0, 2 * level)), int(255 * min(1.0, 3 * level)), int(120 * level), 255)

    return pixel


def encode(pattern, target):
    """Encodes the numbered PNG files to an Ogg Theora file with the GStreamer library."""
    gst = ctypes.CDLL("libgstreamer-1.0.so.0")
    gst.gst_init(None, None)
    gst.gst_parse_launch.restype = ctypes.c_void_p
    gst.gst_parse_launch.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
    gst.gst_element_get_bus.restype = ctypes.c_void_p
    gst.gst_element_get_bus.argtypes = [ctypes.c_void_p]
    gst.gst_element_set_state.argtypes = [ctypes.c_void_p, ctypes.c_int]
    gst.gst_bus_timed_pop_filtered.restype = ctypes.c_void_p
    gst.gst_bus_timed_pop_filtered.argtypes = [ctypes.c_void_p, ctypes.c_uint64, ctypes.c_int]
    gst.gst_message_get_structure.restype = ctypes.c_void_p
    gst.gst_message_get_structure.argtypes = [ctypes.c_void_p]
    gst.gst_mini_object_unref.argtypes = [ctypes.c_void_p]
    gst.gst_object_unref.argtypes = [ctypes.c_void_p]
    description = ('multifilesrc location="%s" index=0 stop-index=%d caps="image/png,framerate=%d/1" ! pngdec ! '
                   'videoconvert ! theoraenc quality=48 ! oggmux ! filesink location="%s"'
                   % (pattern, FRAMES - 1, FRAME_RATE, target))
    pipeline = gst.gst_parse_launch(description.encode(), None)
    if not pipeline:
        raise RuntimeError("GStreamer could not build: " + description)
    playing, null, end_of_stream, error = 4, 1, 1 << 0, 1 << 1
    gst.gst_element_set_state(pipeline, playing)
    bus = gst.gst_element_get_bus(pipeline)
    message = gst.gst_bus_timed_pop_filtered(bus, ctypes.c_uint64(-1).value, end_of_stream | error)
    # The end of the stream is a message without a structure; an error carries one.
    failed = bool(gst.gst_message_get_structure(message))
    gst.gst_mini_object_unref(message)
    gst.gst_object_unref(bus)
    gst.gst_element_set_state(pipeline, null)
    gst.gst_object_unref(pipeline)
    if failed:
        raise RuntimeError("GStreamer failed to encode " + target)


def main():
    with tempfile.TemporaryDirectory() as folder:
        for frame in range(FRAMES):
            with open(os.path.join(folder, "frame%02d.png" % frame), "wb") as image:
                image.write(png(SIZE, 2 * SIZE, wisp_frame(frame)))
        encode(os.path.join(folder, "frame%02d.png"), os.path.join(HERE, "wisp.ogv"))


if __name__ == "__main__":
    main()
