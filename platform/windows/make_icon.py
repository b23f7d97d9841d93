#!/usr/bin/python3
"""The program's icon for Windows, at every size the design is drawn at.

    make_icon.py OUT.ico SMALL.ico LARGE.png...

SMALL.ico is the game's own icon (assets/pictures/kravalon.ico): its 32 and
16, with hand-set letters, go in as they are. Each LARGE.png (the desktop
sizes, drawn from the same design by assets/drawings/icon.py) goes in as a
32-bit bitmap, and 256 as a PNG, the way Windows stores large icons: any
Windows since Vista reads both, and an RGBA picture whatever the PNG was.
Only the standard library, so the build needs nothing more than Python.
"""
import struct
import sys
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_chunks(data):
    if not data.startswith(PNG_SIGNATURE):
        raise ValueError("not a PNG")
    pos = len(PNG_SIGNATURE)
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    """(width, height, rows of RGBA bytes) of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    idat = b""
    for kind, body in png_chunks(data):
        if kind == b"IHDR":
            w, h, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing")
        elif kind == b"IDAT":
            idat += body
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            line[i] = (line[i] + (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]) & 0xFF
        prev = line
        if bpp == 3:
            rgba = bytearray(w * 4)
            rgba[0::4], rgba[1::4], rgba[2::4] = line[0::3], line[1::3], line[2::3]
            rgba[3::4] = b"\xff" * w
            line = rgba
        rows.append(bytes(line))
    return w, h, rows


def png_bytes(w, h, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\x00" + r for r in rows)
    return (PNG_SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def bitmap_bytes(w, h, rows):
    """BITMAPINFOHEADER, BGRA rows bottom up, then the (unused, clear) AND mask."""
    bgra = b"".join(bytes(r[i + k] for i in range(0, len(r), 4) for k in (2, 1, 0, 3))
                    for r in reversed(rows))
    mask = bytes(((w + 31) // 32) * 4 * h)
    head = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(bgra) + len(mask), 0, 0, 0, 0)
    return head + bgra + mask


def read_ico(path):
    """The entries of an .ico: (directory entry without its offset, image bytes)."""
    with open(path, "rb") as f:
        data = f.read()
    reserved, kind, count = struct.unpack("<HHH", data[:6])
    if reserved != 0 or kind != 1:
        raise ValueError(f"{path}: not an icon")
    entries = []
    for i in range(count):
        w, h, colours, res, planes, bits, size, offset = struct.unpack(
            "<BBBBHHII", data[6 + 16 * i:22 + 16 * i])
        entries.append(((w, h, colours, res, planes, bits), data[offset:offset + size]))
    return entries


def main(out, small_ico, pngs):
    entries = read_ico(small_ico)
    for path in pngs:
        w, h, rows = read_png(path)
        if w != h or w > 256:
            raise ValueError(f"{path}: an icon is square, at most 256")
        image = png_bytes(w, h, rows) if w == 256 else bitmap_bytes(w, h, rows)
        entries.append(((w % 256, h % 256, 0, 0, 1, 32), image))
    entries.sort(key=lambda e: -(e[0][0] or 256))
    out_bytes = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for head, image in entries:
        out_bytes += struct.pack("<BBBBHHII", *head, len(image), offset)
        offset += len(image)
    with open(out, "wb") as f:
        f.write(out_bytes + b"".join(image for _, image in entries))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: make_icon.py OUT.ico SMALL.ico LARGE.png...")
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
