"""The nine item glyphs of the inventory strip.

Each is drawn with cairo at eight times its size on white and shrunk.  The
bottom-left pixel is the strip's transparent colour: white for most glyphs,
but the lighter and the class book keep their white background drawn and
mark only that one pixel with an off-white that occurs nowhere else in them.
"""
import math
import os
import sys

import numpy as np

from bmp import write_bmp
from paint import canvas, shrink, rgb, linear, radial, fill_stroke, rounded_rect, ellipse

WHITE = (255, 255, 255)
KEY = {"Zapalovac": (238, 238, 237), "Tridnice": (251, 253, 251)}

BRASS = [(0, (130, 88, 22)), (0.3, (255, 226, 128)), (0.55, (214, 164, 58)), (1, (112, 74, 16))]
GOLD = [(0, (120, 82, 12)), (0.32, (255, 222, 112)), (0.6, (214, 160, 46)), (1, (110, 72, 10))]


# ---------------------------------------------------------------- cartridges
def cartridge(ctx, x, y, angle):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    # bullet first, the case mouth overlaps it
    ctx.move_to(23, -1.9)
    ctx.curve_to(27, -1.9, 29.5, -0.9, 31, 0)
    ctx.curve_to(29.5, 0.9, 27, 1.9, 23, 1.9)
    ctx.close_path()
    fill_stroke(ctx, linear(0, -2, 0, 2, [(0, (120, 60, 30)), (0.35, (232, 150, 96)),
                                          (1, (110, 52, 24))]), (70, 34, 14), 0.45)
    ctx.move_to(0, -3.3)
    ctx.line_to(1.1, -3.3)
    ctx.line_to(1.1, -2.6)
    ctx.line_to(2.0, -2.6)
    ctx.line_to(2.0, -3.0)
    ctx.line_to(18.5, -2.8)
    ctx.line_to(21, -1.95)
    ctx.line_to(24, -1.95)
    ctx.line_to(24, 1.95)
    ctx.line_to(21, 1.95)
    ctx.line_to(18.5, 2.8)
    ctx.line_to(2.0, 3.0)
    ctx.line_to(2.0, 2.6)
    ctx.line_to(1.1, 2.6)
    ctx.line_to(1.1, 3.3)
    ctx.line_to(0, 3.3)
    ctx.close_path()
    fill_stroke(ctx, linear(0, -3.3, 0, 3.3, BRASS), (92, 60, 10), 0.45)
    ctx.restore()


def naboje(ctx):
    for x, y, deg in [(4, 9, 14), (3, 24, -4), (9, 42, -24), (27, 46, -70), (16, 31, 22)]:
        cartridge(ctx, x, y, math.radians(deg))


# ---------------------------------------------------------------- purse
def coin(ctx, cx, cy, rx, ry, silver=False):
    face = [(0, (255, 240, 150)), (1, (196, 146, 30))] if not silver else \
        [(0, (250, 250, 250)), (1, (140, 140, 146))]
    ellipse(ctx, cx, cy, rx, ry)
    fill_stroke(ctx, radial(cx, cy, 0, cx - rx / 3, cy - ry / 3, max(rx, ry), face),
                (110, 76, 8) if not silver else (80, 80, 86), 0.5)
    ellipse(ctx, cx, cy, rx * 0.7, ry * 0.7)
    ctx.set_source_rgb(*rgb(*((170, 120, 20) if not silver else (120, 120, 126))))
    ctx.set_line_width(0.35)
    ctx.stroke()


def penize(ctx):
    # the back half of the open purse, risen like an arch: leather outside,
    # red lining towards us, the metal frame along its rim
    ctx.move_to(8, 19)
    ctx.curve_to(8, 5, 40, 5, 40, 19)
    ctx.close_path()
    fill_stroke(ctx, linear(0, 7, 0, 19, [(0, (150, 40, 36)), (1, (60, 12, 10))]))
    ctx.move_to(8, 19)
    ctx.curve_to(8, 5, 40, 5, 40, 19)
    ctx.set_source(linear(0, 8, 0, 19, [(0, (246, 224, 140)), (1, (140, 104, 34))]))
    ctx.set_line_width(1.5)
    ctx.stroke()
    # inside of the purse, dark
    ellipse(ctx, 24, 19, 15, 5)
    ctx.set_source_rgb(*rgb(26, 14, 8))
    ctx.fill()
    # coins standing up in the mouth
    coin(ctx, 18, 17, 4.0, 4.4)
    coin(ctx, 26, 16, 4.0, 4.6, silver=True)
    coin(ctx, 32.5, 18, 3.6, 3.4)
    # the leather pouch
    ctx.move_to(8, 19)
    ctx.curve_to(5, 27, 2, 41, 13, 42)
    ctx.line_to(35, 42)
    ctx.curve_to(46, 41, 43, 27, 40, 19)
    ctx.curve_to(33, 24, 15, 24, 8, 19)
    ctx.close_path()
    fill_stroke(ctx, radial(24, 34, 1, 19, 28, 22, [(0, (104, 62, 36)), (0.6, (62, 34, 18)),
                                                   (1, (34, 18, 9))]), (20, 10, 5), 0.6)
    # seam and crease of the leather
    ctx.move_to(7.5, 25)
    ctx.curve_to(5, 33, 6, 39.5, 14, 40)
    ctx.line_to(34, 40)
    ctx.curve_to(42, 39.5, 43, 33, 40.5, 25)
    ctx.set_source_rgb(*rgb(140, 96, 60))
    ctx.set_line_width(0.45)
    ctx.set_dash([0.9, 0.7])
    ctx.stroke()
    ctx.set_dash([])
    # front half of the frame with its clasp knobs
    ctx.move_to(8, 19)
    ctx.curve_to(15, 24, 33, 24, 40, 19)
    ctx.set_source(linear(0, 18, 0, 24, [(0, (250, 226, 140)), (1, (140, 100, 30))]))
    ctx.set_line_width(1.5)
    ctx.stroke()
    for cx, cy in ((24, 22.2), (24, 8.2)):
        ellipse(ctx, cx, cy, 1.6, 1.6)
        fill_stroke(ctx, radial(cx, cy, 0, cx - 0.5, cy - 0.5, 1.6,
                                [(0, (255, 240, 170)), (1, (150, 110, 30))]), (90, 60, 10), 0.3)
    # spilled coins in front
    coin(ctx, 38, 42, 5.2, 3.0)
    coin(ctx, 30, 45, 4.6, 2.6, silver=True)
    coin(ctx, 43, 37, 3.6, 2.2)


# ---------------------------------------------------------------- bread roll
def fur_tufts(ctx, rng, x0, x1, y, n, length, colours):
    for _ in range(n):
        x = rng.uniform(x0, x1)
        a = rng.uniform(-math.pi * 0.9, -math.pi * 0.1) if length < 0 else \
            rng.uniform(math.pi * 0.1, math.pi * 0.9)
        L = abs(length) * rng.uniform(0.5, 1.0)
        ctx.move_to(x, y + rng.uniform(-1, 1))
        ctx.rel_line_to(math.cos(a) * L, math.sin(a) * L)
        c = colours[rng.integers(len(colours))]
        ctx.set_source_rgb(*rgb(*c))
        ctx.set_line_width(0.45)
        ctx.stroke()


def bulka(ctx):
    rng = np.random.default_rng(3)
    fur = [(150, 104, 60), (190, 150, 100), (110, 72, 40), (220, 190, 150)]
    # bottom half of the roll
    ctx.move_to(8, 35)
    ctx.line_to(66, 35)
    ctx.curve_to(67, 41, 64, 45, 58, 45)
    ctx.line_to(16, 45)
    ctx.curve_to(10, 45, 7, 41, 8, 35)
    ctx.close_path()
    fill_stroke(ctx, linear(0, 35, 0, 45, [(0, (246, 214, 150)), (0.3, (214, 150, 70)),
                                           (1, (150, 90, 36))]), (110, 62, 22), 0.6)
    # lettuce rim
    ctx.move_to(5, 33)
    for i in range(16):
        ctx.curve_to(5 + i * 4 + 1, 37, 5 + i * 4 + 3, 37, 5 + (i + 1) * 4, 33)
    ctx.line_to(69, 31)
    ctx.line_to(5, 31)
    ctx.close_path()
    fill_stroke(ctx, (96, 176, 48), (40, 110, 20), 0.45)
    # the furry body squashed inside
    ellipse(ctx, 34, 29, 30, 5.5)
    fill_stroke(ctx, linear(0, 23, 0, 35, [(0, (196, 156, 104)), (1, (120, 80, 44))]),
                (80, 50, 24), 0.4)
    fur_tufts(ctx, rng, 6, 62, 34, 90, 3.2, fur)
    fur_tufts(ctx, rng, 6, 62, 24.5, 60, -2.4, fur)
    # a little tail on the left
    ctx.move_to(5, 28)
    ctx.curve_to(1, 26, 1, 31, 3.5, 32)
    ctx.set_source_rgb(*rgb(200, 140, 130))
    ctx.set_line_width(1.0)
    ctx.stroke()
    # top half of the roll
    ctx.move_to(5, 26)
    ctx.curve_to(5, 6, 20, 3, 37, 3)
    ctx.curve_to(54, 3, 69, 6, 69, 26)
    ctx.curve_to(50, 28, 24, 28, 5, 26)
    ctx.close_path()
    fill_stroke(ctx, radial(30, 8, 1, 28, 6, 36, [(0, (250, 214, 140)), (0.45, (222, 150, 62)),
                                                 (1, (150, 84, 28))]), (110, 58, 18), 0.6)
    for _ in range(22):
        a = rng.uniform(0.15, 0.85) * math.pi
        r = rng.uniform(0.2, 0.9)
        sx = 37 - math.cos(a) * 29 * r
        sy = 25 - math.sin(a) * 20 * r
        ellipse(ctx, sx, sy, 1.0, 0.55)
        ctx.set_source_rgb(*rgb(252, 240, 200))
        ctx.fill()
    # the head peeping out at the front right
    hx, hy = 56, 30
    for ex in (-5.2, 5.2):
        ellipse(ctx, hx + ex, hy - 6, 2.6, 2.8)
        fill_stroke(ctx, (232, 160, 160), (100, 60, 40), 0.4)
    ellipse(ctx, hx, hy, 8.5, 7)
    fill_stroke(ctx, radial(hx, hy, 0, hx - 2, hy - 3, 9, [(0, (236, 206, 160)), (0.7, (176, 128, 76)),
                                                          (1, (120, 80, 40))]), (70, 44, 20), 0.5)
    fur_tufts(ctx, rng, hx - 7, hx + 7, hy - 6.3, 30, -1.8, fur)
    # muzzle, eyes, nose, whiskers
    ellipse(ctx, hx, hy + 3, 4, 2.8)
    fill_stroke(ctx, (248, 236, 216))
    for ex in (-3.3, 3.3):
        ellipse(ctx, hx + ex, hy - 1.2, 1.6, 1.9)
        ctx.set_source_rgb(0.04, 0.03, 0.03)
        ctx.fill()
        ellipse(ctx, hx + ex - 0.5, hy - 1.8, 0.5, 0.5)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    ellipse(ctx, hx, hy + 1.8, 1.2, 0.9)
    fill_stroke(ctx, (220, 110, 120))
    ctx.set_source_rgb(*rgb(60, 40, 30))
    ctx.set_line_width(0.3)
    for dy in (-0.5, 0.8):
        for side in (-1, 1):
            ctx.move_to(hx + side * 2.5, hy + 3 + dy)
            ctx.line_to(hx + side * 11, hy + 2 + dy * 2.5)
            ctx.stroke()
    # paws over the lower roll
    for px in (50, 61):
        ellipse(ctx, px, 36.5, 2.2, 1.6)
        fill_stroke(ctx, (236, 180, 170), (110, 70, 50), 0.4)


# ---------------------------------------------------------------- lighter
def zapalovac(ctx):
    # body
    rounded_rect(ctx, 3, 13, 13, 33, 2.6)
    fill_stroke(ctx, linear(3, 0, 16, 0, [(0, (8, 80, 28)), (0.28, (70, 206, 104)),
                                          (0.5, (26, 150, 62)), (1, (6, 70, 24))]), (4, 46, 14), 0.6)
    # the fuel seen through the plastic
    ctx.rectangle(4.5, 23, 10, 0.6)
    fill_stroke(ctx, (150, 236, 170))
    # metal hood
    ctx.move_to(3.4, 13.6)
    ctx.line_to(3.4, 6.5)
    ctx.line_to(15.6, 6.5)
    ctx.line_to(15.6, 13.6)
    ctx.close_path()
    fill_stroke(ctx, linear(3, 0, 16, 0, [(0, (120, 122, 128)), (0.35, (236, 238, 242)),
                                          (1, (104, 106, 112))]), (50, 52, 56), 0.5)
    for hx in (6, 8.5, 11, 13.5):
        ellipse(ctx, hx, 9.5, 0.55, 0.8)
        ctx.set_source_rgb(0.2, 0.2, 0.22)
        ctx.fill()
    # flint wheel and gas lever
    ellipse(ctx, 7.3, 5.6, 2.8, 2.8)
    fill_stroke(ctx, radial(7.3, 5.6, 0, 6.5, 4.8, 2.8, [(0, (170, 170, 176)), (1, (40, 40, 44))]),
                (20, 20, 22), 0.45)
    ctx.set_source_rgb(0.12, 0.12, 0.13)
    ctx.set_line_width(0.3)
    for k in range(10):
        a = k * math.pi / 5
        ctx.move_to(7.3 + math.cos(a) * 1.4, 5.6 + math.sin(a) * 1.4)
        ctx.line_to(7.3 + math.cos(a) * 2.7, 5.6 + math.sin(a) * 2.7)
        ctx.stroke()
    rounded_rect(ctx, 10.3, 3.4, 5.2, 3.4, 0.8)
    fill_stroke(ctx, (34, 34, 36), (10, 10, 10), 0.3)


# ---------------------------------------------------------------- hairy ball
def mic(ctx):
    rng = np.random.default_rng(11)
    cx, cy, r = 23.5, 24.5, 17.5
    ellipse(ctx, cx, cy, r, r)
    ctx.set_source(radial(cx, cy, 0, cx - 6, cy - 7, r, [(0, (240, 252, 130)), (0.55, (196, 222, 44)),
                                                         (1, (118, 150, 14))]))
    ctx.fill()
    # the seam, under the fuzz
    ctx.move_to(cx - 15, cy - 8)
    ctx.curve_to(cx - 4, cy - 2, cx - 4, cy + 10, cx - 10, cy + 14)
    ctx.move_to(cx + 15, cy + 8)
    ctx.curve_to(cx + 4, cy + 2, cx + 4, cy - 10, cx + 10, cy - 14)
    ctx.set_source_rgb(*rgb(248, 250, 220))
    ctx.set_line_width(1.3)
    ctx.stroke()
    # fuzz: short hairs all over, longer and sticking out at the rim
    pal = [(220, 240, 80), (176, 204, 34), (246, 252, 160), (140, 170, 20), (200, 226, 60)]
    ctx.set_line_width(0.32)
    for _ in range(2600):
        rr = r * math.sqrt(rng.uniform(0, 1.0))
        a = rng.uniform(0, 2 * math.pi)
        x, y = cx + rr * math.cos(a), cy + rr * math.sin(a)
        out = rr / r
        d = a + rng.normal(0, 0.9)
        L = rng.uniform(0.8, 1.8) + 3.2 * out ** 6 * rng.uniform(0.4, 1.0)
        ctx.move_to(x, y)
        ctx.rel_line_to(math.cos(d) * L, math.sin(d) * L)
        shade = 1.0 - 0.35 * max(0.0, (x - cx + y - cy) / (2 * r))
        c = pal[rng.integers(len(pal))]
        ctx.set_source_rgb(*rgb(*(v * shade for v in c)))
        ctx.stroke()


# ---------------------------------------------------------------- class book
def tl2(ctx, x, y, h, w):
    """The letters T, L, 2 as strokes in a box of height h, each letter w wide."""
    g = w * 0.35
    ctx.move_to(x, y)
    ctx.line_to(x + w, y)
    ctx.move_to(x + w / 2, y)
    ctx.line_to(x + w / 2, y + h)
    x += w + g
    ctx.move_to(x + 0.2, y)
    ctx.line_to(x + 0.2, y + h)
    ctx.line_to(x + w, y + h)
    x += w + g
    ctx.move_to(x, y + h * 0.28)
    ctx.curve_to(x, y - h * 0.08, x + w, y - h * 0.08, x + w, y + h * 0.3)
    ctx.curve_to(x + w, y + h * 0.55, x, y + h * 0.8, x, y + h)
    ctx.line_to(x + w, y + h)


def tridnice(ctx):
    # pages showing at the right and bottom
    ctx.move_to(9, 4)
    ctx.line_to(40, 4.5)
    ctx.line_to(40, 45.5)
    ctx.line_to(9, 45.5)
    ctx.close_path()
    fill_stroke(ctx, (240, 232, 206), (120, 110, 90), 0.4)
    ctx.set_source_rgb(*rgb(190, 180, 150))
    ctx.set_line_width(0.25)
    for k in range(4):
        ctx.move_to(38.6 + k * 0.35, 6)
        ctx.line_to(38.6 + k * 0.35, 44.5)
        ctx.stroke()
    # front cover
    rounded_rect(ctx, 4, 2, 34.5, 42.5, 1.2)
    fill_stroke(ctx, linear(4, 0, 38, 0, [(0, (10, 52, 26)), (0.18, (30, 104, 56)),
                                          (0.6, (20, 84, 44)), (1, (12, 60, 30))]), (4, 30, 14), 0.6)
    # spine hinge and ridges
    ctx.rectangle(4.6, 2.5, 3.4, 41.5)
    fill_stroke(ctx, (8, 44, 22))
    ctx.set_source_rgb(*rgb(60, 130, 80))
    ctx.set_line_width(0.4)
    for y in (7, 39):
        ctx.move_to(4.8, y)
        ctx.line_to(7.8, y)
        ctx.stroke()
    # the label
    ctx.rectangle(12, 13, 22.5, 14)
    fill_stroke(ctx, (255, 255, 255), (6, 36, 18), 0.6)
    tl2(ctx, 14.5, 16.2, 7.6, 4.8)
    ctx.set_source_rgb(0.05, 0.05, 0.05)
    ctx.set_line_width(1.5)
    ctx.set_line_cap(1)
    ctx.stroke()


# ---------------------------------------------------------------- rifle
# The rifle is drawn pixel by pixel at its own size.  Shrunk from a large
# drawing, its bolt, trigger and sight are a pixel or two each and smear into
# grey; placed by hand they stay sharp.  It lies sheared rather than rotated:
# every column climbs one pixel in three, so its long lines step evenly and
# the cross pieces (band, receiver ends, butt plate) stay upright.
STEEL_EDGE, STEEL_DARK, STEEL = (22, 23, 28), (62, 66, 76), (110, 115, 128)
STEEL_LIGHT, STEEL_SHINE = (168, 174, 188), (222, 226, 234)
WOOD_EDGE, WOOD_DARK, WOOD = (62, 30, 10), (120, 64, 26), (162, 94, 42)
WOOD_LIGHT, WOOD_GRAIN = (210, 140, 74), (138, 76, 30)
RIFLE_MUZZLE_ROW = 41  # the barrel's top edge at the muzzle


def rifle_row(u, v):
    """Screen row of the point v rows below the barrel's top edge, u columns in."""
    return RIFLE_MUZZLE_ROW + v - u // 3


def puska(w, h):
    a = np.full((h, w, 3), 255, np.uint8)
    K, D, M, L, S = STEEL_EDGE, STEEL_DARK, STEEL, STEEL_LIGHT, STEEL_SHINE
    o, d, m, l = WOOD_EDGE, WOOD_DARK, WOOD, WOOD_LIGHT

    def put(u, v, c):
        a[rifle_row(u, v), u] = c

    def column(u, top, colours):
        for i, c in enumerate(colours):
            put(u, top + i, c)

    # fore-end under the barrel, from the receiver to a rounded tip
    for u in range(26, 63):
        column(u, 3, [l, m, d, o] if u > 27 else ([m, o] if u == 26 else [m, d, o]))
    # barrel: lit top, highlight, black underside reads as a round tube;
    # then the muzzle and the front sight
    for u in range(1, 63):
        column(u, 0, [D, L, K])
    column(1, 0, [K, K, K])
    put(3, -1, K)
    put(4, -1, K)
    # barrel band
    column(36, 0, [K, M, K, M, D, K])
    column(37, 0, [K, D, K, D, D, K])

    # stock: slim wrist, the pistol grip swelling down, then the belly runs
    # to the toe one pixel in six, an even step like the barrel's
    def belly(u):
        if u <= 81:
            return 4
        if u <= 86:
            return min(4 + (u - 81), 8)
        return 9 + (u - 84) // 6

    for u in range(78, 107):
        b = belly(u)
        wood = [o]
        for v in range(-1, b + 1):
            wood.append(l if v == -1 else m if (v + 2) / (b + 3) < 0.6 else d)
        column(u, -2, wood + [o])
    for u in range(92, 104):
        put(u, 4 + (u - 92) // 4, WOOD_GRAIN)
    column(107, -2, [K] + [D] * (belly(106) + 3) + [K])
    column(108, -2, [K] * (belly(106) + 5))

    # receiver: the bolt's light cylinder on top, its slot, the body
    for u in range(62, 78):
        column(u, -2, [K, S, L, K if 65 <= u <= 75 else M, M, D, K])
    column(62, -2, [K] * 7)
    column(77, -2, [K] * 7)
    # trigger guard hanging under the receiver, the trigger inside it
    for u, v in [(64, 5), (64, 6), (65, 7), (66, 8), (67, 8), (68, 8), (69, 8), (70, 8),
                 (71, 7), (72, 6), (73, 5), (68, 5), (68, 6), (67, 7)]:
        put(u, v, K)

    # bolt handle out of the back of the bolt, bent down, with a round knob;
    # square to the screen, not sheared, so the knob stays round
    x, y = 76, rifle_row(76, 0)
    a[y + 1, x + 1] = D
    a[y + 2, x + 2] = D
    for r, row in enumerate([" KK ", "KSMK", "KMDK", " KK "]):
        for c, ch in enumerate(row):
            if ch != " ":
                a[y + 3 + r, x + 2 + c] = {"K": K, "S": S, "M": M, "D": D}[ch]
    return a


# ---------------------------------------------------------------- bust
def bysta(ctx):
    gold = linear(2, 0, 22, 0, GOLD)
    edge = (96, 62, 6)
    # pedestal
    ctx.rectangle(4.5, 41.5, 15, 5.5)
    fill_stroke(ctx, gold, edge, 0.5)
    ctx.rectangle(3, 39.5, 18, 2.4)
    fill_stroke(ctx, gold, edge, 0.5)
    # shoulders and chest
    ctx.move_to(3, 39.5)
    ctx.curve_to(0.6, 37, 0.4, 30, 3.5, 28.5)
    ctx.curve_to(5.5, 27.2, 7.5, 26.8, 9, 26.5)
    ctx.line_to(15, 26.5)
    ctx.curve_to(16.5, 26.8, 18.5, 27.2, 20.5, 28.5)
    ctx.curve_to(23.6, 30, 23.4, 37, 21, 39.5)
    ctx.close_path()
    fill_stroke(ctx, gold, edge, 0.5)
    # folds of a coat over the chest
    ctx.set_source_rgb(*rgb(150, 104, 20))
    ctx.set_line_width(0.4)
    for x0, x1 in ((5, 8), (19, 16)):
        ctx.move_to(x0, 30)
        ctx.curve_to(x0, 33, x1, 35, x1, 39)
        ctx.stroke()
    # neck
    ctx.rectangle(9.5, 22, 5, 7)
    fill_stroke(ctx, gold)
    # head
    ellipse(ctx, 12, 14.5, 5.6, 7.2)
    fill_stroke(ctx, radial(12, 14, 0, 10, 11.5, 8, [(0, (255, 232, 140)), (0.6, (220, 168, 52)),
                                                     (1, (130, 88, 14))]), edge, 0.5)
    # ears
    for ex in (6.2, 17.8):
        ellipse(ctx, ex, 15, 1.1, 2)
        fill_stroke(ctx, (200, 150, 40), edge, 0.35)
    # hair: a darker cap with wavy strands
    ctx.move_to(6.5, 13)
    ctx.curve_to(6, 6, 18, 6, 17.5, 13)
    ctx.curve_to(15, 9.5, 9, 9.5, 6.5, 13)
    ctx.close_path()
    fill_stroke(ctx, (176, 124, 26))
    # the beard, long and pointed over the chest
    ctx.move_to(6.6, 16)
    ctx.curve_to(6.5, 24, 9, 29, 12, 34)
    ctx.curve_to(15, 29, 17.5, 24, 17.4, 16)
    ctx.curve_to(15, 21, 9, 21, 6.6, 16)
    ctx.close_path()
    fill_stroke(ctx, linear(6, 0, 18, 0, [(0, (150, 104, 20)), (0.35, (246, 206, 96)),
                                          (1, (130, 88, 12))]), edge, 0.45)
    ctx.set_source_rgb(*rgb(140, 96, 16))
    ctx.set_line_width(0.3)
    for bx in (9.5, 12, 14.5):
        ctx.move_to(bx, 21)
        ctx.curve_to(bx, 25, 12 + (bx - 12) * 0.4, 28, 12 + (bx - 12) * 0.2, 31)
        ctx.stroke()
    # moustache, eyes and brows, nose
    ctx.move_to(8.5, 18.8)
    ctx.curve_to(10, 17, 11.5, 17.6, 12, 18.2)
    ctx.curve_to(12.5, 17.6, 14, 17, 15.5, 18.8)
    ctx.set_source_rgb(*rgb(120, 80, 10))
    ctx.set_line_width(0.7)
    ctx.stroke()
    for ex in (9.8, 14.2):
        ctx.move_to(ex - 1.4, 12.6)
        ctx.line_to(ex + 1.4, 12.6)
        ctx.set_line_width(0.6)
        ctx.stroke()
        ellipse(ctx, ex, 14, 0.8, 0.5)
        ctx.set_source_rgb(*rgb(110, 72, 8))
        ctx.fill()
    ctx.move_to(12, 13.5)
    ctx.line_to(11.2, 16.5)
    ctx.line_to(12.6, 16.7)
    ctx.set_source_rgb(*rgb(150, 100, 20))
    ctx.set_line_width(0.45)
    ctx.stroke()


# ---------------------------------------------------------------- oil
def olej(ctx):
    body = linear(3, 0, 27, 0, [(0, (92, 94, 100)), (0.3, (214, 216, 222)), (0.65, (156, 158, 164)),
                                (1, (84, 86, 92))])
    # cap and spout
    ctx.rectangle(18.5, 7, 6, 4)
    fill_stroke(ctx, body, (50, 50, 54), 0.45)
    rounded_rect(ctx, 17.5, 1.8, 8, 5.6, 0.9)
    fill_stroke(ctx, linear(17.5, 0, 25.5, 0, [(0, (120, 10, 10)), (0.35, (240, 70, 60)),
                                               (1, (110, 8, 8))]), (60, 0, 0), 0.45)
    for k in range(5):
        ctx.move_to(18.8 + k * 1.4, 2.4)
        ctx.line_to(18.8 + k * 1.4, 6.8)
    ctx.set_source_rgb(*rgb(120, 10, 10))
    ctx.set_line_width(0.3)
    ctx.stroke()
    # bottle with the handle at the top left
    ctx.move_to(3, 46)
    ctx.line_to(3, 12)
    ctx.curve_to(3, 8, 5, 6, 9, 6)
    ctx.line_to(13, 6)
    ctx.curve_to(15, 6, 16, 9, 18, 10.5)
    ctx.line_to(25, 10.5)
    ctx.curve_to(27, 11, 27.5, 13, 27.5, 15)
    ctx.line_to(27.5, 46)
    ctx.curve_to(27.5, 47.5, 26.5, 48, 25, 48)
    ctx.line_to(5.5, 48)
    ctx.curve_to(4, 48, 3, 47.5, 3, 46)
    ctx.close_path()
    fill_stroke(ctx, body, (46, 48, 52), 0.6)
    # the hole of the handle
    rounded_rect(ctx, 5.8, 9, 6, 7.5, 2.4)
    fill_stroke(ctx, (255, 255, 255), (60, 62, 66), 0.5)
    # label: yellow with a red band and a few lines of print
    ctx.rectangle(5.5, 21, 19.5, 22)
    fill_stroke(ctx, linear(5.5, 0, 25, 0, [(0, (220, 170, 0)), (0.3, (255, 226, 40)),
                                            (1, (214, 160, 0))]), (120, 90, 0), 0.4)
    ctx.rectangle(5.5, 26, 19.5, 6.5)
    ctx.set_source(linear(5.5, 0, 25, 0, [(0, (170, 10, 10)), (0.3, (236, 36, 30)), (1, (160, 8, 8))]))
    ctx.fill()
    ctx.set_source_rgb(1, 0.95, 0.8)
    ctx.set_line_width(0.9)
    ctx.move_to(8, 29.3)
    ctx.line_to(22.5, 29.3)
    ctx.stroke()
    ctx.set_source_rgb(*rgb(90, 60, 0))
    ctx.set_line_width(0.5)
    for y, x1 in ((35.5, 21), (37.5, 18), (39.5, 20.5)):
        ctx.move_to(8, y)
        ctx.line_to(x1, y)
        ctx.stroke()


GLYPHS = [  # name, width, height, painter
    ("Naboje", 48, 48, naboje),
    ("Penize", 48, 48, penize),
    ("Bulka", 74, 48, bulka),
    ("Zapalovac", 19, 48, zapalovac),
    ("Mic", 47, 48, mic),
    ("Tridnice", 43, 48, tridnice),
    ("Puska", 111, 48, puska),
    ("Bysta", 24, 48, bysta),
    ("Olej", 30, 49, olej),
]


PIXEL_ART = {"Puska"}  # painted straight into the array at their size


def render(name, w, h, painter):
    if name in PIXEL_ART:
        a = painter(w, h)
    else:
        surf, ctx = canvas(w, h)
        painter(ctx)
        a = shrink(surf, w, h)
    key = KEY.get(name, WHITE)
    if key != WHITE:
        # the key colour must be unique to the corner pixel: nudge any look-alike
        same = np.all(a == key, axis=2)
        a[same, 2] = a[same, 2] - 1
    a[h - 1, 0] = key
    return a


def main(out_dir):
    for name, w, h, painter in GLYPHS:
        write_bmp(os.path.join(out_dir, name + ".bmp"), render(name, w, h, painter))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "pictures"))
