#!/usr/bin/env python3
"""Draws the toggle images of the multiplayer view's cells with the Python standard library only and writes
them to qml/DaxumGames/gamenetwork/multiplayer/view/img/. Run it again after changing a drawing and commit the
files it writes."""
import os

from draw_gamenetwork_view_icons import HERE, draw, ring, segment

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


def main():
    os.makedirs(TARGET, exist_ok=True)
    for name, shape, colour in (("toggle_on.png", toggle_on, ON_COLOUR), ("toggle_off.png", toggle_off, OFF_COLOUR)):
        with open(os.path.join(TARGET, name), "wb") as file:
            file.write(draw(shape, SIZE, colour))


if __name__ == "__main__":
    main()
