#!/usr/bin/env python3
"""Draws the promoted games' images the offline ad layer names (data/Sprites/CrossPromotion):
small flat-colour posters of our own, written as PNG files with the standard library only."""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'Sprites', 'CrossPromotion')


def write_png(path, width, height, pixel):
    rows = b''.join(b'\0' + b''.join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(png)


def poster(background, stripe, mark):
    """A banner-shaped poster: a background, a diagonal stripe and a round mark on the left."""
    width, height = 256, 64

    def pixel(x, y):
        if (x - 36) ** 2 + (y - 32) ** 2 < 22 ** 2:
            return mark + (255,)
        if 0 <= (x - 2 * y) % 96 < 18:
            return stripe + (255,)
        return background + (255,)
    return width, height, pixel


def main():
    os.makedirs(OUT, exist_ok=True)
    posters = {
        'qv7.png': poster((32, 48, 120), (90, 140, 230), (250, 200, 40)),   # Quiver Seven: blue, gold target
        'jun.png': poster((24, 96, 40), (70, 170, 70), (240, 120, 30)),     # Jungle Run: green, orange sun
    }
    for name, (width, height, pixel) in posters.items():
        write_png(os.path.join(OUT, name), width, height, pixel)


if __name__ == '__main__':
    main()
