#!/usr/bin/env python3
"""Packs a page that emcc wrote with -sSINGLE_FILE, in place, so that its
first frame comes sooner:

- the program (the wasm) leaves its data: URL in the script for an inert
  element before the script, still in base64, which the page's own script
  decodes: fetching a megabyte data: URL back cost more than all the rest of
  the start;
- lines that are only a comment go;
- with --defer FILE..., the bytes of each FILE are cut out of the program's
  initial memory and go into a second inert element after the script, with
  the addresses they belong at. The page fills them in once the parser has
  read them; the program holds input until then. Only files that the first
  frame does not show may be deferred.

Gzipping the program made the page smaller but the first frame later: the
browser's DecompressionStream takes several turns of its event loop.

The shell marks where the elements go with <!--kravalon-program--> and
<!--kravalon-deferred-->.

Usage: pack_page.py PAGE.html [--defer FILE...]
"""
import base64
import json
import os
import re
import sys

DATA_URL = re.compile(r'"data:application/octet-stream;base64,([A-Za-z0-9+/=]+)"')
DATA_SECTION, DATA_COUNT_SECTION = 11, 12
# A line that is only a comment, the shell's own or emcc's, is for readers of
# the source, not for the player's download.
COMMENT_LINE = re.compile(r"^[ \t]*//[^\n]*\n", re.M)


def fail(why):
    sys.exit(f"pack_page.py: {why}")


def uleb(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def sleb(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        done = (value == 0 and not byte & 0x40) or (value == -1 and byte & 0x40)
        out.append(byte if done else byte | 0x80)
        if done:
            return bytes(out)


def read_leb(data, at, signed=False):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            if signed and byte & 0x40:
                value -= 1 << shift
            return value, at


def sections(wasm):
    """(id, body) of each section, in order."""
    if wasm[:8] != b"\0asm\1\0\0\0":
        fail("the page holds no wasm module")
    out, at = [], 8
    while at < len(wasm):
        sid = wasm[at]
        size, at = read_leb(wasm, at + 1)
        out.append((sid, wasm[at:at + size]))
        at += size
    return out


def segments(body):
    """The active data segments as (address, bytes)."""
    count, at = read_leb(body, 0)
    out = []
    for _ in range(count):
        flags, at = read_leb(body, at)
        if flags != 0 or body[at] != 0x41:
            fail("a data segment is not placed at a constant address")
        address, at = read_leb(body, at + 1, signed=True)
        if body[at] != 0x0B:
            fail("a data segment's address is not a plain constant")
        size, at = read_leb(body, at + 1)
        out.append((address, body[at:at + size]))
        at += size
    return out


def without(segs, start, end):
    """The segments with the range [start, end) taken out."""
    out = []
    for address, data in segs:
        finish = address + len(data)
        if finish <= start or address >= end:
            out.append((address, data))
            continue
        if address < start:
            out.append((address, data[:start - address]))
        if finish > end:
            out.append((end, data[end - address:]))
    return out


def cut(wasm, files):
    """The module with each file's bytes taken out of its initial memory, and
    the (address, length) each went to."""
    parts = sections(wasm)
    found = [i for i, (sid, _) in enumerate(parts) if sid == DATA_SECTION]
    if len(found) != 1:
        fail("the module has no data section")
    segs = segments(parts[found[0]][1])
    # The initial memory as one image; between segments it is zero.
    base = min(a for a, _ in segs)
    image = bytearray(max(a + len(b) for a, b in segs) - base)
    for address, data in segs:
        image[address - base:address - base + len(data)] = data
    places = []
    for path in files:
        with open(path, "rb") as f:
            data = f.read()
        at = image.find(data)
        if at < 0 or image.find(data, at + 1) >= 0:
            fail(f"{path} is not in the program exactly once")
        places.append((base + at, len(data)))
    kept = segs
    for start, length in places:
        kept = without(kept, start, start + length)
    body = uleb(len(kept)) + b"".join(
        uleb(0) + b"\x41" + sleb(a) + b"\x0b" + uleb(len(d)) + d for a, d in kept)
    parts[found[0]] = (DATA_SECTION, body)
    parts = [(sid, uleb(len(kept)) if sid == DATA_COUNT_SECTION else b) for sid, b in parts]
    module = b"\0asm\1\0\0\0" + b"".join(bytes([sid]) + uleb(len(b)) + b for sid, b in parts)
    return module, places


def main():
    args = sys.argv[1:]
    if not args or args[0].startswith("-") or (len(args) > 1 and args[1] != "--defer"):
        sys.exit(__doc__)
    page, deferred = args[0], args[2:]
    with open(page, encoding="utf-8") as f:
        html = f.read()
    urls = DATA_URL.findall(html)
    if len(urls) != 1:
        fail(f"{page} does not hold exactly one inlined program (packed already?)")
    wasm = base64.b64decode(urls[0])
    places = []
    if deferred:
        wasm, places = cut(wasm, deferred)
    program = base64.b64encode(wasm).decode()
    html = DATA_URL.sub('"data:application/octet-stream;base64,"', html, count=1)
    html = COMMENT_LINE.sub("", html)
    marks = ("<!--kravalon-program-->", "<!--kravalon-deferred-->")
    if any(html.count(m) != 1 for m in marks):
        fail(f"the shell of {page} lacks the marks {' and '.join(marks)}")
    html = html.replace(marks[0], '<script type="application/octet-stream" id="kravalon-program">'
                        + program + "</script>")
    later = ""
    if deferred:
        blob = bytearray()
        for path in deferred:
            with open(path, "rb") as f:
                blob += f.read()
        later = ('<script type="application/octet-stream" id="kravalon-deferred" data-places="'
                 + json.dumps(places, separators=(",", ":")) + '">'
                 + base64.b64encode(bytes(blob)).decode() + "</script>")
    html = html.replace(marks[1], later)
    with open(page + ".tmp", "w", encoding="utf-8") as f:
        f.write(html)
    os.replace(page + ".tmp", page)


if __name__ == "__main__":
    main()
