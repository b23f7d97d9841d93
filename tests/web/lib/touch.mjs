// The page on a touch-only phone or tablet, touched through the DevTools
// protocol's real touch events (what a screen sends), and the driver beside
// it taking what each gesture means to the game: a tap a left click, a long
// press or a two-finger tap a right one, the mouse leaving as the finger
// lifts.
import assert from 'node:assert/strict';
import { canvasBox, GAME, resize, Twin } from './page.mjs';

// CSS pixels and device pixels per CSS pixel.
export const DEVICES = {
  'a phone upright': { width: 393, height: 851, phone: 2.75 },
  'a phone on its side': { width: 851, height: 393, phone: 2.75 },
  'a tablet': { width: 1024, height: 1366, phone: 2 },
};

// Held this long, a finger is a long press.
export const LONG = 600;

export class TouchTwin extends Twin {
  static async start(browser, options) {
    const twin = await super.start(browser, { clock: 'paused', ...options });
    twin.cdp = await twin.context.newCDPSession(twin.page);
    return twin;
  }

  // The middle of game pixel (x, y) on the page, in CSS pixels.
  point(x, y) {
    return { x: this.box.left + (x + 0.5) * this.box.scale, y: this.box.top + (y + 0.5) * this.box.scale };
  }

  async touch(type, points = []) {
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }

  // A finger on an element's centre for `ms` of the paused clock; with
  // `fingers: 2`, a second one beside it, towards the middle of the picture.
  async hold(name, { ms = 0, fingers = 1 } = {}) {
    const [x, y] = await this.centre(name);
    const p = this.point(x, y);
    const points = [{ ...p, id: 0 }];
    if (fingers === 2) points.push({ x: p.x + Math.sign(GAME.width / 2 - x) * 12, y: p.y + Math.sign(GAME.height / 2 - y) * 12, id: 1 });
    await this.touch('touchStart', points);
    await this.driver.send(`move ${x} ${y}`);
    if (ms) await this.wait(ms);
    return [x, y];
  }

  // Lifts every finger: where the first one rests, a click of `button`.
  async lift([x, y], button, { opensBox = false, closesBox = false } = {}) {
    await this.touch('touchEnd');
    await this.driver.send(`down ${x} ${y} ${button}`);
    await this.driver.send(`up ${x} ${y} ${button}`, { opensBox, closesBox });
    await this.driver.send('leave');
  }

  async tap(name, box = {}) {
    await this.lift(await this.hold(name), 'left', box);
  }

  async longPress(name) {
    await this.lift(await this.hold(name, { ms: LONG }), 'right');
  }

  async twoFingerTap(name) {
    await this.lift(await this.hold(name, { fingers: 2 }), 'right');
  }

  // The resting finger slides to game pixel (x, y) and lifts there: it only
  // pointed.
  async slideOff(x, y) {
    await this.touch('touchMove', [{ ...this.point(x, y), id: 0 }]);
    await this.driver.send(`move ${x} ${y}`);
    await this.touch('touchEnd');
    await this.driver.send('leave');
  }

  // The phone turned: the viewport's sides swapped.
  async turn() {
    const { width, height } = this.page.viewportSize();
    await resize(this.page, { width: height, height: width });
    this.box = await canvasBox(this.page);
  }

  async same(name) {
    const { differing, first } = await this.differingPixels(name);
    assert.equal(differing, 0, `${name}: ${differing} canvas pixels differ from the driver's render (${first})`);
  }
}

// How the page stands on the screen: the game at the largest whole number
// of device pixels a game pixel that fits, centred, crisp, nothing to
// scroll, not zoomed.
export async function assertFills(page, what) {
  const { width, height } = page.viewportSize();
  const got = await page.evaluate(() => {
    const canvas = document.getElementById('canvas'), b = canvas.getBoundingClientRect();
    return {
      left: b.left, top: b.top, width: b.width, height: b.height, ratio: devicePixelRatio,
      rendering: getComputedStyle(canvas).imageRendering,
      scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight, scrollX, scrollY],
      zoom: visualViewport.scale,
      // The room the game has: the page less the aids' buttons beside it.
      stage: document.getElementById('stage').getBoundingClientRect().toJSON(),
    };
  });
  const room = got.stage;
  const whole = Math.floor(Math.min(room.width * got.ratio / GAME.width, room.height * got.ratio / GAME.height));
  const near = (a, b, by, why) => assert.ok(Math.abs(a - b) <= by, `${what}: ${why}: ${a}, expected ${b}`);
  near(got.width * got.ratio, GAME.width * whole, 0.1, `width in device pixels at ${whole}x`);
  near(got.height * got.ratio, GAME.height * whole, 0.1, `height in device pixels at ${whole}x`);
  near(got.left, room.left + (room.width - got.width) / 2, 1 / got.ratio, 'left');
  near(got.top, room.top + (room.height - got.height) / 2, 1 / got.ratio, 'top');
  assert.notEqual(got.rendering, 'auto', `${what}: crisp, not smoothed`);
  assert.deepEqual(got.scroll, [width, height, 0, 0], `${what}: nothing to scroll`);
  assert.equal(got.zoom, 1, `${what}: not zoomed`);
  return whole;
}
