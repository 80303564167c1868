#!/usr/bin/env python3
"""Draws the promoted games' images the offline ad layer names (data/Sprites/CrossPromotion):
small flat-colour icons of our own, written as PNG files with the standard library only."""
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


def icon(background, ring, mark):
    """A square icon: a background, concentric rings around a central mark, read well as a
    bubble's round picture and still plain when a banner stretches it."""
    size = 128

    def pixel(x, y):
        d2 = (x - 63.5) ** 2 + (y - 63.5) ** 2
        if d2 < 16 ** 2:
            return mark + (255,)
        if any(r0 ** 2 <= d2 < r1 ** 2 for r0, r1 in ((26, 34), (44, 52))):
            return ring + (255,)
        return background + (255,)
    return size, size, pixel


def main():
    os.makedirs(OUT, exist_ok=True)
    posters = {
        'qv7.png': icon((32, 48, 120), (90, 140, 230), (250, 200, 40)),   # Quiver Seven: a gold target on blue
        'jun.png': icon((24, 96, 40), (70, 170, 70), (240, 120, 30)),     # Jungle Run: an orange sun on green
    }
    for name, (width, height, pixel) in posters.items():
        write_png(os.path.join(OUT, name), width, height, pixel)


if __name__ == '__main__':
    main()
