"""Hrubomil: the player's portrait on the intro panel, 102 x 107.

A stylised, shaded close-up: a grimacing, wild-eyed man with a shock of grey
hair against a dark background.  Drawn large with cairo and shrunk; at this
size the expression has to come from strong shapes (whites all round the
eyes, bared teeth, deep folds), not from detail.
"""
import math
import os
import sys

import numpy as np

from bmp import write_bmp
from paint import canvas, shrink, rgb, linear, radial, fill_stroke, ellipse

W, H = 102, 107
CX, CY = 51, 58  # centre of the face


def hair(ctx, rng, n, root_fn, length, width, pal, spread=0.6):
    for _ in range(n):
        x, y, a = root_fn(rng)
        a += rng.normal(0, spread)
        L = length * rng.uniform(0.5, 1.2)
        bend = rng.normal(0, 0.5)
        ctx.move_to(x, y)
        mx = x + math.cos(a) * L * 0.5 + math.cos(a + 1.57) * bend * 3
        my = y + math.sin(a) * L * 0.5 + math.sin(a + 1.57) * bend * 3
        ctx.curve_to(mx, my, mx, my, x + math.cos(a + bend * 0.4) * L, y + math.sin(a + bend * 0.4) * L)
        c = pal[rng.integers(len(pal))]
        ctx.set_source_rgb(*rgb(*c))
        ctx.set_line_width(width * rng.uniform(0.6, 1.3))
        ctx.stroke()


def scalp_root(rng):
    """A point on the upper rim of the head and the outward direction there."""
    t = rng.uniform(math.pi * 0.98, math.pi * 2.02)
    x = CX + 31 * math.cos(t)
    y = CY - 6 + 40 * math.sin(t)
    return x, y, t


def draw(ctx):
    rng = np.random.default_rng(5)
    greys = [(150, 150, 148), (190, 190, 186), (222, 222, 218), (120, 118, 116), (240, 240, 236)]

    # dark background with a faint warm glow behind the head
    ctx.set_source(radial(CX, CY, 0, CX, CY - 10, 70, [(0, (58, 44, 36)), (0.6, (26, 20, 18)),
                                                       (1, (8, 7, 6))]))
    ctx.paint()

    # shoulders and collar
    ctx.move_to(0, H)
    ctx.curve_to(4, 96, 22, 92, 34, 90)
    ctx.line_to(68, 90)
    ctx.curve_to(80, 92, 98, 96, 102, H)
    ctx.close_path()
    fill_stroke(ctx, linear(0, 90, 0, H, [(0, (70, 66, 62)), (1, (30, 28, 26))]))
    ctx.move_to(34, 90)
    ctx.line_to(44, H)
    ctx.line_to(58, H)
    ctx.line_to(68, 90)
    ctx.close_path()
    fill_stroke(ctx, (214, 206, 190), (90, 84, 76), 0.5)

    # the back mass of the hair, behind the head
    ellipse(ctx, CX, CY - 14, 42, 38)
    ctx.set_source(radial(CX, CY - 14, 5, CX - 8, CY - 26, 44, [(0, (170, 170, 166)), (0.7, (110, 110, 108)),
                                                              (1, (50, 50, 50))]))
    ctx.fill()
    hair(ctx, rng, 520, scalp_root, 19, 0.9, greys, 0.55)

    # ears
    for side in (-1, 1):
        ellipse(ctx, CX + side * 31, CY + 4, 5, 9)
        fill_stroke(ctx, (206, 140, 112), (110, 60, 44), 0.8)
        ellipse(ctx, CX + side * 31.5, CY + 4, 2.2, 5)
        ctx.set_source_rgb(*rgb(150, 86, 66))
        ctx.fill()

    # neck
    ctx.rectangle(CX - 14, CY + 24, 28, 12)
    fill_stroke(ctx, (170, 108, 84))

    # face: long, slightly narrower at the jaw
    ctx.move_to(CX, CY - 40)
    ctx.curve_to(CX + 24, CY - 40, CX + 31, CY - 22, CX + 30, CY)
    ctx.curve_to(CX + 30, CY + 22, CX + 20, CY + 36, CX, CY + 37)
    ctx.curve_to(CX - 20, CY + 36, CX - 30, CY + 22, CX - 30, CY)
    ctx.curve_to(CX - 31, CY - 22, CX - 24, CY - 40, CX, CY - 40)
    ctx.close_path()
    ctx.set_source(radial(CX, CY, 2, CX - 9, CY - 14, 42, [(0, (246, 196, 168)), (0.45, (222, 156, 124)),
                                                          (0.8, (176, 108, 82)), (1, (112, 62, 46))]))
    ctx.fill_preserve()
    ctx.set_source_rgb(*rgb(80, 40, 30))
    ctx.set_line_width(0.8)
    ctx.stroke()

    # stubble on the chin and cheeks
    for _ in range(380):
        a = rng.uniform(0.15, 0.85) * math.pi
        r = rng.uniform(0.55, 1.0)
        x = CX + math.cos(a) * 27 * r
        y = CY + 12 + math.sin(a) * 24 * r
        ellipse(ctx, x, y, 0.35, 0.35)
        ctx.set_source_rgba(*rgb(120, 100, 94), 0.4)
        ctx.fill()

    # fringe falling over the forehead in wild strands
    hair(ctx, rng, 140, lambda g: (CX + g.uniform(-24, 24), CY - 40 + g.uniform(-3, 2),
                                   math.pi / 2 + g.normal(0, 0.5)), 11, 0.8, greys, 0.35)

    ink = (84, 42, 30)
    # forehead wrinkles, raised hard
    ctx.set_line_width(0.9)
    for k, y in enumerate((CY - 27, CY - 23, CY - 19)):
        ctx.move_to(CX - 17 + k, y + 2)
        ctx.curve_to(CX - 8, y - 2, CX + 8, y - 2, CX + 17 - k, y + 2)
        ctx.set_source_rgba(*rgb(*ink), 0.75)
        ctx.stroke()
    # frown between the brows
    for dx in (-2, 2):
        ctx.move_to(CX + dx, CY - 17)
        ctx.line_to(CX + dx * 0.6, CY - 10)
    ctx.set_source_rgba(*rgb(*ink), 0.8)
    ctx.set_line_width(0.9)
    ctx.stroke()

    # eye sockets shaded, then the wide-open eyes
    for side in (-1, 1):
        ex, ey = CX + side * 13, CY - 5
        ellipse(ctx, ex, ey + 1, 10, 8)
        ctx.set_source(radial(ex, ey + 1, 3, ex, ey + 1, 10, [(0, (150, 86, 66)), (1, (214, 150, 120))]))
        ctx.fill()
        ellipse(ctx, ex, ey, 7.6, 6.4)
        fill_stroke(ctx, radial(ex, ey, 0, ex - 1, ey - 1, 8, [(0, (255, 255, 250)), (0.8, (236, 222, 214)),
                                                               (1, (200, 150, 140))]), (40, 16, 10), 1.1)
        # small irises staring, whites showing all round
        ix = ex - side * 1.2
        ellipse(ctx, ix, ey, 3.0, 3.0)
        fill_stroke(ctx, radial(ix, ey, 0, ix, ey, 3, [(0, (60, 90, 110)), (1, (90, 130, 150))]), (20, 20, 20), 0.5)
        ellipse(ctx, ix, ey, 1.4, 1.4)
        ctx.set_source_rgb(0, 0, 0)
        ctx.fill()
        ellipse(ctx, ix - 0.9, ey - 1, 0.6, 0.6)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
        # red veins
        ctx.set_source_rgba(0.75, 0.2, 0.2, 0.6)
        ctx.set_line_width(0.3)
        for a in (0.3, -0.4, 2.8, 3.5):
            ctx.move_to(ex + math.cos(a) * 7, ey + math.sin(a) * 5.5)
            ctx.line_to(ex + math.cos(a) * 4.2, ey + math.sin(a) * 3.3)
            ctx.stroke()
        # bags under the eyes
        ctx.move_to(ex - 7, ey + 6)
        ctx.curve_to(ex - 3, ey + 10, ex + 3, ey + 10, ex + 7, ey + 6)
        ctx.set_source_rgba(*rgb(*ink), 0.7)
        ctx.set_line_width(0.8)
        ctx.stroke()

    # bushy grey brows, inner ends pulled down into the frown
    for side in (-1, 1):
        def brow_root(g, side=side):
            t = g.uniform(0, 1)
            x = CX + side * (3 + 17 * t)
            y = CY - 13 - 5 * t + 2 * (1 - t)
            return x, y, (-math.pi / 2 if side > 0 else -math.pi / 2) + side * 0.9 * g.uniform(0.3, 1.2)
        hair(ctx, rng, 90, brow_root, 5.5, 1.0, greys, 0.4)

    # nose: long, lit on the left, shadow on the right
    ctx.move_to(CX - 2, CY - 9)
    ctx.curve_to(CX - 4, CY, CX - 7, CY + 7, CX - 7, CY + 11)
    ctx.curve_to(CX - 6, CY + 15, CX + 6, CY + 15, CX + 7, CY + 11)
    ctx.curve_to(CX + 7, CY + 7, CX + 4, CY, CX + 2, CY - 9)
    ctx.close_path()
    ctx.set_source(linear(CX - 7, 0, CX + 7, 0, [(0, (250, 206, 178)), (0.5, (228, 162, 130)),
                                                 (1, (160, 94, 70))]))
    ctx.fill()
    for side in (-1, 1):
        ellipse(ctx, CX + side * 3.3, CY + 12.5, 2.0, 1.2)
        ctx.set_source_rgb(*rgb(70, 30, 22))
        ctx.fill()
    ctx.move_to(CX + 4, CY - 6)
    ctx.curve_to(CX + 6, CY + 2, CX + 8, CY + 7, CX + 8, CY + 11)
    ctx.set_source_rgba(*rgb(*ink), 0.6)
    ctx.set_line_width(0.8)
    ctx.stroke()

    # deep folds from the nose to the stretched mouth corners
    for side in (-1, 1):
        ctx.move_to(CX + side * 8.5, CY + 8)
        ctx.curve_to(CX + side * 15, CY + 12, CX + side * 19, CY + 16, CX + side * 20.5, CY + 21)
        ctx.set_source_rgba(*rgb(*ink), 0.6)
        ctx.set_line_width(1.0)
        ctx.stroke()

    # the grimace: lips pulled back over clenched teeth
    my = CY + 23
    ctx.save()
    ctx.translate(CX, my)
    ctx.rotate(-0.07)
    ctx.translate(-CX, -my)
    ctx.move_to(CX - 19, my)
    ctx.curve_to(CX - 10, my - 6, CX + 10, my - 6, CX + 19, my)
    ctx.curve_to(CX + 10, my + 6, CX - 10, my + 6, CX - 19, my)
    ctx.close_path()
    fill_stroke(ctx, (150, 64, 56), (70, 24, 20), 0.8)
    ctx.move_to(CX - 16, my)
    ctx.curve_to(CX - 9, my - 4.2, CX + 9, my - 4.2, CX + 16, my)
    ctx.curve_to(CX + 9, my + 4.4, CX - 9, my + 4.4, CX - 16, my)
    ctx.close_path()
    ctx.set_source_rgb(*rgb(40, 10, 8))
    ctx.fill_preserve()
    ctx.save()
    ctx.clip()
    # upper and lower teeth, meeting edge to edge
    ctx.rectangle(CX - 16, my - 5, 32, 4.6)
    ctx.set_source(linear(0, my - 5, 0, my, [(0, (220, 206, 170)), (1, (248, 240, 220))]))
    ctx.fill()
    ctx.rectangle(CX - 15, my + 0.4, 30, 4.2)
    ctx.set_source(linear(0, my, 0, my + 4.6, [(0, (240, 232, 206)), (1, (190, 172, 140))]))
    ctx.fill()
    ctx.set_source_rgb(*rgb(110, 90, 70))
    ctx.set_line_width(0.45)
    for k in range(-5, 6):
        x = CX + k * 2.9
        ctx.move_to(x, my - 5)
        ctx.line_to(x, my + 5)
        ctx.stroke()
    ctx.move_to(CX - 16, my + 0.2)
    ctx.line_to(CX + 16, my + 0.2)
    ctx.set_source_rgb(*rgb(90, 60, 50))
    ctx.set_line_width(0.6)
    ctx.stroke()
    ctx.restore()
    ctx.restore()
    # chin crease
    ctx.move_to(CX - 6, CY + 32)
    ctx.curve_to(CX - 2, CY + 34, CX + 2, CY + 34, CX + 6, CY + 32)
    ctx.set_source_rgba(*rgb(*ink), 0.6)
    ctx.set_line_width(0.8)
    ctx.stroke()


def main(out_dir):
    surf, ctx = canvas(W, H, background=(0, 0, 0))
    draw(ctx)
    write_bmp(os.path.join(out_dir, "Hrubomil.bmp"), shrink(surf, W, H))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "pictures"))
