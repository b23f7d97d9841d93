#!/usr/bin/env python3
"""platform/web/pack_page.py on small made-up pages: the program moves out of
its data: URL intact, and deferred files leave the initial memory exactly
where they were and nowhere else, so that filling them back in gives the
memory the program was linked with."""
import base64
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
PACKER = os.path.join(HERE, "..", "..", "platform", "web", "pack_page.py")
sys.path.insert(0, os.path.dirname(PACKER))
import pack_page  # noqa: E402

SHELL = ('<!doctype html><body><!--kravalon-program--><script>var dataURIPrefix = '
         '"data:application/octet-stream;base64,"; var wasmBinaryFile = "data:application/'
         'octet-stream;base64,{}";</script><!--kravalon-deferred--></body>\n')
# A type section, so that the data section is not the only one.
TYPES = b"\x01\x04\x01\x60\x00\x00"


def module(segments, data_count=False):
    body = pack_page.uleb(len(segments)) + b"".join(
        b"\x00\x41" + pack_page.sleb(a) + b"\x0b" + pack_page.uleb(len(d)) + d for a, d in segments)
    count = b"\x0c" + pack_page.uleb(len(pack_page.uleb(len(segments)))) + pack_page.uleb(len(segments))
    return (b"\0asm\1\0\0\0" + TYPES + (count if data_count else b"")
            + b"\x0b" + pack_page.uleb(len(body)) + body)


def image(segments, size=4096):
    memory = bytearray(size)
    for address, data in segments:
        memory[address:address + len(data)] = data
    return memory


# Two files in memory as a linker leaves them after packing its segments:
# the first split around a run of zeros, the second at a segment's end, and
# a segment of other data after them.
FIRST = b"\x01\x02\x00\x00\x00\x00\x00\x03\x04"
SECOND = b"\x05\x06\x07"
LINKED = [(1000, b"head\x01\x02"), (1011, b"\x03\x04mid\x05\x06\x07"), (2000, b"other")]


class PackPage(unittest.TestCase):
    def pack(self, segments, deferred, data_count=False, times=1):
        with tempfile.TemporaryDirectory() as d:
            page = os.path.join(d, "page.html")
            with open(page, "w") as f:
                f.write(SHELL.format(base64.b64encode(module(segments, data_count)).decode()))
            files = []
            for i, data in enumerate(deferred):
                files.append(os.path.join(d, f"file{i}"))
                with open(files[-1], "wb") as f:
                    f.write(data)
            for _ in range(times):
                run = subprocess.run([sys.executable, PACKER, page] + (["--defer"] + files if files else []),
                                     capture_output=True, text=True)
            with open(page) as f:
                return run, f.read()

    def program(self, html):
        text = re.search(r'<script type="application/octet-stream" id="kravalon-program">([^<]*)</script>', html)
        return base64.b64decode(text.group(1))

    def test_the_program_moves_out_of_its_data_url_unchanged(self):
        run, html = self.pack(LINKED, [])
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(self.program(html), module(LINKED))
        self.assertIn('wasmBinaryFile = "data:application/octet-stream;base64,"', html)
        self.assertNotIn("kravalon-deferred", html)

    def test_deferred_files_leave_only_their_own_bytes_and_fill_back_in(self):
        for data_count in (False, True):
            with self.subTest(data_count=data_count):
                run, html = self.pack(LINKED, [FIRST, SECOND], data_count)
                self.assertEqual(run.returncode, 0, run.stderr)
                parts = pack_page.sections(self.program(html))
                kept = pack_page.segments(dict(parts)[pack_page.DATA_SECTION])
                if data_count:
                    self.assertEqual(dict(parts)[pack_page.DATA_COUNT_SECTION], pack_page.uleb(len(kept)))
                deferred = re.search(r'id="kravalon-deferred" data-places="([^"]*)">([^<]*)<', html)
                places = json.loads(deferred.group(1))
                self.assertEqual(places, [[1004, len(FIRST)], [1016, len(SECOND)]])
                memory = image(kept)
                self.assertEqual(memory, image([(1000, b"head"), (1013, b"mid"), (2000, b"other")]))
                blob, at = base64.b64decode(deferred.group(2)), 0
                for address, length in places:
                    memory[address:address + length] = blob[at:at + length]
                    at += length
                self.assertEqual(memory, image(LINKED))
                # The deferred element comes after the script, the program before.
                self.assertLess(html.index("kravalon-program"), html.index("<script>"))
                self.assertGreater(html.index("kravalon-deferred"), html.index("</script>"))

    def test_refuses_what_it_cannot_place(self):
        cases = [
            ("a file that is not in the program", LINKED, [b"\x09\x09\x09"], 1, "not in the program exactly once"),
            ("a file that is there twice", LINKED + [(3000, SECOND)], [SECOND], 1, "not in the program exactly once"),
            ("a page packed already", LINKED, [], 2, "exactly one inlined program"),
        ]
        for name, segments, deferred, times, message in cases:
            with self.subTest(name):
                run, _ = self.pack(segments, deferred, times=times)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(message, run.stderr)

if __name__ == "__main__":
    unittest.main()
