"""Uncompressed 24-bit BMP writer, byte for byte the layout the game's loader expects.

Written by hand instead of PIL's BMP plugin so that the resolution fields,
the image-size field and the row padding never change under a library update.
"""
import struct

import numpy as np

PIXELS_PER_METRE = 3780  # 96 dpi


def bmp_bytes(rgb):
    """rgb: HxWx3 uint8 array (or a PIL image) -> complete BMP file as bytes."""
    a = np.asarray(rgb)
    if a.ndim != 3 or a.shape[2] < 3:
        raise ValueError("need an HxWx3 RGB array")
    a = a[:, :, :3].astype(np.uint8)
    h, w = a.shape[:2]
    row = w * 3
    pad = (-row) % 4
    bgr = a[::-1, :, ::-1]  # bottom-up rows, blue first
    if pad:
        bgr = np.concatenate([bgr.reshape(h, row), np.zeros((h, pad), np.uint8)], axis=1)
    data = bgr.tobytes()
    size = 54 + len(data)
    head = struct.pack("<2sIHHI", b"BM", size, 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data),
                       PIXELS_PER_METRE, PIXELS_PER_METRE, 0, 0)
    return head + info + data


def write_bmp(path, rgb):
    data = bmp_bytes(rgb)
    with open(path, "wb") as f:
        f.write(data)
    return len(data)


def read_bmp(path):
    """The inverse, for the checks: returns an HxWx3 RGB array."""
    with open(path, "rb") as f:
        data = f.read()
    off = struct.unpack_from("<I", data, 10)[0]
    w, h = struct.unpack_from("<ii", data, 18)
    row = (w * 3 + 3) & ~3
    px = np.frombuffer(data, np.uint8, row * h, off).reshape(h, row)[:, :w * 3]
    return px.reshape(h, w, 3)[::-1, :, ::-1].copy()
