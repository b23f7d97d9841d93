#!/usr/bin/python3
"""The page as an app a player installs and plays offline: a folder that any
static server (HTTPS, or localhost) serves as it is.

    make_app.py PAGE.html ICON.png OUT_DIR

- index.html: the page as built, with the manifest, the iOS icon and the
  worker's registration put in at <!--kravalon-app-->; the page from disk
  has none of them, as a page from disk cannot have a worker;
- manifest.webmanifest: the names, the start, a standalone window, the
  game's colours and the page's language;
- icon-192.png, icon-512.png, icon-maskable-512.png (the design inside the
  middle 80 %, the part every mask keeps) and icon-180.png for iOS, from
  the game's icon;
- sw.js: the worker, which keeps these files and serves them offline. Its
  version is the page's own digest, so a new build is a new worker, which
  takes the new page and lets the old copy go.

Needs Pillow (Debian's python3-pil).
"""
import hashlib
import json
import os
import sys

from PIL import Image

MARK = "<!--kravalon-app-->"
BLACK = "#000000"
ICONS = {"icon-192.png": 192, "icon-512.png": 512, "icon-180.png": 180}
MASKABLE = "icon-maskable-512.png"

HEAD = """<link rel="manifest" href="manifest.webmanifest">
<link rel="apple-touch-icon" href="icon-180.png">
<meta name="theme-color" content="{colour}">
<script>
  // The app's worker keeps the page for offline play. Where the page may
  // have none (a sandboxed frame, where even asking throws), it plays on.
  try {{
    navigator.serviceWorker.register("sw.js").catch(function (e) {{
      console.warn("kravalon: no offline copy: " + e);
    }});
  }} catch (e) {{}}
</script>"""

WORKER = """// Keeps the app's files and serves them, offline too. The build writes
// the version: a new build is a new worker, which keeps the new page and,
// once in charge, lets every older copy go.
const CACHE = "kravalon-{version}";
const FILES = {files};

self.addEventListener("install", (event) => {{
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, {{ cache: "reload" }}))))
    .then(() => self.skipWaiting()));
}});

self.addEventListener("activate", (event) => {{
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith("kravalon-") && k !== CACHE)
                                    .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
}});

// The kept copy first (the address's ?lang= asks for the same page), the
// network for anything else of this origin.
self.addEventListener("fetch", (event) => {{
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, {{ ignoreSearch: true }}))
    .then((kept) => kept || fetch(request)));
}});
"""


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    page_path, icon_path, out = sys.argv[1:]
    with open(page_path, encoding="utf-8") as f:
        page = f.read()
    if page.count(MARK) != 1:
        sys.exit(f"make_app.py: {page_path} has no single {MARK}")
    os.makedirs(out, exist_ok=True)
    version = hashlib.sha256(page.encode()).hexdigest()[:16]

    def write(name, text):
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)

    write("index.html", page.replace(MARK, HEAD.format(colour=BLACK)))

    icon = Image.open(icon_path).convert("RGBA")
    for name, size in ICONS.items():
        icon.resize((size, size), Image.LANCZOS).save(os.path.join(out, name), optimize=True)
    inner = round(512 * 0.8)
    maskable = Image.new("RGBA", (512, 512), BLACK)
    maskable.paste(icon.resize((inner, inner), Image.LANCZOS), ((512 - inner) // 2,) * 2)
    maskable.save(os.path.join(out, MASKABLE), optimize=True)

    manifest = {
        "name": "Kravalon",
        "short_name": "Kravalon",
        "description": "Malá klikací adventura / A small point-and-click adventure",
        "lang": "cs",
        "start_url": "./index.html",
        "scope": "./",
        "display": "standalone",
        "background_color": BLACK,
        "theme_color": BLACK,
        "icons": [
            {"src": "icon-192.png", "sizes": "192x192", "type": "image/png", "purpose": "any"},
            {"src": "icon-512.png", "sizes": "512x512", "type": "image/png", "purpose": "any"},
            {"src": MASKABLE, "sizes": "512x512", "type": "image/png", "purpose": "maskable"},
        ],
    }
    write("manifest.webmanifest", json.dumps(manifest, ensure_ascii=False, indent=2) + "\n")
    files = ["./", "index.html", "manifest.webmanifest", *ICONS, MASKABLE]
    write("sw.js", WORKER.format(version=version, files=json.dumps(files)))


if __name__ == "__main__":
    main()
