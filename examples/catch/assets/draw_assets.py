#!/usr/bin/env python3
"""Draws the game's pictures with the Python standard library only and writes them beside this script:
atlas.png with atlas.json (a TexturePacker hash atlas with the frames "crate" and "catcher") and spark.png
(the particle of the catch burst). Run it again after changing a drawing and commit the files it writes."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))
from pngwriter import png  # noqa: E402

CRATE = (32, 32)
CATCHER = (96, 24)
SPARK = (16, 16)


def crate(x, y):
    """A wooden crate: a dark frame, planks and one diagonal brace."""
    width, height = CRATE
    if x < 3 or y < 3 or x >= width - 3 or y >= height - 3:
        return (92, 54, 24, 255)
    if abs(x - y) <= 2:
        return (120, 72, 32, 255)
    plank = (y // 8) % 2
    return (196, 136, 70, 255) if plank else (178, 118, 56, 255)


def catcher(x, y):
    """An open basket: a light rim along the top, a woven body, rounded bottom corners."""
    width, height = CATCHER
    corner = 6
    for cx in (corner, width - 1 - corner):
        if y > height - 1 - corner and (x < corner or x > width - 1 - corner):
            if (x - cx) ** 2 + (y - (height - 1 - corner)) ** 2 > corner ** 2:
                return (0, 0, 0, 0)
    if y < 4:
        return (230, 230, 240, 255)
    return (40, 110, 200, 255) if (x // 6 + y // 5) % 2 else (30, 90, 170, 255)


def spark(x, y):
    """A soft white dot that fades to transparent at its edge."""
    width, height = SPARK
    distance = ((x + 0.5 - width / 2) ** 2 + (y + 0.5 - height / 2) ** 2) ** 0.5 / (width / 2)
    return (255, 255, 255, max(0, int(255 * (1 - distance))))


def atlas_pixel(x, y):
    if x < CRATE[0]:
        return crate(x, y) if y < CRATE[1] else (0, 0, 0, 0)
    return catcher(x - CRATE[0], y) if y < CATCHER[1] else (0, 0, 0, 0)


def frame(x, width, height):
    return {"frame": {"x": x, "y": 0, "w": width, "h": height}, "rotated": False, "trimmed": False,
            "spriteSourceSize": {"x": 0, "y": 0, "w": width, "h": height},
            "sourceSize": {"w": width, "h": height}}


def main():
    size = (CRATE[0] + CATCHER[0], max(CRATE[1], CATCHER[1]))
    with open(os.path.join(HERE, "atlas.png"), "wb") as image:
        image.write(png(size[0], size[1], atlas_pixel))
    description = {
        "frames": {"crate": frame(0, *CRATE), "catcher": frame(CRATE[0], *CATCHER)},
        "meta": {"app": "draw_assets.py", "version": "1.0", "image": "atlas.png", "format": "RGBA8888",
                 "size": {"w": size[0], "h": size[1]}, "scale": "1"},
    }
    with open(os.path.join(HERE, "atlas.json"), "w") as atlas:
        json.dump(description, atlas, indent=2)
        atlas.write("\n")
    with open(os.path.join(HERE, "spark.png"), "wb") as image:
        image.write(png(SPARK[0], SPARK[1], spark))


if __name__ == "__main__":
    main()
