#!/usr/bin/env python3
"""Draws the toggle images of the multiplayer view's cells and the chevron of its back button with the Python standard library only and writes
them to qml/DaxumGames/gamenetwork/multiplayer/view/img/. Run it again after changing a drawing and commit the
files it writes."""
import os

from draw_gamenetwork_view_icons import HERE, SAMPLES, draw, png, ring, segment

TARGET = os.path.join(HERE, "..", "qml", "DaxumGames", "gamenetwork", "multiplayer", "view", "img")
SIZE = 48
ON_COLOUR = (0x41, 0xc8, 0x3a)
OFF_COLOUR = (0x9d, 0x9d, 0x9d)


def toggle_off(x, y):
    """An empty ring."""
    return ring(x, y, 0.5, 0.5, 0.46, 0.38)


def toggle_on(x, y):
    """The ring with a check mark inside."""
    return (toggle_off(x, y) or segment(x, y, 0.28, 0.52, 0.44, 0.68, 0.05)
            or segment(x, y, 0.44, 0.68, 0.73, 0.36, 0.05))


def back_chevron(x, y):
    """A chevron pointing left, in pixels of its 10 x 16 image."""
    return segment(x, y, 8.5, 1.5, 2.0, 8.0, 1.3) or segment(x, y, 2.0, 8.0, 8.5, 14.5, 1.3)


def draw_pixels(shape, width, height, colour=(255, 255, 255)):
    """Like draw(), for a shape given in pixels of a width x height image."""
    def pixel(x, y):
        hits = sum(shape(x + (i + 0.5) / SAMPLES, y + (j + 0.5) / SAMPLES)
                   for i in range(SAMPLES) for j in range(SAMPLES))
        return (*colour, round(255 * hits / SAMPLES ** 2))
    return png(width, height, pixel)


def main():
    os.makedirs(TARGET, exist_ok=True)
    for name, shape, colour in (("toggle_on.png", toggle_on, ON_COLOUR), ("toggle_off.png", toggle_off, OFF_COLOUR)):
        with open(os.path.join(TARGET, name), "wb") as file:
            file.write(draw(shape, SIZE, colour))
    with open(os.path.join(TARGET, "back-chevron.png"), "wb") as file:
        file.write(draw_pixels(back_chevron, 10, 16))


if __name__ == "__main__":
    main()
