// The web page played by a pad: a stand-in for the browser's pads
// (navigator.getGamepads) takes it from the notice into the first place and
// back to the plan, the canvas held against the driver's render; the page
// looks at pads only while one is connected, and at rest without one does
// nothing at all.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, Twin } from './lib/page.mjs';

// The standard mapping's buttons by the driver's names.
const BUTTON = { a: 0, b: 1, rb: 5 };
const INTO_THE_PLACE = ['a', 'rb', 'a', 'rb', 'a', 'rb', 'a', 'rb', 'a', 'rb', 'a', 'a'];

// A pad that the test holds in its hand: not connected until it says so.
function standIn() {
  window.pad = {
    index: 0, connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })),
  };
  window.padIn = false;
  navigator.getGamepads = () => [window.padIn ? window.pad : null];
  window.woken = { timeouts: 0, animationFrames: 0 };
  const timeout = window.setTimeout, frame = window.requestAnimationFrame;
  window.setTimeout = (f, ...rest) => timeout(() => { window.woken.timeouts++; f(); }, ...rest);
  window.requestAnimationFrame = (f) => frame((t) => { window.woken.animationFrames++; f(t); });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

describe('a pad on the page', () => {
  let browser, twin;
  before(async () => {
    browser = await launch();
    twin = await Twin.start(browser, { init: standIn });
  });
  after(async () => {
    await twin?.close();
    await browser?.close();
  });

  const woken = () => twin.page.evaluate(() => ({ ...window.woken }));
  const plug = (inOrOut) => twin.page.evaluate((connect) => {
    window.padIn = connect;
    window.dispatchEvent(new Event(connect ? 'gamepadconnected' : 'gamepaddisconnected'));
  }, inOrOut);

  async function press(name) {
    for (const down of [true, false]) {
      await twin.page.evaluate(([n, d]) => {
        window.pad.buttons[n] = { pressed: d, value: d ? 1 : 0 };
      }, [BUTTON[name], down]);
      await sleep(80);  // a few frames: the page reads the pad once each
    }
    await twin.driver.send(`pad ${name}`);
  }

  async function shows(name) {
    const end = Date.now() + 2000;
    for (;;) {
      const { differing, first } = await twin.differing(name);
      if (differing === 0) return;
      assert.ok(Date.now() < end, `${name}: ${differing} pixels differ (${first})`);
      await sleep(100);
    }
  }

  test('without a pad, nothing runs at rest', async () => {
    const before = await woken();
    await sleep(1000);
    assert.deepEqual(await woken(), before);
  });

  test('a pad alone goes into the first place and back to the plan', async () => {
    await plug(true);
    for (const b of INTO_THE_PLACE) await press(b);
    await shows('pad in the office');
    await press('b');
    await shows('pad back on the plan');
  });

  test('once the pad is gone, the page stops looking', async () => {
    await plug(false);
    await sleep(200);
    const before = await woken();
    await sleep(1000);
    assert.deepEqual(await woken(), before);
    assert.deepEqual(twin.errors, []);
  });
});
