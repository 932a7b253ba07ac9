#!/usr/bin/env python3
"""Draws the pictures and writes the music of the game-items example with the Python standard library
only, beside this script: walker.png (four frames of a walking figure, 32 x 32 each), hills.png (the far
layer), clouds.png (the scrolling sky), ground.png (the texture of the ground), spark.png (a particle) and
music.wav (a short tune that loops). Run it again after changing a drawing and commit the files it writes."""
import math
import os
import struct
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))
from pngwriter import png  # noqa: E402

FRAME = 32
WALKER_FRAMES = 4
HILLS = (480, 160)
CLOUDS = (480, 80)
GROUND = (32, 64)
SPARK = (12, 12)


def walker(x, y):
    """A round-headed figure whose legs swing through four frames."""
    step = x // FRAME
    x %= FRAME
    if (x - 16) ** 2 + (y - 7) ** 2 <= 25:
        return (250, 214, 170, 255)
    if 12 <= y < 21 and 11 <= x <= 20:
        return (200, 60, 60, 255)
    swing = (-3, 0, 3, 0)[step]
    for leg, direction in ((13, 1), (18, -1)):
        foot = leg + direction * swing
        if 21 <= y < 31:
            along = leg + (foot - leg) * (y - 21) / 10
            if abs(x - along) <= 1.5:
                return (40, 50, 90, 255)
    return (0, 0, 0, 0)


def hills(x, y):
    """Blue-grey hills under a clear top, drawn to repeat seamlessly at the image's width."""
    width, height = HILLS
    top = height * 0.45 + 28 * math.sin(2 * math.pi * x / width) + 14 * math.sin(6 * math.pi * x / width)
    if y < top:
        return (0, 0, 0, 0)
    shade = int(30 * (y - top) / height)
    return (90 - shade, 120 - shade, 150 - shade, 255)


def clouds(x, y):
    """White puffs on transparent sky; the puffs wrap at the image's width."""
    width, _ = CLOUDS
    for centre_x, centre_y, radius in ((60, 40, 22), (95, 34, 26), (130, 42, 18), (300, 30, 20), (335, 26, 24)):
        distance_x = min(abs(x - centre_x), width - abs(x - centre_x))
        if distance_x ** 2 + (y - centre_y) ** 2 <= radius ** 2:
            return (255, 255, 255, 230)
    return (0, 0, 0, 0)


def ground(x, y):
    """Grass on soil, in tiles of 8."""
    if y < 6:
        return (70, 160, 60, 255)
    return (130, 90, 50, 255) if (x // 8 + y // 8) % 2 else (115, 80, 45, 255)


def spark(x, y):
    """A soft white dot that fades to transparent at its edge."""
    width, height = SPARK
    distance = ((x + 0.5 - width / 2) ** 2 + (y + 0.5 - height / 2) ** 2) ** 0.5 / (width / 2)
    return (255, 255, 255, max(0, int(255 * (1 - distance))))


def write_music(path, rate=22050):
    """Eight soft notes of a quarter second each, ending where they began so that the tune loops."""
    notes = (262, 330, 392, 523, 392, 330, 294, 262)
    samples = []
    for frequency in notes:
        count = rate // 4
        for index in range(count):
            envelope = min(1, index / 400, (count - index) / 400)
            samples.append(int(6000 * envelope * math.sin(2 * math.pi * frequency * index / rate)))
    with wave.open(path, "wb") as music:
        music.setnchannels(1)
        music.setsampwidth(2)
        music.setframerate(rate)
        music.writeframes(struct.pack("<%dh" % len(samples), *samples))


def main():
    pictures = {"walker.png": (FRAME * WALKER_FRAMES, FRAME, walker), "hills.png": HILLS + (hills,),
                "clouds.png": CLOUDS + (clouds,), "ground.png": GROUND + (ground,), "spark.png": SPARK + (spark,)}
    for name, (width, height, pixel) in pictures.items():
        with open(os.path.join(HERE, name), "wb") as image:
            image.write(png(width, height, pixel))
    write_music(os.path.join(HERE, "music.wav"))


if __name__ == "__main__":
    main()
