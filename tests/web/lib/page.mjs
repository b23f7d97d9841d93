// The page in Debian's chromium, loaded from disk, and the driver beside it
// taking the same input, so that the canvas can be held against its render.
import { chromium } from 'playwright-core';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { Driver } from './driver.mjs';
import { compareScaled, decodePng, encodePng } from './png.mjs';

const top = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const paths = {
  page: process.env.KRAVALON_PAGE ?? join(top, 'build-web/kravalon.html'),
  driver: process.env.KRAVALON_DRIVER ?? join(top, 'build/kravalon-driver'),
  explore: process.env.KRAVALON_EXPLORE ?? join(top, 'build/kravalon-explore'),
  chromium: process.env.KRAVALON_CHROMIUM ?? '/usr/bin/chromium',
  // Both pictures of a comparison that failed, to look at.
  failures: process.env.KRAVALON_WEB_FAILURES ?? join(top, 'build-web/web-test-failures'),
};
for (const what of ['page', 'driver', 'explore', 'chromium'])
  if (!existsSync(paths[what])) throw new Error(`no ${what} at ${paths[what]}`);

export const GAME = { width: 480, height: 337 };

// Pixel-exact canvases need an sRGB output and one device pixel per CSS pixel.
export function launch() {
  return chromium.launch({
    executablePath: paths.chromium,
    args: ['--force-color-profile=srgb'],
    // Scroll bars take room, as for a player, so that any would show.
    ignoreDefaultArgs: ['--hide-scrollbars'],
  });
}

// Counts what reaches the canvas: each frame the page draws is one
// putImageData. Also the bench's way to see the first frame, and when the
// last one was drawn.
export function countFrames() {
  window.kravalonFrames = { count: 0, first: null, last: null };
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    window.kravalonFrames.count++;
    window.kravalonFrames.first ??= performance.now();
    const done = put.apply(this, args);
    window.kravalonFrames.last = performance.now();
    return done;
  };
}

// The page at a viewport size; `clock: 'paused'` stops the page's clock at
// load, so that time passes only when the test says, as it does for the
// driver.
// `file` loads another page than the game's, `query` adds to its address
// (`?lang=en`); `prepare(context)` runs before it loads. `phone: ratio` makes the browser a touch-only phone or tablet
// with that many device pixels a CSS pixel.
export async function open(browser, { width = 1101, height = 801, clock = 'real', init, file = paths.page, query = '', prepare, phone } = {}) {
  const context = await browser.newContext({
    viewport: { width, height },
    deviceScaleFactor: phone ?? 1,
    ...(phone ? { isMobile: true, hasTouch: true } : {}),
  });
  if (prepare) await prepare(context);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  if (clock === 'paused') {
    await page.clock.install({ time: 0 });
    await page.clock.pauseAt(10_000);
  }
  await page.addInitScript(countFrames);
  if (init) await page.addInitScript(init);
  await page.goto(pathToFileURL(file).href + query, { waitUntil: 'commit' });
  await page.waitForFunction(() => window.kravalonFrames.count > 0);
  return { page, context, errors };
}

// The page resized: the canvas is placed again before the next frame is
// painted, which may be after this returns. Wait until it stands centred in
// the stage, the room the controls beside it leave the game.
export async function resize(page, size) {
  await page.setViewportSize(size);
  await page.waitForFunction(({ width, height }) => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    const s = document.getElementById('stage').getBoundingClientRect();
    return innerWidth === width && innerHeight === height
      && Math.abs(2 * (b.left - s.left) + b.width - s.width) <= 1
      && Math.abs(2 * (b.top - s.top) + b.height - s.height) <= 1;
  }, size);
}

// Where the canvas stands on the page and at what scale it is shown.
export async function canvasBox(page) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  return { ...r, scale: r.width / GAME.width };
}

// The canvas's own pixels, as decodePng gives a picture.
export async function canvasPixels(frame) {
  const { width, height, rgba } = await frame.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let at = 0; at < bytes.length; at += 0x8000) text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
    return { width: canvas.width, height: canvas.height, rgba: btoa(text) };
  });
  const bytes = Buffer.from(rgba, 'base64');
  const pixels = new Uint32Array(width * height);
  for (let i = 0; i < pixels.length; i++) pixels[i] = (bytes[4 * i] << 16) | (bytes[4 * i + 1] << 8) | bytes[4 * i + 2];
  return { width, height, pixels };
}

const safe = (name) => name.replace(/[^A-Za-z0-9_-]+/g, '_');

// The page and the driver together: each action is given to both, as the
// real mouse on the page and as the same raw input to the driver.
export class Twin {
  static async start(browser, options) {
    const twin = new this();
    Object.assign(twin, await open(browser, options));
    twin.box = await canvasBox(twin.page);
    twin.driver = new Driver(paths.driver);
    twin.renders = mkdtempSync(join(tmpdir(), 'kravalon-web-'));
    twin.centres = new Map();
    twin.at = null;
    return twin;
  }

  async centre(name) {
    if (!this.centres.has(name)) {
      const w = await this.driver.send(`where ${name}`);
      this.centres.set(name, w.centre);
    }
    return this.centres.get(name);
  }

  // To game pixel (x, y): by default to the middle of the square of page
  // pixels that shows it, or `offset` pixels right and down from its corner.
  async move(x, y, offset = Math.floor(this.box.scale / 2)) {
    await this.page.mouse.move(this.box.left + x * this.box.scale + offset,
                               this.box.top + y * this.box.scale + offset);
    await this.driver.send(`move ${x} ${y}`);
    this.at = [x, y];
  }

  // A press and release of `buttons` ('left', 'right', 'left+right': the
  // left one goes down first and up last) at an element's centre.
  async press(name, buttons = 'left', { opensBox = false } = {}) {
    const [x, y] = await this.centre(name);
    if (opensBox) await this.driver.send('answer box');
    await this.move(x, y);
    const order = buttons.split('+');
    for (const b of order) {
      await this.page.mouse.down({ button: b });
      await this.driver.send(`down ${x} ${y} ${b}`);
    }
    for (const [i, b] of order.reverse().entries()) {
      await this.page.mouse.up({ button: b });
      await this.driver.send(`up ${x} ${y} ${b}`, { opensBox: opensBox && i === order.length - 1 });
    }
  }

  async key(name, { closesBox = false } = {}) {
    const keys = { Return: 'Enter', Escape: 'Escape', Tab: 'Tab', space: ' ' };
    await this.page.keyboard.press(keys[name]);
    await this.driver.send(`key ${name}`, { closesBox });
  }

  // Time passing, on the page's paused clock and the driver's.
  async wait(ms) {
    await this.page.clock.runFor(ms);
    await this.driver.send(`wait ${ms}`);
  }

  async state() {
    return this.driver.send('state');
  }

  // How many page pixels differ from the driver's render now; both pictures
  // are kept when any do.
  async differing(name) {
    const reference = join(this.renders, 'render.png');
    const frame = await this.driver.render(reference);
    const png = await this.page.screenshot({
      clip: { x: this.box.left, y: this.box.top, width: this.box.width, height: this.box.height },
    });
    const { differing, first } = compareScaled(decodePng(png), frame, this.box.scale);
    if (differing !== 0) this.keep(name, reference, png);
    return { differing, first };
  }

  // How many of the canvas's own pixels differ from the driver's render:
  // what the game drew, however the screen scales it.
  async differingPixels(name, frame = this.page.mainFrame()) {
    const reference = join(this.renders, 'render.png');
    const want = await this.driver.render(reference);
    const got = await canvasPixels(frame);
    const { differing, first } = compareScaled(got, want, 1);
    if (differing !== 0) this.keep(name, reference, encodePng(got));
    return { differing, first };
  }

  keep(name, reference, png) {
    mkdirSync(paths.failures, { recursive: true });
    copyFileSync(reference, join(paths.failures, `${safe(name)}-driver.png`));
    writeFileSync(join(paths.failures, `${safe(name)}-page.png`), png);
  }

  async close() {
    await this.driver.close();
    await this.context.close();
    rmSync(this.renders, { recursive: true, force: true });
  }
}
