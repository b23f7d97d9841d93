#!/usr/bin/python3
"""Turns a clean render into a snapshot from a cheap compact camera and
encodes it as the game's JPEG.

    finish.py RENDER.png OUT.jpg TARGET_BYTES [--grain-seed NAME] [--quality Q]
              [--like OTHER_RENDER.png]

The render is brought to 320x240, softened, given the camera's tone curve,
a warm cast from the tube lights, a vignette and sensor grain. The grain
comes from a seed derived from a name, so a picture re-made from the same
render is identical, and two renders that must match (the cabinet with and
without the class book) get the very same grain.

With --like, the render is first reduced to its real change against the
other render: only the blocks where it differs clearly (an object moved or
taken) come from this render, everything else from the other one. Two
radiosity renders never agree to the last bit, and the game lays one
picture exactly over the other, so noise-level differences must not show.

The JPEG is baseline, 4:2:0, with a JFIF header. Unless --quality is given,
the quality is searched so the file lands close to TARGET_BYTES, and always
inside 10,000 to 25,000 bytes; the chosen quality is printed so that a
matching picture can be encoded with the same one.
"""
import argparse
import io
import os
import sys
import zlib

import numpy as np
from PIL import Image, ImageFilter

W, H = 320, 240
MIN_BYTES, MAX_BYTES = 10_000, 25_000


def keep_only_change(img: Image.Image, like: Image.Image) -> Image.Image:
    a = np.asarray(like.convert("RGB")).astype(np.int16)
    b = np.asarray(img.convert("RGB")).astype(np.int16)
    if a.shape != b.shape:
        sys.exit("--like: the two renders differ in size")
    block = 16
    h, w = a.shape[0] // block * block, a.shape[1] // block * block
    diff = np.abs(a - b).max(axis=2)[:h, :w] > 12
    counts = diff.reshape(h // block, block, w // block, block).sum(axis=(1, 3))
    changed = counts >= 32
    grown = changed.copy()
    grown[1:] |= changed[:-1]
    grown[:-1] |= changed[1:]
    grown[:, 1:] |= grown[:, :-1].copy()
    grown[:, :-1] |= grown[:, 1:].copy()
    mask = np.zeros(a.shape[:2], bool)
    mask[:h, :w] = np.kron(grown, np.ones((block, block), bool))
    ys, xs = np.nonzero(mask)
    if len(ys):
        print(f"changed area: x {xs.min()}..{xs.max()}, y {ys.min()}..{ys.max()}"
              f" of {a.shape[1]}x{a.shape[0]}")
    out = np.where(mask[..., None], b, a).astype(np.uint8)
    return Image.fromarray(out, "RGB")


def develop(img: Image.Image, grain_seed: str) -> Image.Image:
    img = img.convert("RGB")
    if img.size != (W, H):
        img = img.resize((W, H), Image.LANCZOS)
    # the lens of a pocket camera never quite resolves a pixel
    img = img.filter(ImageFilter.GaussianBlur(0.45))
    a = np.asarray(img).astype(np.float64) / 255.0

    # tone curve: a gentle S with lifted blacks and a soft shoulder
    a = np.clip(a, 0.0, 1.0)
    a = a + 0.35 * a * (1.0 - a) * (a - 0.5)
    a = 1.0 - (1.0 - a) ** 1.08
    a = 0.035 + 0.94 * a

    # tube light and auto white balance leave a warm, slightly green cast
    a *= np.array([1.035, 1.0, 0.9])

    # vignette, stronger in the corners
    yy, xx = np.mgrid[0:H, 0:W]
    r = np.hypot((xx - W / 2) / (W / 2), (yy - H / 2) / (H / 2)) / np.sqrt(2)
    a *= (1.0 - 0.38 * r ** 2.2)[..., None]

    # grain: luminance noise, a little chroma noise, darker areas noisier
    rng = np.random.default_rng(zlib.crc32(grain_seed.encode()))
    lum = rng.normal(0.0, 1.0, (H, W))
    lum = (lum + np.roll(lum, 1, 0) * 0.5 + np.roll(lum, 1, 1) * 0.5) / 1.5
    chroma = rng.normal(0.0, 1.0, (H, W, 3))
    strength = 0.011 + 0.015 * (1.0 - a.mean(axis=2))
    a += (lum * strength)[..., None] + chroma * 0.006

    a = np.clip(a, 0.0, 1.0)
    return Image.fromarray((a * 255.0 + 0.5).astype(np.uint8), "RGB")


def encode(img: Image.Image, quality: int) -> bytes:
    buf = io.BytesIO()
    img.save(buf, "JPEG", quality=quality, subsampling=2, optimize=False,
             progressive=False, dpi=(72, 72))
    return buf.getvalue()


def pick_quality(img: Image.Image, target: int) -> int:
    best = None
    for q in range(30, 98):
        size = len(encode(img, q))
        if not MIN_BYTES <= size <= MAX_BYTES:
            continue
        if best is None or abs(size - target) < abs(best[1] - target):
            best = (q, size)
    if best is None:
        sys.exit("no quality gives a size inside the allowed range")
    return best[0]


def main() -> None:
    ap = argparse.ArgumentParser()
    ap.add_argument("render")
    ap.add_argument("out")
    ap.add_argument("target", type=int)
    ap.add_argument("--grain-seed")
    ap.add_argument("--quality", type=int)
    ap.add_argument("--like")
    args = ap.parse_args()

    img = Image.open(args.render)
    if args.like:
        img = keep_only_change(img, Image.open(args.like))
    img = develop(img, args.grain_seed or os.path.splitext(os.path.basename(args.out))[0])
    q = args.quality or pick_quality(img, args.target)
    data = encode(img, q)
    if not MIN_BYTES <= len(data) <= MAX_BYTES:
        sys.exit(f"{args.out}: {len(data)} bytes is outside the allowed range")
    with open(args.out, "wb") as f:
        f.write(data)
    print(f"{args.out} quality={q} bytes={len(data)}")


if __name__ == "__main__":
    main()
