// The web page in Debian's chromium, opened from disk: how it stands in the
// browser window, the whole game played to the ending with the real mouse
// and compared with the driver pixel for pixel, how it behaves on the
// browser's real clock, input that comes before the pictures are in, the
// portal's zip, and the keys when the page is in a frame.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { Driver, playThrough, stepper } from './lib/driver.mjs';
import { canvasBox, canvasPixels, countFrames, GAME, launch, open, paths, resize, Twin } from './lib/page.mjs';
import { compareScaled, decodePng } from './lib/png.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const CURSORS = { default: 'arrow', auto: 'arrow', pointer: 'hand', crosshair: 'cross', text: 'ibeam' };

describe('the page', () => {
  test('is one file that needs nothing else, in Czech, titled, with the icon', async (t) => {
    const requests = [];
    const { page, context, errors } = await open(browser);
    t.after(() => context.close());
    page.on('request', (r) => requests.push(r.url()));
    await page.reload();
    await page.waitForFunction(() => window.kravalonFrames.count > 0);
    const url = pathToFileURL(paths.page).href;
    assert.ok(requests.includes(url));
    assert.deepEqual(requests.filter((u) => u !== url && !u.startsWith('data:')), []);
    assert.equal(await page.title(), 'Kravalon');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'cs');
    const icon = await page.evaluate(() => document.querySelector('link[rel=icon]').href);
    assert.match(icon, /^data:image\/png;base64,/);
    const png = Buffer.from(icon.split(',')[1], 'base64');
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [32, 32], 'a 32x32 PNG');
    // Once in the program's memory, what the page carried is not kept twice.
    await page.waitForLoadState('load');
    assert.equal(await page.evaluate(() => document.querySelectorAll('script[type="application/octet-stream"]').length), 0);
    assert.deepEqual(errors, []);
  });

  // The largest whole scale that fits, centred on whole pixels (a half is
  // dropped); a window too small for even scale 1 shows the whole picture
  // smoothly scaled down.
  test('shows the game at the largest whole scale, centred, crisp, with no scroll bars', async (t) => {
    const { page, context } = await open(browser, { width: 480, height: 337 });
    t.after(() => context.close());
    const driver = new Driver(paths.driver);
    const dir = mkdtempSync(join(tmpdir(), 'kravalon-web-'));
    const notice = await driver.render(join(dir, 'notice.png'));
    rmSync(dir, { recursive: true });
    await driver.close();
    const sizes = [[480, 337], [400, 300], [959, 700], [961, 675], [1101, 801], [1920, 1080], [2599, 1799]];
    for (const [width, height] of sizes) {
      await resize(page, { width, height });
      // The room is the page less the aids' buttons beside the game.
      const stage = await page.evaluate(() => document.getElementById('stage').getBoundingClientRect().toJSON());
      const fits = Math.min(stage.width / GAME.width, stage.height / GAME.height);
      const scale = fits >= 1 ? Math.floor(fits) : fits;
      const centred = (room, size) => (fits >= 1 ? Math.floor : Number)((room - size * scale) / 2);
      const [left, top] = [stage.left + centred(stage.width, GAME.width), stage.top + centred(stage.height, GAME.height)];
      const box = await canvasBox(page);
      const got = [box.left, box.top, box.width, box.height];
      const want = [left, top, GAME.width * scale, GAME.height * scale];
      // Whole pixels at a whole scale; a smoothed picture to a 32nd of one.
      const off = got.map((v, i) => Math.abs(v - want[i])).reduce((a, b) => Math.max(a, b));
      assert.ok(off <= (fits >= 1 ? 1 / 64 : 1 / 32), `in ${width}x${height}: ${got} for ${want}`);
      const bar = await page.evaluate(() => document.getElementById('kravalon-aids').getBoundingClientRect().toJSON());
      const apart = bar.left >= box.left + box.width - 0.5 || bar.top >= box.top + box.height - 0.5;
      assert.ok(apart, `the buttons ${JSON.stringify(bar)} beside the game in ${width}x${height}`);
      const rendering = await page.evaluate(() => getComputedStyle(document.getElementById('canvas')).imageRendering);
      assert.equal(rendering === 'auto', fits < 1, `${rendering} in ${width}x${height}`);
      const room = await page.evaluate(() => [
        window.innerWidth - document.documentElement.clientWidth,
        window.innerHeight - document.documentElement.clientHeight,
      ]);
      assert.deepEqual(room, [0, 0], `no scroll bars in ${width}x${height}`);
      if (fits < 1) continue;
      const shot = decodePng(await page.screenshot({ clip: { x: left, y: top, width: box.width, height: box.height } }));
      const { differing, first } = compareScaled(shot, notice, scale);
      assert.equal(differing, 0, `the notice in ${width}x${height}: ${first}`);
    }
  });

  test('is built into a zip for game portals, as its index.html', async () => {
    const zip = join(paths.page, '../kravalon-web.zip');
    const listed = execFileSync('/usr/bin/python3', ['-c', `
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    print(z.namelist(), z.read('index.html') == open(sys.argv[2], 'rb').read())`, zip, paths.page], { encoding: 'utf8' });
    assert.equal(listed.trim(), "['index.html'] True");
  });

  // In a scene the top bar's buttons, the picture and the message line each
  // have their own cursor. On either side of their edges, at the first and
  // the last page pixel of a game pixel, the page shows the cursor the
  // driver names for that game pixel.
  test('maps the mouse back to game pixels exactly and shows the game\'s cursors', async (t) => {
    for (const [width, height] of [[700, 500], [1101, 801], [1920, 1080]]) {
      const twin = await Twin.start(browser, { width, height });
      t.after(() => twin.close());
      for (const name of ['CheckBox1', 'CheckBox2', 'CheckBox3', 'CheckBox4', 'Button1', 'NewGame', 'JduDoToho'])
        await twin.press(name);
      const seen = new Set();
      for (const name of ['NewGame', 'HowTo', 'Kabinet', 'Texty']) {
        const { x, y, w, h } = await twin.driver.send(`where ${name}`);
        const probes = [[x, y], [x - 1, y], [x, y - 1], [x + w - 1, y + h - 1], [x + w, y + h - 1], [x + w - 1, y + h]];
        for (const [gx, gy] of probes) {
          if (gx < 0 || gy < 0 || gx >= GAME.width || gy >= GAME.height) continue;
          for (const offset of [0, twin.box.scale - 1]) {
            await twin.move(gx, gy, offset);
            const want = (await twin.driver.send('ui')).cursor;
            const css = await twin.page.evaluate(() => getComputedStyle(document.getElementById('canvas')).cursor);
            assert.equal(CURSORS[css], want, `${name} (${gx}, ${gy}) +${offset} at scale ${twin.box.scale}`);
            seen.add(want);
          }
        }
      }
      assert.deepEqual([...seen].sort(), ['arrow', 'cross', 'hand', 'ibeam'], 'the probes met every cursor');
    }
  });
});

// The shortest play-through on the page, each action given to the driver
// too, on the page's paused clock; the canvas is held against the driver's
// render along the way.
describe('a whole game with the mouse', () => {
  let twin;
  const play = playThrough(paths.explore);

  // Plays on up to and including the first command `until` accepts.
  const { playUntil, take } = stepper(play, (words) => perform(words));

  async function perform([verb, ...rest]) {
    switch (verb) {
      case 'check': {
        const { checked } = await twin.state();
        if (checked.includes(rest[0]) !== (rest[1] === '1')) await twin.press(rest[0]);
        break;
      }
      case 'click': await twin.press(rest[0]); break;
      case 'press': await twin.press(rest[0], rest[1]); break;
      // Real time does what the driver's ticks do.
      case 'tick': await twin.wait(100 * Number(rest[0] ?? 1)); break;
      case 'answer': {
        const [click, element] = take();
        assert.deepEqual([click, element], ['click', 'NewGame'], 'an answer is for a new game');
        await twin.press('NewGame', 'left', { opensBox: true });
        await twin.key(rest[0] === 'yes' ? 'Return' : 'Escape', { closesBox: true });
        break;
      }
      default: throw new Error(`not a play-through command: ${verb}`);
    }
  }

  async function same(name) {
    const { differing, first } = await twin.differing(name);
    assert.equal(differing, 0, `${differing} page pixels differ from the driver's render (${first}); both in ${paths.failures}`);
  }

  before(async () => {
    twin = await Twin.start(browser, {
      clock: 'paused',
      init: () => {
        window.menus = { shown: 0, stopped: 0 };
        window.addEventListener('contextmenu', (e) => {
          window.menus.shown++;
          if (e.defaultPrevented) window.menus.stopped++;
        });
      },
    });
    assert.equal(twin.box.scale, 2, 'played at scale 2, so that the mouse is mapped back');
  });
  after(async () => { await twin?.close(); });

  test('the notice', async () => {
    await same('notice');
  });

  test('the about page', async () => {
    await playUntil(([verb, name]) => verb === 'click' && name === 'Button1');
    await twin.press('HowTo');
    await same('about');
    await twin.press('OKi');
  });

  test('the intro', async () => {
    await playUntil(([verb, name]) => verb === 'click' && name === 'NewGame');
    await same('intro');
  });

  test('a scene, the mouse resting on its question', async () => {
    await playUntil(([verb]) => verb === 'press');
    await same('scene');
    await playUntil(([verb, name]) => verb === 'click' && name.startsWith('SpeedButton'));
    await same('question');
  });

  test('a tooltip, after the mouse rests half a second', async () => {
    await twin.move(...(await twin.centre('NewGame')));
    await twin.wait(600);
    const { tooltip } = await twin.driver.send('ui');
    assert.ok(tooltip, 'the driver shows a tooltip too');
    await same('tooltip');
  });

  test('a plan', async () => {
    await playUntil(([verb, name]) => verb === 'click' && name.startsWith('NaPlan'));
    await same('plan');
  });

  test('the ending', async () => {
    await playUntil();
    const { visible } = await twin.state();
    assert.ok(visible.includes('Ending'), 'the play-through ends the game');
    await same('ending');
    const menus = await twin.page.evaluate(() => window.menus);
    assert.ok(menus.shown > 0, 'right clicks were played');
    assert.equal(menus.stopped, menus.shown, 'no right click opened the browser\'s menu');
  });

  test('the Yes/No box of a new game, answered Yes', async () => {
    await twin.press('NewGame', 'left', { opensBox: true });
    await same('yes-no');
    await twin.key('Return', { closesBox: true });
    assert.equal((await twin.state()).Misto, 1);
    await same('new game');
    assert.deepEqual(twin.errors, []);
  });
});

// The page in English: asked for in the address, or by the switch beside
// the game, which keeps the game as it is and is remembered.
describe('in English', () => {
  let twin;
  before(async () => {
    twin = await Twin.start(browser, { clock: 'paused', query: '?lang=en' });
    await twin.driver.send('lang en');
  });
  after(async () => { await twin?.close(); });

  async function same(name) {
    const { differing, first } = await twin.differing(name);
    assert.equal(differing, 0, `${differing} page pixels differ from the driver's render (${first}); both in ${paths.failures}`);
  }

  test('?lang=en shows the notice and the about page as the driver renders them in English', async () => {
    assert.equal(await twin.page.evaluate(() => document.documentElement.lang), 'en');
    await same('en notice');
    for (const box of ['CheckBox1', 'CheckBox2', 'CheckBox3', 'CheckBox4', 'Button1', 'HowTo']) await twin.press(box);
    await same('en about');
    await twin.press('OKi');
  });

  test('the CZ / EN switch beside the game changes every text mid-game, keeps the game, and is remembered', async () => {
    await twin.press('NewGame');
    await twin.press('JduDoToho');
    await twin.wait(300);
    const visible = await twin.page.isVisible('#lang');
    assert.ok(visible, 'the switch stands beside the game');
    const helpTitle = () => twin.page.getAttribute('#kravalon-aids [data-aid="1"]', 'title');
    assert.equal(await helpTitle(), 'Help (F1)');
    await twin.page.click('#lang [data-lang=cs]');
    await twin.driver.send('lang cs');
    await same('switched to Czech');
    assert.equal(await helpTitle(), 'Nápověda (F1)');
    await twin.page.click('#lang [data-lang=en]');
    await twin.driver.send('lang en');
    await same('switched back to English');
    assert.equal(await helpTitle(), 'Help (F1)');
    for (const shown of ['en help', 'en help closed']) {
      await twin.page.click('#kravalon-aids button[data-aid="1"]');
      await twin.driver.send('key F1');
      await same(shown);
    }
    assert.equal((await twin.state()).Misto, 2, 'still in the office');
    // Opened again without asking, the page speaks the language chosen last.
    await twin.page.goto(pathToFileURL(paths.page).href);
    await twin.page.waitForFunction(() => window.kravalonFrames?.count > 0);
    assert.equal(await twin.page.evaluate(() => localStorage.getItem('kravalon-lang')), 'en');
    assert.equal(await twin.page.evaluate(() => document.documentElement.lang), 'en');
    assert.deepEqual(twin.errors, []);
  });
});

// On the browser's own clock: what happens by itself, and nothing else.
describe('on the real clock', () => {
  let twin;
  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

  // The canvas matches the driver's render within `ms`.
  async function becomes(name, ms) {
    const end = Date.now() + ms;
    for (;;) {
      const { differing, first } = await twin.differing(name);
      if (differing === 0) return;
      assert.ok(Date.now() < end, `${name}: ${differing} pixels still differ after ${ms} ms (${first})`);
      await sleep(100);
    }
  }

  // Timer callbacks and animation frames run on the page.
  const count = () => twin.page.evaluate(() => ({ ...window.woken, frames: window.kravalonFrames.count }));

  before(async () => {
    twin = await Twin.start(browser, {
      init: () => {
        window.woken = { timeouts: 0, animationFrames: 0 };
        const timeout = window.setTimeout, frame = window.requestAnimationFrame;
        window.setTimeout = (f, ...rest) => timeout(() => { window.woken.timeouts++; f(); }, ...rest);
        window.requestAnimationFrame = (f) => frame((t) => { window.woken.animationFrames++; f(t); });
      },
    });
  });
  after(async () => { await twin?.close(); });

  test('at rest the page does nothing at all', async () => {
    const before = await count();
    await sleep(1500);
    assert.deepEqual(await count(), before);
  });

  test('a tooltip comes by itself', async () => {
    for (const box of ['CheckBox1', 'CheckBox2', 'CheckBox3', 'CheckBox4']) await twin.press(box);
    await twin.press('Button1');
    await twin.move(...(await twin.centre('HowTo')));
    await twin.driver.send('wait 600');
    await becomes('real tooltip', 2000);
  });

  test('the message line moves on by itself, and only its changes are drawn', async () => {
    await twin.press('NewGame');
    await twin.press('JduDoToho');
    await twin.press('Kabinet', 'right');
    await twin.press('Place6');
    await twin.press('SpeedButton2');  // a question: two more lines follow
    const started = Date.now();
    const [x, y] = [GAME.width - 1, GAME.height - 1];
    await twin.move(x, y);
    const { hovered, tooltip } = await twin.driver.send('ui');
    assert.deepEqual([hovered, tooltip], [null, null], 'the mouse rests on nothing');
    const drawn = await count();
    await sleep(Math.max(0, 3000 - (Date.now() - started)));
    const ticking = await count();
    assert.equal(ticking.frames, drawn.frames, 'the timer ticks, but nothing changes on screen');
    assert.ok(ticking.timeouts - drawn.timeouts >= 20, 'the game\'s timer ticks');
    await twin.driver.send('wait 5000');
    await becomes('next line', 4000);
  });

  test('the live region follows the message line, and the buttons beside the game are the keys', async () => {
    const aloud = () => twin.page.evaluate(() => ({
      said: document.getElementById('kravalon-aloud').textContent,
      label: document.getElementById('canvas').getAttribute('aria-label'),
    }));
    // The line as read: the speaker's name stands in it already, or is put
    // before it.
    const read = (text) => [text, `Hrubomil: ${text}`, `Vypravěč: ${text}`];
    const follows = async () => {
      const { text } = await twin.driver.send('state');
      const { said } = await aloud();
      assert.ok(read(text).includes(said.split('\n')[0]), `read "${said}" for "${text}"`);
    };
    await twin.driver.send('wait 5000');  // the exchange's last line
    await becomes('the last line', 6000);
    await follows();
    assert.equal((await aloud()).label, 'Kravalon: ruční dílny');
    await twin.press('Rucni', 'right');
    await follows();
    assert.equal((await aloud()).label, 'Kravalon: plánek budovy B');

    await twin.page.click('#kravalon-aids button[data-aid="4"]');
    assert.match((await aloud()).said, /Aktivní místa: ukázaná/, 'the note is read');
    await twin.move(GAME.width - 1, GAME.height - 1);
    await twin.driver.send('reveal on');
    await becomes('hot-spots outlined', 2000);
    const kept = await twin.page.evaluate(() => window.localStorage.getItem('kravalon.settings'));
    assert.match(kept ?? '', /reveal=on/);
    const bar = await twin.page.evaluate(() => document.getElementById('kravalon-aids').getBoundingClientRect().toJSON());
    const game = await canvasBox(twin.page);
    const apart = bar.left >= game.left + game.width || bar.top >= game.top + game.height;
    assert.ok(apart && bar.width > 0, `the buttons ${JSON.stringify(bar)} and the game ${JSON.stringify(game)}`);
    await twin.page.click('#kravalon-aids button[data-aid="4"]');
    await twin.move(GAME.width - 1, GAME.height - 1);
    await twin.driver.send('reveal off');
  });

  test('closing the tab asks nothing, even with the Yes/No box up', async () => {
    await twin.press('NewGame', 'left', { opensBox: true });
    const dialogs = [];
    twin.page.on('dialog', (d) => { dialogs.push(d.type()); d.dismiss(); });
    const closed = twin.page.waitForEvent('close');
    await twin.page.close({ runBeforeUnload: true });
    await closed;
    assert.deepEqual(dialogs, []);
  });
});

// The pictures come after the program in the page and are filled in once
// the parser has read them; input that comes before waits for them.
describe('a hand quicker than the page', () => {
  test('input before the pictures are in is held, then played in order', async (t) => {
    const dir = mkdtempSync(join(tmpdir(), 'kravalon-web-'));
    t.after(() => rmSync(dir, { recursive: true }));
    // The parser waits on a script just before the pictures until released.
    const file = join(dir, 'page.html');
    const deferred = '<script type="application/octet-stream" id="kravalon-deferred"';
    const html = readFileSync(paths.page, 'utf8');
    assert.equal(html.split(deferred).length, 2, 'the page carries its pictures after the program');
    writeFileSync(file, html.replace(deferred, '<script src="https://kravalon.invalid/hold.js"></script>' + deferred));
    let release;
    const released = new Promise((resolve) => { release = resolve; });
    const twin = await Twin.start(browser, {
      file,
      prepare: (context) => context.route('https://kravalon.invalid/hold.js', async (route) => {
        await released;
        await route.fulfill({ body: '', contentType: 'text/javascript' });
      }),
    });
    t.after(() => twin.close());
    for (const name of ['CheckBox1', 'CheckBox2', 'CheckBox3', 'CheckBox4', 'Button1', 'NewGame'])
      await twin.press(name);
    const held = await twin.page.evaluate(() => [document.readyState, window.kravalonFrames.count]);
    assert.deepEqual(held, ['loading', 1], 'nothing is drawn while the pictures are out');
    release();
    await twin.page.waitForFunction(() => window.kravalonFrames.count > 1);
    const { differing, first } = await twin.differing('held input');
    assert.equal(differing, 0, `the intro, as the driver shows it after the same clicks (${first})`);
  });
});

// A game portal shows the page in a frame on a longer page of its own. The
// first click or tap on the game takes the keys to it, and none of the
// game's keys scrolls the portal's page.
describe('in a frame', () => {
  for (const how of ['click', 'tap']) {
    test(`takes the keys after the first ${how}, and never scrolls the page around it`, async (t) => {
      const dir = mkdtempSync(join(tmpdir(), 'kravalon-web-'));
      t.after(() => rmSync(dir, { recursive: true }));
      const portal = join(dir, 'portal.html');
      writeFileSync(portal, '<!doctype html><meta name="viewport" content="width=device-width, initial-scale=1">'
        + '<body style="margin:0"><div style="height:50px"></div>'
        + `<iframe src="${pathToFileURL(paths.page).href}" width="700" height="500" style="border:0; margin-left:30px"></iframe>`
        + '<div style="height:3000px; width:3000px"></div></body>');
      const touch = how === 'tap';
      const context = await browser.newContext({ viewport: { width: 800, height: 600 }, deviceScaleFactor: touch ? 2 : 1, isMobile: touch, hasTouch: touch });
      t.after(() => context.close());
      const page = await context.newPage();
      await page.addInitScript(countFrames);
      await page.goto(pathToFileURL(portal).href);
      const frame = page.frames().find((f) => f !== page.mainFrame());
      await frame.waitForFunction(() => window.kravalonFrames?.count > 0);
      const driver = new Driver(paths.driver);
      t.after(() => driver.close());

      const outer = await page.evaluate(() => document.querySelector('iframe').getBoundingClientRect().toJSON());
      const box = await canvasBox(frame);
      const [x, y] = [GAME.width - 5, GAME.height - 5];  // on nothing
      const at = { x: outer.left + box.left + (x + 0.5) * box.scale, y: outer.top + box.top + (y + 0.5) * box.scale };
      if (touch) {
        const cdp = await context.newCDPSession(page);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...at, id: 0 }] });
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      } else {
        await page.mouse.click(at.x, at.y);
      }
      for (const command of [`move ${x} ${y}`, `down ${x} ${y} left`, `up ${x} ${y} left`, ...(touch ? ['leave'] : [])])
        await driver.send(command);
      const keys = [[' ', 'space'], ['Tab', 'Tab'], [' ', 'space'], ['Enter', 'Return'], ['Escape', 'Escape'], [' ', 'space']];
      for (const [key, name] of keys) {
        await page.keyboard.press(key);
        await driver.send(`key ${name}`);
      }
      const { checked } = await driver.send('state');
      assert.ok(checked.length > 0, 'the keys ticked a box');
      const want = await driver.render(join(dir, 'keys.png'));
      const { differing, first } = compareScaled(await canvasPixels(frame), want, 1);
      assert.equal(differing, 0, `the page took the keys as the driver did (${first})`);
      assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0], 'the portal\'s page did not scroll');
    });
  }
});
