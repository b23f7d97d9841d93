"""Ohen: the blurred fire behind the closing story.

A small cellular fire (heat rises, spreads sideways in a wind that wanders,
and cools) is run for a few hundred steps with a fixed seed, coloured with a
flame palette and blurred.  The epilogue is printed over it in black, so the
text area is lifted to a bright floor and checked against WCAG contrast.
"""
import os
import sys

import numpy as np
from PIL import Image, ImageFilter

from bmp import write_bmp

W, H = 320, 240
TEXT_BOX = (8, 24, 315, 205)  # left, top, right, bottom (inclusive) of the epilogue
MIN_CONTRAST = 4.5

# intensity -> colour stops: embers, orange, yellow, pale yellow, near white
STOPS = [(0.00, (110, 18, 0)), (0.22, (205, 62, 0)), (0.42, (245, 128, 6)),
         (0.64, (255, 196, 40)), (0.84, (255, 236, 150)), (1.00, (255, 252, 236))]


def smooth_noise(rng, shape, rx, ry):
    n = rng.random(shape)
    img = Image.fromarray((n * 255).astype(np.uint8))
    # blur each axis separately: wide sideways, long upwards, for tall tongues
    img = img.resize((shape[1] // rx + 1, shape[0] // ry + 1), Image.BILINEAR)
    img = img.resize((shape[1], shape[0]), Image.BICUBIC)
    a = np.asarray(img, dtype=np.float64) / 255
    return (a - a.min()) / (a.max() - a.min())


def simulate(seed=7, scale=2):
    """Heat field (H x W, 0..1) from a cellular fire at half resolution.

    Each step a cell takes the mean heat of the cells below it (convection
    with a little sideways spread) less a cooling amount read from a smooth
    noise map that scrolls upwards with the gas; where the map is cool the
    flame survives higher, which carves the rising tongues."""
    rng = np.random.default_rng(seed)
    h, w = H // scale, W // scale
    ch = 4 * h
    cool = smooth_noise(rng, (ch, w), 5, 14) ** 2.2 * 0.05
    f = np.zeros((h + 2, w))
    fuel = 0.75 + 0.25 * smooth_noise(rng, (1, w), 9, 1)[0]
    for t in range(3 * h):
        f[-2:, :] = np.clip(fuel + rng.normal(0, 0.05, w), 0, 1)
        b1 = f[1:-1, :]
        b2 = f[2:, :]
        mean = (np.roll(b1, 1, 1) + b1 + np.roll(b1, -1, 1) + b2) / 4
        rows = (np.arange(h) + t) % ch
        f[:-2, :] = np.clip(mean - cool[rows, :], 0, 1)
    f = f[:h, :]
    img = Image.fromarray((f * 255).astype(np.uint8)).resize((W, H), Image.BICUBIC)
    return np.asarray(img, dtype=np.float64) / 255


def colourise(v):
    v = np.clip(v, 0, 1)
    out = np.zeros(v.shape + (3,))
    xs = [s[0] for s in STOPS]
    for c in range(3):
        out[..., c] = np.interp(v, xs, [s[1][c] for s in STOPS])
    return out


def luminance(rgb):
    c = np.asarray(rgb, dtype=np.float64) / 255
    lin = np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)
    return lin @ np.array([0.2126, 0.7152, 0.0722])


def black_text_contrast(rgb):
    return (luminance(rgb) + 0.05) / 0.05


def make():
    heat = simulate()
    # Close-up: normalise so the body of the fire is bright, the edges darker.
    heat = heat / np.percentile(heat, 99.5)
    # Lift the text area to a bright floor; the lift fades out beyond it so the
    # picture keeps darker embers at the edges.
    yy, xx = np.mgrid[0:H, 0:W]
    l, t, r, b = TEXT_BOX
    dx = np.maximum(np.maximum(l - xx, xx - r), 0)
    dy = np.maximum(np.maximum(t - yy, yy - b), 0)
    near = np.clip(1 - np.hypot(dx, dy) / 18, 0, 1)
    floor = 0.46 * near
    heat = floor + (1 - floor) * np.clip(heat, 0, 1)
    rgb = colourise(heat)
    img = Image.fromarray(np.clip(rgb, 0, 255).astype(np.uint8))
    img = img.filter(ImageFilter.GaussianBlur(3.2))
    a = np.asarray(img)
    worst = black_text_contrast(a[t:b + 1, l:r + 1]).min()
    assert worst >= MIN_CONTRAST, "fire too dark behind the text: %.2f:1" % worst
    return a, worst


def main(out_dir):
    a, worst = make()
    write_bmp(os.path.join(out_dir, "Ohen.bmp"), a)
    print("Ohen: worst black-text contrast %.2f:1" % worst)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "pictures"))
