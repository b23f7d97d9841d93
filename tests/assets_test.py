#!/usr/bin/python3
"""Checks on the committed picture assets: exact BMP layout, the glyphs'
transparent colours, the plan features under their hot-spots (rectangles read
from form/layout.cpp), the fire's contrast behind the epilogue, the icon, and
the photographs' JPEG format when they are present."""
import glob
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

import numpy as np
from PIL import Image

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
PICS = os.path.join(ROOT, "assets", "pictures")
LAYOUT = os.path.join(ROOT, "form", "layout.cpp")
DESKTOP_ICONS = os.path.join(ROOT, "packaging", "linux", "icons")

# The drawings read the hot-spots from the layout with this module: the test
# reads them the same way.
sys.path.insert(0, os.path.join(ROOT, "assets", "drawings"))
import layout_spots  # noqa: E402

# name: (width, height, file bytes, bottom-left colour)
BITMAPS = {
    "Image1": (320, 240, 230454, None),
    "Image2": (320, 240, 230454, None),
    "Ohen": (320, 240, 230454, None),
    "Hrubomil": (102, 107, 33010, None),
    "Naboje": (48, 48, 6966, (255, 255, 255)),
    "Penize": (48, 48, 6966, (255, 255, 255)),
    "Bulka": (74, 48, 10806, (255, 255, 255)),
    "Zapalovac": (19, 48, 2934, (238, 238, 237)),
    "Mic": (47, 48, 6966, (255, 255, 255)),
    "Tridnice": (43, 48, 6390, (251, 253, 251)),
    "Puska": (111, 48, 16182, (255, 255, 255)),
    "Bysta": (24, 48, 3510, (255, 255, 255)),
    "Olej": (30, 49, 4562, (255, 255, 255)),
}
GLYPHS = ["Naboje", "Penize", "Bulka", "Zapalovac", "Mic", "Tridnice", "Puska", "Bysta", "Olej"]

# the solid colours the plans are drawn in
DOOR = (160, 160, 160)
CABINET = (139, 85, 38)
ARROW = (255, 0, 0)
SIGN = (128, 0, 0)
CYAN = (64, 224, 232)
PALE_YELLOW = (255, 250, 190)
ORANGE = (255, 140, 0)
GRASS = (40, 160, 40)
EARTH = (150, 118, 86)
WHITE = (255, 255, 255)
STAIRS = [(80, 80, 80), (214, 214, 214), (128, 128, 128)]  # dark, light, light hatch

VISIBLE_W, VISIBLE_H = 318, 238


def read_file(name):
    with open(os.path.join(PICS, name), "rb") as f:
        return f.read()


def bmp_pixels(data):
    off = struct.unpack_from("<I", data, 10)[0]
    w, h = struct.unpack_from("<ii", data, 18)
    row = (w * 3 + 3) & ~3
    px = np.frombuffer(data, np.uint8, row * h, off).reshape(h, row)
    return px[:, :w * 3].reshape(h, w, 3)[::-1, :, ::-1], px[:, w * 3:]


def load(name):
    return bmp_pixels(read_file(name + ".bmp"))[0]


def luminance(rgb):
    c = np.asarray(rgb, dtype=np.float64) / 255
    lin = np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)
    return lin @ np.array([0.2126, 0.7152, 0.0722])


def is_colour(img, colour):
    return np.all(img == np.array(colour, np.uint8), axis=2)


class BitmapFormat(unittest.TestCase):
    def test_every_bitmap_has_the_exact_stored_layout(self):
        for name, (w, h, size, corner) in BITMAPS.items():
            with self.subTest(name):
                data = read_file(name + ".bmp")
                self.assertEqual(len(data), size)
                sig, fsize, r1, r2, off = struct.unpack_from("<2sIHHI", data, 0)
                self.assertEqual((sig, fsize, r1, r2, off), (b"BM", size, 0, 0, 54))
                info = struct.unpack_from("<IiiHHIIiiII", data, 14)
                row = (w * 3 + 3) & ~3
                self.assertEqual(info, (40, w, h, 1, 24, 0, row * h, 3780, 3780, 0, 0))
                px, pad = bmp_pixels(data)
                self.assertFalse(pad.any(), "row padding must be zero bytes")
                if corner is not None:
                    self.assertEqual(tuple(px[h - 1, 0]), corner)

    def test_off_white_keys_mark_only_the_corner_pixel(self):
        for name in ("Zapalovac", "Tridnice"):
            with self.subTest(name):
                px = load(name)
                key = BITMAPS[name][3]
                self.assertEqual(int(is_colour(px, key).sum()), 1)
                # their background is drawn white, not transparent
                self.assertEqual(tuple(px[0, 0]), WHITE)

    def test_glyphs_stand_on_white_and_show_something(self):
        for name in GLYPHS:
            with self.subTest(name):
                px = load(name)
                for y, x in ((0, 0), (0, -1), (-1, -1)):
                    self.assertEqual(tuple(px[y, x]), WHITE)
                drawn = ~np.all(px > 235, axis=2)
                self.assertGreater(drawn.mean(), 0.15)


class Rifle(unittest.TestCase):
    def test_rifle_is_pixel_art_in_a_few_flat_colours(self):
        # a shrunk drawing smears the bolt and trigger into dozens of blends
        px = load("Puska")
        colours = np.unique(px.reshape(-1, 3), axis=0)
        self.assertLessEqual(len(colours), 12)


class Plans(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.spots = layout_spots.hot_spots(LAYOUT)
        cls.img = {"PlanA": load("Image1"), "PlanB": load("Image2")}

    def area(self, plan, name, dx0=0, dy0=0, dx1=0, dy1=0):
        l, t, w, h = self.spots[plan][name]
        return self.img[plan][t + dy0:t + h + dy1, l + dx0:l + w + dx1]

    def count(self, plan, name, colour):
        return int(is_colour(self.area(plan, name), colour).sum())

    def test_layout_has_all_hot_spots_inside_the_visible_picture(self):
        self.assertEqual(len(self.spots["PlanA"]), 11)
        self.assertEqual(len(self.spots["PlanB"]), 8)
        for plan, spots in self.spots.items():
            for name, (l, t, w, h) in spots.items():
                with self.subTest(name):
                    self.assertTrue(l >= 0 and t >= 0 and l + w <= VISIBLE_W and t + h <= VISIBLE_H)

    def test_hot_spots_of_a_plan_do_not_overlap(self):
        for plan, spots in self.spots.items():
            items = list(spots.items())
            for i, (a, (al, at, aw, ah)) in enumerate(items):
                for b, (bl, bt, bw, bh) in items[i + 1:]:
                    overlap = al < bl + bw and bl < al + aw and at < bt + bh and bt < at + ah
                    self.assertFalse(overlap, "%s: %s overlaps %s" % (plan, a, b))

    def test_each_hot_spot_covers_its_feature(self):
        cases = [  # plan, hot-spot, colour, at least this many pixels
            ("PlanA", "Place9", DOOR, 250), ("PlanA", "Place11", DOOR, 250),
            ("PlanA", "Place12", DOOR, 250), ("PlanA", "Place13", DOOR, 250),
            ("PlanA", "Place14", DOOR, 250), ("PlanA", "Place18", CABINET, 80),
            ("PlanA", "Place10", ARROW, 80), ("PlanA", "Place16", ARROW, 80),
            ("PlanA", "NaPlanB", SIGN, 500), ("PlanA", "Place17", CYAN, 1500),
            ("PlanA", "Place15", CYAN, 1200),
            ("PlanB", "Place2", DOOR, 250), ("PlanB", "Place3", DOOR, 400),
            ("PlanB", "Place4", DOOR, 250), ("PlanB", "NaPlanA", SIGN, 800),
            ("PlanB", "Place6", ORANGE, 300), ("PlanB", "Place6", PALE_YELLOW, 60),
            ("PlanB", "Place5", WHITE, 500),
        ]
        for plan, name, colour, least in cases:
            with self.subTest(name=name, colour=colour):
                self.assertGreaterEqual(self.count(plan, name, colour), least)

    def test_marker_colours_appear_only_under_their_hot_spots(self):
        # the arrows, signs and cyan rooms are what the player aims at
        cases = [("PlanA", ARROW, ["Place10", "Place16"]), ("PlanA", SIGN, ["NaPlanB"]),
                 ("PlanA", CYAN, ["Place17", "Place15"]), ("PlanB", SIGN, ["NaPlanA"]),
                 ("PlanB", ORANGE, ["Place6"])]
        for plan, colour, names in cases:
            with self.subTest(plan=plan, colour=colour):
                total = int(is_colour(self.img[plan], colour).sum())
                inside = sum(self.count(plan, n, colour) for n in names)
                self.assertGreater(total, 0)
                self.assertEqual(inside, total)

    def test_doors_have_a_handle_mark(self):
        for plan, names in (("PlanA", ["Place9", "Place11", "Place12", "Place13", "Place14"]),
                            ("PlanB", ["Place2", "Place3", "Place4"])):
            for name in names:
                with self.subTest(name):
                    a = self.area(plan, name)
                    door = is_colour(a, DOOR)
                    black = is_colour(a, (0, 0, 0))
                    # a black mark inside the door: grey above it and to its left,
                    # which no pixel of the door's outline has
                    mark = black[1:, 1:] & door[:-1, 1:] & door[1:, :-1]
                    self.assertTrue(mark.any())

    def test_double_door_has_two_leaves(self):
        a = self.area("PlanB", "Place3")
        row = is_colour(a, DOOR)[a.shape[0] * 3 // 4]
        runs = np.count_nonzero(np.diff(row.astype(int)) == 1) + int(row[0])
        self.assertEqual(runs, 2)

    def test_surroundings_of_the_lower_features(self):
        # Place14's door stands above the pale yellow annex
        self.assertGreater(int(is_colour(self.area("PlanA", "Place14", dy0=40, dy1=20),
                                         PALE_YELLOW).sum()), 100)
        # Place6's yard lies above grass
        self.assertGreater(int(is_colour(self.area("PlanB", "Place6", dy0=41, dy1=12),
                                         GRASS).sum()), 40)
        # Place5's white room has the stepped pale yellow wall on its left
        self.assertGreater(int(is_colour(self.area("PlanB", "Place5", dx0=-12, dx1=-23),
                                         PALE_YELLOW).sum()), 40)
        # the lower staircase under Place7, and its cellar flight under Place8 below ground
        for name in ("Place7", "Place8"):
            with self.subTest(name):
                a = self.area("PlanB", name)
                stairs = sum(int(is_colour(a, c).sum()) for c in STAIRS)
                self.assertGreater(stairs, 80)
        cellar = self.area("PlanB", "Place8", dy0=12)
        self.assertGreater(sum(int(is_colour(cellar, c).sum()) for c in STAIRS), 40)
        beside = self.area("PlanB", "Place8", dx0=-12, dx1=-60, dy0=12)
        self.assertTrue(is_colour(beside, EARTH).all(), "the cellar flight should be below ground")

    def test_plans_have_roof_floors_and_staircase(self):
        for plan in ("PlanA", "PlanB"):
            with self.subTest(plan):
                img = self.img[plan]
                roof = is_colour(img[:40], (196, 52, 36))
                self.assertGreater(roof.mean(), 0.4)
                # at least three full-width black floor lines inside the building
                black_rows = (is_colour(img[40:235, 20:300], (0, 0, 0)).mean(axis=1) > 0.9).sum()
                self.assertGreaterEqual(black_rows, 6)
                stairs = [int(is_colour(img[:, 110:200], c).sum()) for c in STAIRS[:2]]
                self.assertTrue(all(s > 300 for s in stairs), stairs)


class Fire(unittest.TestCase):
    def test_black_text_is_readable_over_the_whole_text_area(self):
        px = load("Ohen")
        area = px[24:206, 8:316]
        contrast = (luminance(area) + 0.05) / 0.05
        self.assertGreaterEqual(contrast.min(), 4.5)

    def test_looks_like_fire(self):
        px = load("Ohen").astype(float)
        r, g, b = px[..., 0].mean(), px[..., 1].mean(), px[..., 2].mean()
        self.assertTrue(r > g > b, (r, g, b))
        lum = luminance(px)
        self.assertGreater(lum.std(), 0.08, "flat colour is no flame")
        self.assertGreater((lum > 0.85).mean(), 0.02, "needs near-white cores")


class Portrait(unittest.TestCase):
    def test_face_on_dark_background(self):
        px = load("Hrubomil")
        lum = luminance(px)
        self.assertLess(lum[:6, :4].mean(), 0.08)
        self.assertLess(lum[:6, -4:].mean(), 0.08)
        # skin tones in the middle of the picture
        mid = px[40:80, 30:72].astype(int)
        skin = (mid[..., 0] > mid[..., 1] + 25) & (mid[..., 1] > mid[..., 2]) & (mid[..., 0] > 150)
        self.assertGreater(skin.mean(), 0.3)

    def test_grey_hair_above_and_a_dark_sweater_below(self):
        # renders easily turn white hair blond under a warm key, and a dark
        # knit mid-grey under its sheen
        px = load("Hrubomil").astype(int)
        top = px[:6, 15:87]
        lit = luminance(top) > 0.25
        self.assertGreater(lit.mean(), 0.2, "hair on top of the head")
        sat = (top.max(axis=2) - top.min(axis=2)) / np.maximum(top.max(axis=2), 1)
        self.assertGreater((sat[lit] < 0.2).mean(), 0.8, "grey, not coloured")
        self.assertLess(luminance(px[-6:, 20:82]).mean(), 0.08, "dark, not mid-grey")


class Icon(unittest.TestCase):
    PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
               (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
               (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]

    def parse(self):
        data = read_file("kravalon.ico")
        reserved, kind, count = struct.unpack_from("<HHH", data, 0)
        self.assertEqual((reserved, kind, count), (0, 1, 2))
        images = {}
        for i in range(count):
            w, h, colours, _, planes, bits, size, off = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
            self.assertEqual((w, h, colours, bits), (w, w, 16, 4))
            self.assertLessEqual(off + size, len(data))
            hdr = struct.unpack_from("<IiiHHI", data, off)
            self.assertEqual(hdr, (40, w, 2 * w, 1, 4, 0))
            pal = [struct.unpack_from("BBBB", data, off + 40 + 4 * k) for k in range(16)]
            self.assertEqual([(r, g, b) for b, g, r, _ in pal], self.PALETTE)
            xor_row, and_row = ((w * 4 + 31) // 32) * 4, ((w + 31) // 32) * 4
            bits_at = off + 40 + 64
            self.assertEqual(size, 40 + 64 + (xor_row + and_row) * w)
            rows = np.frombuffer(data, np.uint8, xor_row * w, bits_at).reshape(w, xor_row)[:, :w // 2]
            idx = np.stack([rows >> 4, rows & 15], axis=2).reshape(w, w)[::-1]
            mask = np.frombuffer(data, np.uint8, and_row * w, bits_at + xor_row * w)
            self.assertFalse(mask.any(), "the icon has no transparent pixels")
            images[w] = idx
        return images

    def test_icon_file_holds_32_and_16_opaque_images(self):
        images = self.parse()
        self.assertEqual(sorted(images), [16, 32])
        for size, idx in images.items():
            with self.subTest(size):
                used = set(np.unique(idx).tolist())
                self.assertTrue({0, 9, 11} <= used, "black letters on red and yellow")
                self.assertGreater((idx == 0).mean(), 0.12)

    def test_window_icon_bitmap_matches_the_large_icon(self):
        idx = self.parse()[32]
        data = read_file("icon32.bmp")
        self.assertEqual(len(data), 54 + 32 * 32 * 3)
        px = bmp_pixels(data)[0]
        self.assertTrue(np.array_equal(px, np.array(self.PALETTE, np.uint8)[idx]))

    def desktop_icon(self, size):
        return np.asarray(Image.open(os.path.join(DESKTOP_ICONS, "kravalon-%d.png" % size)).convert("RGB"))

    def test_desktop_icons_are_the_same_design_at_every_size(self):
        ico = self.parse()
        palette = np.array(self.PALETTE, np.uint8)
        for size in (16, 32, 48, 64, 128, 256):
            with self.subTest(size):
                px = self.desktop_icon(size)
                self.assertEqual(px.shape, (size, size, 3))
                if size in ico:
                    self.assertTrue(np.array_equal(px, palette[ico[size]]), "differs from the .ico")
                    continue
                # drawn at this size: the letters' edges are smoothed, not blocks
                # of a smaller image, and the letters cover as much as in the small ones
                black = np.all(px < 40, axis=2).mean()
                self.assertTrue(0.2 < black < 0.45, black)
                greys = np.unique(px.reshape(-1, 3), axis=0)
                self.assertGreater(len(greys), 8)

    def test_scalable_icon_draws_like_the_largest_png(self):
        if not shutil.which("rsvg-convert"):
            self.skipTest("rsvg-convert is not installed")
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "icon.png")
            subprocess.run(["rsvg-convert", "-w", "256", "-h", "256", "-o", out,
                            os.path.join(DESKTOP_ICONS, "kravalon.svg")], check=True)
            svg = np.asarray(Image.open(out).convert("RGB")).astype(int)
        diff = np.abs(svg - self.desktop_icon(256).astype(int)).max(axis=2)
        # two renderers smooth edges a little differently; shapes must agree
        self.assertLess((diff > 64).mean(), 0.002)


def jpeg_segments(data):
    """(marker, payload) pairs up to the start of scan."""
    assert data[:2] == b"\xff\xd8"
    i, out = 2, []
    while i < len(data):
        assert data[i] == 0xFF, "bad marker at %d" % i
        marker = data[i + 1]
        length = struct.unpack_from(">H", data, i + 2)[0]
        out.append((marker, data[i + 4:i + 2 + length]))
        if marker == 0xDA:
            break
        i += 2 + length
    return out


class Photographs(unittest.TestCase):
    def setUp(self):
        self.jpegs = sorted(glob.glob(os.path.join(PICS, "*.jpg")))
        if not self.jpegs:
            self.skipTest("no photographs yet")

    def test_every_photograph_is_a_small_baseline_jfif(self):
        for path in self.jpegs:
            with self.subTest(os.path.basename(path)):
                with open(path, "rb") as f:
                    data = f.read()
                self.assertTrue(10000 <= len(data) <= 25000, len(data))
                segs = jpeg_segments(data)
                markers = [m for m, _ in segs]
                self.assertEqual(markers[0], 0xE0)
                self.assertEqual(segs[0][1][:5], b"JFIF\0")
                self.assertIn(0xC0, markers)
                self.assertFalse({0xC1, 0xC2, 0xC3} & set(markers), "baseline only")
                sof = dict(segs)[0xC0]
                bits, h, w, n = struct.unpack_from(">BHHB", sof, 0)
                self.assertEqual((bits, w, h, n), (8, 320, 240, 3))
                sampling = [sof[6 + 3 * k + 1] for k in range(3)]
                self.assertEqual(sampling, [0x22, 0x11, 0x11])

    def test_second_cabinet_view_differs_only_by_the_book(self):
        a_path, b_path = os.path.join(PICS, "KastlikA.jpg"), os.path.join(PICS, "KastlikB.jpg")
        if not (os.path.exists(a_path) and os.path.exists(b_path)):
            self.skipTest("cabinet photographs not made yet")
        a = np.asarray(Image.open(a_path).convert("RGB"), dtype=float)
        b = np.asarray(Image.open(b_path).convert("RGB"), dtype=float)
        diff = np.abs(a - b).max(axis=2)
        # compare 8x8 blocks so compression noise does not count
        blocks = diff.reshape(30, 8, 40, 8).mean(axis=(1, 3)) > 12
        self.assertTrue(blocks.any(), "the book must be missing in KastlikB")
        ys, xs = np.nonzero(blocks)
        box = (ys.max() - ys.min() + 1) * (xs.max() - xs.min() + 1)
        self.assertLessEqual(box, 0.12 * blocks.size, "changes spread over too much of the view")


if __name__ == "__main__":
    result = unittest.main(exit=False, verbosity=1).result
    sys.exit(0 if result.wasSuccessful() else 1)
