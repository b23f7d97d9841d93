#!/usr/bin/env python3
"""Packs a 24-bit BMP for the program at build time, losslessly: one zlib
stream of the file's headers as they are, then each row of pixel data as its
byte-by-byte difference (mod 256) from the row stored before it (the first
from zeros). Neighbouring rows of a drawing are much alike, so the
differences are mostly small and deflate far better than the pixels; the fire
packs into half of what plain deflate makes of it. session/draw/pictures.cpp
(decodePackedBmp) undoes it.

Usage: pack_bitmap.py IN.bmp OUT
"""
import os
import struct
import sys
import zlib


def pack(data):
    if data[:2] != b"BM":
        raise ValueError("not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    planes, bits, compression = struct.unpack_from("<HHI", data, 26)
    if (planes, bits, compression) != (1, 24, 0) or width <= 0 or height == 0:
        raise ValueError("not an uncompressed 24-bit BMP")
    stride = (width * 3 + 3) & ~3
    rows = abs(height)
    if len(data) != offset + stride * rows:
        raise ValueError(f"{len(data)} bytes, expected {offset + stride * rows}")
    out = bytearray(data[:offset])
    previous = bytes(stride)
    for n in range(rows):
        row = data[offset + n * stride:offset + (n + 1) * stride]
        out += bytes((a - b) & 0xFF for a, b in zip(row, previous))
        previous = row
    return zlib.compress(bytes(out), 9)


def main():
    source, target = sys.argv[1], sys.argv[2]
    with open(source, "rb") as f:
        data = f.read()
    try:
        packed = pack(data)
    except ValueError as e:
        sys.exit(f"pack_bitmap: {source}: {e}")
    with open(target + ".tmp", "wb") as f:
        f.write(packed)
    os.replace(target + ".tmp", target)


if __name__ == "__main__":
    main()
