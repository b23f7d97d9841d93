"""The application icon: black "A2" over red and yellow flames, in colours of
the sixteen-colour standard Windows palette.

One design in a 32-unit square (flame tongues and the letters' strokes) gives
every size. The desktop sizes from 48 up and the scalable SVG are that design
drawn as it is; at 32 and 16 the flames are drawn from it without smoothing
and the letters are hand-set pixel glyphs, which stay sharp where strokes of
a few pixels would blur.

Writes, into the game's pictures: kravalon.ico (32 and 16, 4 bits per pixel,
fully opaque) and icon32.bmp (the 32 as a 24-bit bitmap for the SDL window
icon); into the desktop icons folder: kravalon-N.png for each desktop size
and kravalon.svg.
"""
import math
import os
import struct
import sys

import cairo
import numpy as np
from PIL import Image

from bmp import write_bmp

PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, MAROON, RED, YELLOW, WHITE = 0, 1, 9, 11, 15

UNITS = 32
DESKTOP_SIZES = (16, 32, 48, 64, 128, 256)

# Flame layers back to front: the colour and the upper edge as valleys and
# tongue tips, left to right. The red stays below y = 6 wherever the letters
# are, so that black never stands on maroon.
FLAMES = [
    (RED, [(-1, 5.5), (1.8, 1.2), (4.2, 6), (7.8, -1), (10.5, 5.5), (12.8, 2.2), (15.2, 6),
           (19, 0.2), (21.5, 5.5), (24.2, 1.8), (27, 6), (30.2, -0.5), (33, 5)]),
    (YELLOW, [(-1, 21), (2.8, 12.5), (5.8, 19.5), (9.5, 15), (12, 21), (16, 8.5), (19.5, 20),
              (22.8, 14.5), (25.2, 20.5), (28.8, 10.5), (33, 17.5)]),
]
# Sparks above the flames: centre and radius.
SPARKS = [(5.5, 2.2, 0.7), (17.5, 3.5, 0.6), (27.5, 2.8, 0.7)]

# The letters as strokes: (width, path), a path being ("M", x, y), ("L", x, y)
# and ("A", cx, cy, r, from_degrees, to_degrees) drawn clockwise on screen.
# The 2 has a round top with a hook on the left, so it never reads as a Z.
STROKE = 4
LETTERS = [
    (STROKE, [("M", 3, 25), ("L", 3, 14), ("A", 8, 14, 5, 180, 360), ("L", 13, 25)]),  # A
    (3, [("M", 3, 16.5), ("L", 13, 16.5)]),                                           # its bar
    (STROKE, [("A", 24, 14, 5, 165, 395), ("L", 19, 23)]),                            # 2
    (STROKE, [("M", 17, 23), ("L", 31, 23)]),                                         # its base
]

# The letters hand-set for 32 x 32 (doubled, at 1,7) and 16 x 16 (at 0,3 and
# 9,3), following the strokes above.
BIG = {
    "A": ["..###..", ".##.##.", "##...##", "##...##", "#######", "##...##", "##...##",
          "##...##", "##...##"],
    "2": ["..###..", ".##.##.", "##...##", "##...##", "....##.", "...##..", "..##...",
          ".##....", "#######"],
}
SMALL = {
    "A": ["..###..", ".##.##.", "##...##", "##...##", "##...##", "#######", "#######",
          "##...##", "##...##", "##...##"],
    "2": ["..###..", ".##.##.", "##...##", "##...##", "....##.", "...##..", "..##...",
          ".##....", "#######", "#######"],
}


def tongue_controls(a, b):
    """Cubic control points from a to b. Each side of a tongue leaves its
    valley steeply, bulges, and bends over into the tip, so the valleys are
    narrow and the tips point and lean like licks of fire."""
    (ax, ay), (bx, by) = a, b
    w, h = bx - ax, ay - by
    if h > 0:  # rising to a tip
        return (ax + 0.05 * w, ay - 0.55 * h), (bx - 0.55 * w, by + 0.2 * h)
    return (ax + 0.25 * w, ay - 0.1 * h), (bx - 0.1 * w, by + 0.6 * h)


def flame_path(edge):
    """Closed path commands for one flame layer: its edge and the bottom."""
    path = [("M", -1, UNITS + 1), ("L",) + edge[0]]
    for a, b in zip(edge, edge[1:]):
        c1, c2 = tongue_controls(a, b)
        path.append(("C",) + c1 + c2 + b)
    path += [("L", UNITS + 1, UNITS + 1), ("Z",)]
    return path


def arc_point(cx, cy, r, degrees):
    t = math.radians(degrees)
    return cx + r * math.cos(t), cy + r * math.sin(t)


def hex_colour(index):
    return "#%02x%02x%02x" % PALETTE[index]


def num(v):
    return ("%.3f" % v).rstrip("0").rstrip(".")


def svg_d(path):
    out = []
    for cmd in path:
        if cmd[0] == "A":
            # as in cairo: a line from the current point, if any, to the arc's start
            _, cx, cy, r, a0, a1 = cmd
            x0, y0 = arc_point(cx, cy, r, a0)
            x1, y1 = arc_point(cx, cy, r, a1)
            out.append("%s%s %s" % ("L" if out else "M", num(x0), num(y0)))
            out.append("A%s %s 0 %d 1 %s %s" % (num(r), num(r), int(a1 - a0 > 180), num(x1), num(y1)))
        elif cmd[0] == "Z":
            out.append("Z")
        else:
            out.append(cmd[0] + " ".join(num(v) for v in cmd[1:]))
    return " ".join(out)


def svg_text():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
             % (UNITS * 8, UNITS * 8, UNITS, UNITS),
             '  <title>Kravalon</title>',
             '  <rect width="%d" height="%d" fill="%s"/>' % (UNITS, UNITS, hex_colour(MAROON))]
    for colour, edge in FLAMES:
        parts.append('  <path fill="%s" d="%s"/>' % (hex_colour(colour), svg_d(flame_path(edge))))
    for x, y, r in SPARKS:
        parts.append('  <circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(x), num(y), num(r),
                                                                       hex_colour(YELLOW)))
    parts.append('  <g fill="none" stroke="%s" stroke-linejoin="round">' % hex_colour(BLACK))
    for width, path in LETTERS:
        parts.append('    <path stroke-width="%s" d="%s"/>' % (num(width), svg_d(path)))
    parts += ["  </g>", "</svg>", ""]
    return "\n".join(parts)


def trace(ctx, path):
    ctx.new_path()
    for cmd in path:
        if cmd[0] == "M":
            ctx.move_to(*cmd[1:])
        elif cmd[0] == "L":
            ctx.line_to(*cmd[1:])
        elif cmd[0] == "C":
            ctx.curve_to(*cmd[1:])
        elif cmd[0] == "A":
            _, cx, cy, r, a0, a1 = cmd
            ctx.arc(cx, cy, r, math.radians(a0), math.radians(a1))
        elif cmd[0] == "Z":
            ctx.close_path()


def draw(size, letters, smooth):
    """The design at size x size pixels as an RGB array."""
    surf = cairo.ImageSurface(cairo.FORMAT_RGB24, size, size)
    ctx = cairo.Context(surf)
    ctx.set_antialias(cairo.ANTIALIAS_DEFAULT if smooth else cairo.ANTIALIAS_NONE)
    scale = size / UNITS
    # The strokes' edges lie on whole units; where a unit is one and a half
    # pixels (48), half a pixel's shift puts them on pixel edges, not across.
    shift = 0.5 if smooth and scale % 1 == 0.5 else 0
    ctx.translate(shift, shift)
    ctx.scale(scale, scale)

    def colour(index):
        ctx.set_source_rgb(*(c / 255 for c in PALETTE[index]))

    colour(MAROON)
    ctx.paint()
    for index, edge in FLAMES:
        trace(ctx, flame_path(edge))
        colour(index)
        ctx.fill()
    for x, y, r in SPARKS:
        ctx.new_path()
        ctx.arc(x, y, r, 0, 2 * math.pi)
        colour(YELLOW)
        ctx.fill()
    if letters:
        ctx.set_line_cap(cairo.LINE_CAP_BUTT)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        colour(BLACK)
        for width, path in LETTERS:
            trace(ctx, path)
            ctx.set_line_width(width)
            ctx.stroke()
    surf.flush()
    buf = np.ndarray((size, surf.get_stride() // 4, 4), np.uint8, surf.get_data())
    return buf[:, :size, 2::-1].copy()  # BGRX in memory -> RGB


def to_indices(rgb):
    lut = {c: i for i, c in enumerate(PALETTE)}
    flat = [lut[tuple(int(v) for v in px)] for px in rgb.reshape(-1, 3)]
    return np.array(flat, np.uint8).reshape(rgb.shape[:2])


def stamp(idx, font, text, scale, x, y, gap):
    for ch in text:
        rows = font[ch]
        for r, row in enumerate(rows):
            for c, bit in enumerate(row):
                if bit == "#":
                    idx[y + r * scale:y + (r + 1) * scale, x + c * scale:x + (c + 1) * scale] = BLACK
        x += len(rows[0]) * scale + gap


def icon_image(size):
    """The 32 or 16 as palette indices."""
    idx = to_indices(draw(size, letters=False, smooth=False))
    if size == 32:
        stamp(idx, BIG, "A2", 2, 1, 7, 2)
    else:
        stamp(idx, SMALL, "A2", 1, 0, 3, 2)
    # black on maroon is unreadable: keep maroon away from the letters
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


def main(pictures_dir, icons_dir):
    palette = np.array(PALETTE, np.uint8)
    big, small = icon_image(32), icon_image(16)
    with open(os.path.join(pictures_dir, "kravalon.ico"), "wb") as f:
        f.write(ico_bytes([big, small]))
    write_bmp(os.path.join(pictures_dir, "icon32.bmp"), palette[big])

    os.makedirs(icons_dir, exist_ok=True)
    for size in DESKTOP_SIZES:
        rgb = palette[{32: big, 16: small}[size]] if size <= 32 else draw(size, True, True)
        # no time stamp or other text chunk, so an unchanged icon is an unchanged file
        Image.fromarray(rgb).save(os.path.join(icons_dir, "kravalon-%d.png" % size), optimize=True)
    with open(os.path.join(icons_dir, "kravalon.svg"), "w", encoding="ascii") as f:
        f.write(svg_text())


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "pictures"),
         sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "..", "..", "packaging", "linux", "icons"))
