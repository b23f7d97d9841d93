// The tab keeps its game: a reload, a way back or a tab the browser brought
// back shows the frame it left and goes on from there, held against the
// driver, which never reloads; a new tab or context starts at the notice;
// a hidden page's clock stands still.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { countFrames, launch, Twin } from './lib/page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Through the notice into a game, across to the next room, and an exchange
// started there: 2.3 s into its first line, the next due at 5 s.
async function midExchange(twin) {
  for (const box of ['CheckBox1', 'CheckBox2', 'CheckBox3', 'CheckBox4', 'Button1', 'NewGame', 'JduDoToho'])
    await twin.press(box);
  await twin.press('Kabinet', 'right');
  await twin.press('Place4');
  await twin.press('SpeedButton1');
  await twin.wait(2345);
  assert.equal((await twin.state()).Desetiny, true, 'an exchange runs');
}

// The page again, as the browser brings it: its first frame drawn.
async function cameBack(twin, how) {
  await how();
  await twin.page.waitForFunction(() => window.kravalonFrames?.count > 0);
}

async function same(twin, name) {
  const { differing, first } = await twin.differingPixels(name);
  assert.equal(differing, 0, `${name}: ${first}`);
}

describe('a reload', () => {
  test('in the middle of an exchange: the same frame, and the exchange goes on in step', async (t) => {
    const twin = await Twin.start(browser, { clock: 'paused' });
    t.after(() => twin.close());
    await midExchange(twin);
    await same(twin, 'before the reload');
    await cameBack(twin, () => twin.page.reload({ waitUntil: 'commit' }));
    await same(twin, 'after the reload');
    // The next line at 5 s of the exchange, not 5 s after the reload.
    const line = (await twin.state()).message;
    await twin.wait(2700);
    assert.notEqual((await twin.state()).message, line, 'the next line came');
    await same(twin, 'the next line');
    await twin.press('Texty');
    await twin.wait(6000);
    await same(twin, 'a click on the line, and the rest');
    assert.deepEqual(twin.errors, []);
  });

  test('at rest, in English with the history open: the same, after a reload and after a way back', async (t) => {
    const twin = await Twin.start(browser, { clock: 'paused' });
    t.after(() => twin.close());
    await midExchange(twin);
    await twin.wait(20000);
    await twin.page.click('#lang button[data-lang="en"]');
    await twin.driver.send('lang en');
    await twin.page.keyboard.press('F3');
    await twin.driver.send('key F3');
    await same(twin, 'before');
    for (const [name, how] of [
      ['a reload', () => twin.page.reload({ waitUntil: 'commit' })],
      ['a way back', async () => {
        await twin.page.goto('about:blank');
        await twin.page.goBack({ waitUntil: 'commit' });
      }],
    ]) {
      await cameBack(twin, how);
      await same(twin, name);
      assert.equal(await twin.page.evaluate(() => document.documentElement.lang), 'en', name);
      assert.equal(await twin.page.evaluate(
        () => document.querySelector('#lang [aria-pressed="true"]').dataset.lang), 'en', name);
    }
  });

  test('a new tab, and a new context, start at the notice', async (t) => {
    const twin = await Twin.start(browser, { clock: 'paused' });
    t.after(() => twin.close());
    await midExchange(twin);
    const notice = await Twin.start(browser);
    t.after(() => notice.close());
    await same(notice, 'a new context');
    const tab = await twin.context.newPage();
    await tab.addInitScript(countFrames);
    await tab.goto(twin.page.url(), { waitUntil: 'commit' });
    await tab.waitForFunction(() => window.kravalonFrames?.count > 0);
    const { differing, first } = await notice.differingPixels('a new tab', tab.mainFrame());
    assert.equal(differing, 0, `a new tab: ${first}`);
  });

  test('where the tab cannot keep anything, the page plays on and says so once', async (t) => {
    const twin = await Twin.start(browser, {
      clock: 'paused',
      init: () => Object.defineProperty(window, 'sessionStorage', {
        get() { throw new DOMException('The storage is not ours', 'SecurityError'); },
      }),
    });
    t.after(() => twin.close());
    await midExchange(twin);
    await twin.wait(3000);
    await same(twin, 'played without a keeping');
    assert.equal(twin.errors.length, 1, twin.errors.join('\n'));
    assert.match(twin.errors[0], /cannot keep its game/);
  });
});

describe('a hidden page', () => {
  // Headless Chromium never hides a page by itself: the page is told, as a
  // browser tells it, through document.hidden and a visibilitychange.
  const setHidden = (page, hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);

  test('stops the game\'s clock, draws nothing, and goes on where it stood', async (t) => {
    const twin = await Twin.start(browser, { clock: 'paused' });
    t.after(() => twin.close());
    await midExchange(twin);
    await setHidden(twin.page, true);
    const frames = await twin.page.evaluate(() => window.kravalonFrames.count);
    await twin.page.clock.runFor(60000);
    assert.equal(await twin.page.evaluate(() => window.kravalonFrames.count), frames, 'nothing drawn while hidden');
    await setHidden(twin.page, false);
    await same(twin, 'shown again, as it was hidden');
    await twin.wait(2700);
    await same(twin, 'the next line, 5 s of shown time into the exchange');
    // Hidden, it was kept: a reload now comes back to the same point.
    await setHidden(twin.page, true);
    await cameBack(twin, () => twin.page.reload({ waitUntil: 'commit' }));
    await same(twin, 'reloaded after hiding');
  });
});
