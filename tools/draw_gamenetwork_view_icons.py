#!/usr/bin/env python3
"""Draws the icons of the game network view with the Python standard library only and writes them to
qml/DaxumGames/gamenetwork/gnView/img/: white shapes on transparency, which the view recolours. Run it again
after changing a drawing and commit the files it writes."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from pngwriter import png  # noqa: E402

TARGET = os.path.join(HERE, "..", "qml", "DaxumGames", "gamenetwork", "gnView", "img")
SAMPLES = 4  # per axis: edges are smoothed by 16 samples per pixel


def ring(x, y, cx, cy, outer, inner):
    distance = math.hypot(x - cx, y - cy)
    return inner <= distance <= outer


def disc(x, y, cx, cy, radius):
    return ring(x, y, cx, cy, radius, 0)


def box(x, y, left, top, right, bottom):
    return left <= x <= right and top <= y <= bottom


def segment(x, y, x0, y0, x1, y1, half_width):
    """Whether (x, y) lies within half_width of the line segment from (x0, y0) to (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - x0 - t * dx, y - y0 - t * dy) <= half_width


# Each shape takes coordinates from 0 to 1 across the icon.
def leaderboard(x, y):
    """Three bars of a podium, the middle one highest."""
    return (box(x, y, 0.08, 0.45, 0.32, 0.92) or box(x, y, 0.38, 0.12, 0.62, 0.92)
            or box(x, y, 0.68, 0.6, 0.92, 0.92))


def achievement(x, y):
    """A medal on two ribbons."""
    return (disc(x, y, 0.5, 0.62, 0.3) and not ring(x, y, 0.5, 0.62, 0.22, 0.17)
            or segment(x, y, 0.3, 0.05, 0.42, 0.34, 0.08) or segment(x, y, 0.7, 0.05, 0.58, 0.34, 0.08))


def more_horizontal(x, y):
    """Three dots in a row."""
    return any(disc(x, y, cx, 0.5, 0.1) for cx in (0.2, 0.5, 0.8))


def clock_face(x, y):
    return ring(x, y, 0.5, 0.5, 0.44, 0.36)


def alltime(x, y):
    """A lying eight: time without end."""
    return ring(x, y, 0.3, 0.5, 0.2, 0.12) or ring(x, y, 0.7, 0.5, 0.2, 0.12)


def week(x, y):
    """A calendar sheet with seven day cells."""
    frame = box(x, y, 0.1, 0.15, 0.9, 0.9) and not box(x, y, 0.16, 0.33, 0.84, 0.84)
    cells = any(box(x, y, 0.2 + column * 0.17, 0.4 + row * 0.2, 0.31 + column * 0.17, 0.52 + row * 0.2)
                for row in range(2) for column in range(4) if row * 4 + column < 7)
    rings = box(x, y, 0.28, 0.06, 0.34, 0.22) or box(x, y, 0.66, 0.06, 0.72, 0.22)
    return frame or cells or rings


def day(x, y):
    """A clock face with its hands."""
    return (clock_face(x, y) or segment(x, y, 0.5, 0.5, 0.5, 0.24, 0.04)
            or segment(x, y, 0.5, 0.5, 0.68, 0.58, 0.04))


def profile(x, y):
    """Head and shoulders."""
    shoulders = ring(x, y, 0.5, 0.98, 0.4, 0) and y <= 0.9
    return disc(x, y, 0.5, 0.33, 0.2) or shoulders


def about(x, y):
    """An "i" in a ring."""
    return (ring(x, y, 0.5, 0.5, 0.44, 0.36) or disc(x, y, 0.5, 0.3, 0.06)
            or box(x, y, 0.45, 0.42, 0.55, 0.74))


ICONS = {
    "leaderboardIcon.png": (leaderboard, 128),
    "achievementIcon.png": (achievement, 96),
    "moreIconHorizontal.png": (more_horizontal, 128),
    "timeFrameAlltimeIcon.png": (alltime, 96),
    "timeFrame7dIcon.png": (week, 96),
    "timeFrame24hIcon.png": (day, 96),
    "profileIcon.png": (profile, 96),
    "aboutIcon.png": (about, 96),
}


def draw(shape, size, colour=(255, 255, 255)):
    def pixel(x, y):
        hits = sum(shape((x + (i + 0.5) / SAMPLES) / size, (y + (j + 0.5) / SAMPLES) / size)
                   for i in range(SAMPLES) for j in range(SAMPLES))
        return (*colour, round(255 * hits / SAMPLES ** 2))
    return png(size, size, pixel)


def main():
    os.makedirs(TARGET, exist_ok=True)
    for name, (shape, size) in ICONS.items():
        with open(os.path.join(TARGET, name), "wb") as file:
            file.write(draw(shape, size))


if __name__ == "__main__":
    main()
