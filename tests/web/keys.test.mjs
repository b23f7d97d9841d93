// The page played from the notice to the ending by the keyboard alone, as a
// screen-reader user plays it: the browser's Tab and Shift+Tab through the
// page's controls to the step's element, then the key that acts. The driver
// takes the same keys; every control has a name, every line of the play is
// said once in the page's log, and the ending on the canvas is the
// driver's.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Driver, playThrough, stepper } from './lib/driver.mjs';
import { canvasPixels, launch, open, paths } from './lib/page.mjs';
import { compareScaled } from './lib/png.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// What the live regions said, in order, as a reader would hear it: watched
// from before the page's first word.
function listen() {
  // The browser's voice, as a stand-in that keeps what it was given.
  window.voiced = [];
  Object.defineProperty(window, 'speechSynthesis', {
    value: {
      speak: (u) => { window.voiced.push(`${u.lang}: ${u.text}`); setTimeout(() => u.onend?.()); },
      cancel: () => window.voiced.push('cancel'),
    },
  });
  window.heard = [];
  new MutationObserver((changes) => {
    for (const c of changes) {
      const id = c.target.id;
      if (id === 'kravalon-focus') window.heard.push({ id, text: c.target.textContent });
      if (id === 'kravalon-said') for (const n of c.addedNodes) window.heard.push({ id, text: n.textContent });
    }
  }).observe(document, { childList: true, subtree: true });
}

// The page's key and the driver's name for it.
const KEYS = {
  Tab: 'Tab', Enter: 'Return', ' ': 'space',
  Backspace: 'BackSpace', 'Shift+Enter': 'Shift+Return', ArrowRight: 'Right',
};

for (const lang of ['cs', 'en']) {
  describe(`the page by keys alone (${lang})`, () => {
    let page, context, errors, driver, dir;
    const play = playThrough(paths.explore);
    const names = new Map();  // every control met, by element, with its name
    const said = [];  // what the driver's game said over the whole play

    before(async () => {
      ({ page, context, errors } = await open(browser, { clock: 'paused', init: listen, query: `?lang=${lang}` }));
      driver = new Driver(paths.driver);
      await driver.send(`lang ${lang}`);
      said.push(...(await driver.send('spoken')).spoken);  // the notice named
      dir = mkdtempSync(join(tmpdir(), 'kravalon-keys-'));
    });
    after(async () => {
      await driver?.close();
      await context?.close();
      if (dir) rmSync(dir, { recursive: true, force: true });
    });

    const controls = () => page.evaluate(() => [...document.getElementById('kravalon-controls').children].map((c) => ({
      element: c.getAttribute('data-element'),
      name: (c.getAttribute('aria-label') ?? c.textContent).trim(),
      role: c.getAttribute('role') ?? c.tagName.toLowerCase(),
      checked: c.getAttribute('aria-checked'),
    })));
    const active = () => page.evaluate(() => document.activeElement?.getAttribute('data-element') ?? null);

    async function sameCanvas(what) {
      const want = await driver.render(join(dir, 'now.png'));
      const { differing, first } = compareScaled(await canvasPixels(page.mainFrame()), want, 1);
      assert.equal(differing, 0, `${what}: the canvas is the driver's (${first})`);
    }

    async function key(k, options) {
      await page.keyboard.press(k);
      await driver.send(`key ${KEYS[k]}`, options);
    }
    // The browser's own Tab between controls: the driver's focus goes where
    // the page's control took it.
    async function tab(k) {
      await page.keyboard.press(k);
      await driver.send(`focus ${await active()}`);
    }

    // Tab or Shift+Tab, whichever way the element lies, until the browser's
    // focus stands on its control; the first key, from nowhere, brings the
    // focus in with the game's.
    async function focusOn(element) {
      if (await active() === null) await key('Tab');
      // Where the game's focus went with its element, the page gave it to
      // the control the browser's focus stayed on.
      if ((await driver.send('ui')).focused === null) await driver.send(`focus ${await active()}`);
      for (let n = 0; n < 40; n++) {
        const here = await active();
        const list = await controls();
        for (const c of list) {
          assert.ok(c.name, `${c.element} has a name`);
          names.set(c.element, c.name);
        }
        if (here === element) break;
        const order = list.map((c) => c.element);
        assert.ok(order.includes(element), `${element} among the controls ${order}`);
        assert.ok(order.includes(here), `the focus on a control, not on ${here}`);
        await tab(order.indexOf(element) > order.indexOf(here) ? 'Tab' : 'Shift+Tab');
      }
      assert.equal(await active(), element);
      assert.equal((await driver.send('ui')).focused, element, 'the game\'s focus is the browser\'s');
    }

    const { playUntil, take } = stepper(play, async (words) => {
      await step(words);
      said.push(...(await driver.send('spoken')).spoken);
    });
    async function step([verb, what, how]) {
      switch (verb) {
        case 'check': {
          await focusOn(what);
          const box = (await controls()).find((c) => c.element === what);
          assert.equal(box.role, 'checkbox');
          if (box.checked !== (how === '1' ? 'true' : 'false')) await key(' ');
          const { checked } = await driver.send('state');
          assert.equal((await controls()).find((c) => c.element === what).checked, String(checked.includes(what)));
          break;
        }
        case 'click':
          await focusOn(what);
          await key('Enter');
          // The notice gone with the button that had the focus: the game's
          // focus comes to the control the browser's stayed on, framed at once.
          if (what === 'Button1') {
            await driver.send(`focus ${await active()}`);
            await sameCanvas('the first control after the notice');
          }
          break;
        case 'press':
          await focusOn(what);
          await key({ left: 'Enter', right: 'Backspace', 'left+right': 'Shift+Enter' }[how]);
          break;
        case 'tick':
          await page.clock.runFor(100 * Number(what ?? 1));
          await driver.send(`wait ${100 * Number(what ?? 1)}`);
          break;
        case 'answer': {
          assert.equal(what, 'yes');
          assert.deepEqual(take(), ['click', 'NewGame'], 'an answer is for a new game');
          await driver.send('answer box');
          await focusOn('NewGame');
          await key('Enter', { opensBox: true });
          assert.deepEqual((await controls()).map((c) => c.element), ['Ano', 'Ne']);
          assert.equal(await active(), 'Ano', 'the browser\'s focus goes to the box');
          await key('Enter', { closesBox: true });
          break;
        }
        default: throw new Error(`not a play-through command: ${verb}`);
      }
    }

    test('from the notice to the ending', async () => {
      await playUntil();
      const { visible } = await driver.send('state');
      assert.ok(visible.includes('Ending'), 'the play-through ends the game');
      await sameCanvas('the ending');
      assert.ok(names.size > 40, `${names.size} controls met`);
      assert.match(names.get('NewGame'), lang === 'en' ? /^Start new game, button, / : /^Začít novou hru, tlačítko, /);
      assert.deepEqual(errors, []);
    });

    // What the game said, each thing once and in its order, less the focus
    // moves ("…, 3 z 9", the box's buttons), which the controls say.
    test('said every event of the play in the log, each once, and every line', async () => {
      const heard = await page.evaluate(() => window.heard);
      const log = heard.filter((h) => h.id === 'kravalon-said').map((h) => h.text);
      const focusMove = /, \d+ (z|of) \d+(, [^,]+)?$|^(Ano|Ne|Yes|No)$/;
      assert.deepEqual(log, said.filter((s) => !focusMove.test(s)));
      const { history } = await driver.send('history');
      assert.ok(history.length > 20, `${history.length} lines in the last game`);
      for (const { speaker, text } of history) assert.ok(log.includes(`${speaker}: ${text}`), text);
      for (const name of names.values()) assert.ok(!log.includes(name), `"${name}" kept out of the log`);
    });

    test('an arrow on a control moves the browser\'s focus with the game\'s', async () => {
      await focusOn('NewGame');
      await key('ArrowRight');
      assert.equal(await active(), 'HowTo');
      assert.equal((await driver.send('ui')).focused, 'HowTo');
    });

    // A reader's own activation is a click on the control, not a key.
    test('a click on a control is the key that clicks it', async () => {
      const click = async (element) => {
        await page.evaluate((e) => document.querySelector(`[data-element="${e}"]`).click(), element);
        await driver.send(`focus ${element}`);
        await driver.send('key Return');
      };
      await click('HowTo');
      assert.deepEqual((await controls()).map((c) => c.element), ['OKi']);
      await click('OKi');
      assert.ok((await controls()).some((c) => c.element === 'HowTo'));
      await sameCanvas('back from the about page');
    });

    test('F8 reads aloud in the page\'s language, until F8 again', async () => {
      const voiced = () => page.evaluate(() => window.voiced.splice(0));
      assert.deepEqual(await voiced(), [], 'silent until asked');
      await page.keyboard.press('F8');
      const on = lang === 'en' ? 'en: Read aloud: on' : 'cs: Čtení nahlas: zapnuté';
      assert.deepEqual(await voiced(), [on]);
      await page.keyboard.press('Shift+Tab');
      assert.equal((await voiced()).filter((v) => v !== 'cancel').length, 1, 'a focus move is said');
      await page.keyboard.press('F8');
      await page.keyboard.press('Tab');
      assert.deepEqual(await voiced(), [], 'silent again');
    });

    test('Tab goes on from the last control to the page\'s own buttons, and comes back', async () => {
      const list = await controls();
      await focusOn(list.at(-1).element);
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.closest('#lang') !== null), true);
      await page.keyboard.press('Shift+Tab');
      assert.equal(await active(), list.at(-1).element);
    });
  });
}
