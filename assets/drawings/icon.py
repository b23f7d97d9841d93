"""The application icon: black "A2" over flickering red and yellow, in the
sixteen colours of the standard Windows palette, at 32 x 32 and 16 x 16.

Writes kravalon.ico (both images, 4 bits per pixel, fully opaque) and
icon32.bmp (the large image as a 24-bit bitmap for the SDL window icon).
"""
import os
import struct
import sys

import numpy as np

from bmp import write_bmp

PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, MAROON, RED, YELLOW = 0, 1, 9, 11

# 32 x 32: 7 x 9 letters doubled; 16 x 16: 7 x 10 letters with two-pixel strokes
BIG = {
    "A": ["..###..", ".##.##.", "##...##", "##...##", "#######", "##...##", "##...##",
          "##...##", "##...##"],
    "2": [".#####.", "##...##", ".....##", "....##.", "...##..", "..##...", ".##....",
          "##.....", "#######"],
}
SMALL = {
    "A": ["..###..", ".##.##.", "##...##", "##...##", "##...##", "#######", "#######",
          "##...##", "##...##", "##...##"],
    "2": [".#####.", "##...##", ".....##", ".....##", "....##.", "...##..", "..##...",
          ".##....", "#######", "#######"],
}


def flames(size, seed):
    """Palette indices: yellow at the hot bottom, red tongues, maroon flecks."""
    rng = np.random.default_rng(seed)
    y, x = np.mgrid[0:size, 0:size] / (size - 1)
    phase = rng.uniform(0, 6.3, 3)
    tongue = sum(np.sin(x * (5 + 4 * k) + phase[k]) for k in range(3)) / 3
    heat = y * 1.1 + 0.25 * tongue - 0.1 + rng.normal(0, 0.16, (size, size))
    idx = np.full((size, size), RED, np.uint8)
    idx[heat > 0.52] = YELLOW
    idx[heat < 0.08] = MAROON
    return idx


def stamp(idx, font, text, scale, x, y, gap):
    for ch in text:
        rows = font[ch]
        for r, row in enumerate(rows):
            for c, bit in enumerate(row):
                if bit == "#":
                    idx[y + r * scale:y + (r + 1) * scale, x + c * scale:x + (c + 1) * scale] = BLACK
        x += len(rows[0]) * scale + gap


def icon_image(size):
    idx = flames(size, seed=size)
    if size == 32:
        stamp(idx, BIG, "A2", 2, 1, 7, 2)
    else:
        stamp(idx, SMALL, "A2", 1, 0, 3, 2)
    # black on maroon is unreadable: keep the dark flecks away from the letters
    ink = idx == BLACK
    near = ink.copy()
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            near |= np.roll(np.roll(ink, dy, 0), dx, 1)
    idx[near & (idx == MAROON)] = RED
    return idx


def ico_entry_image(idx):
    """BITMAPINFOHEADER + palette + 4-bit colour rows + 1-bit mask (all opaque)."""
    h, w = idx.shape
    xor_row = ((w * 4 + 31) // 32) * 4
    and_row = ((w + 31) // 32) * 4
    xor = bytearray()
    for r in idx[::-1]:
        line = bytearray((int(r[i]) << 4) | int(r[i + 1]) for i in range(0, w, 2))
        xor += line + bytes(xor_row - len(line))
    mask = bytes(and_row * h)
    head = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 0, 0)
    pal = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return head + pal + bytes(xor) + mask


def ico_bytes(images):
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    blobs = []
    for idx in images:
        blob = ico_entry_image(idx)
        h, w = idx.shape
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 16, 0, 1, 4, len(blob), offset)
        offset += len(blob)
        blobs.append(blob)
    return out + b"".join(blobs)


def main(out_dir):
    big, small = icon_image(32), icon_image(16)
    with open(os.path.join(out_dir, "kravalon.ico"), "wb") as f:
        f.write(ico_bytes([big, small]))
    write_bmp(os.path.join(out_dir, "icon32.bmp"), np.array(PALETTE, np.uint8)[big])


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "pictures"))
