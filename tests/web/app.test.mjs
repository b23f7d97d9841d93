// The page served: as the installable app (build-web/app/) from a local
// server, offline too; and the portal's zip in a portal's sandboxed frame
// at each size portals use, asking nothing of any other origin.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { chromium } from 'playwright-core';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Driver } from './lib/driver.mjs';
import { canvasPixels, countFrames, GAME, launch, paths } from './lib/page.mjs';
import { compareScaled } from './lib/png.mjs';
import { serve } from './lib/serve.mjs';

const top = fileURLToPath(new URL('../../', import.meta.url));
const built = join(paths.page, '..');
const app = join(built, 'app');

// The driver's render after `commands`, as the page's canvas gives pixels.
async function render(commands) {
  const driver = new Driver(paths.driver);
  const dir = mkdtempSync(join(tmpdir(), 'kravalon-app-'));
  try {
    for (const c of commands) await driver.send(c);
    return await driver.render(join(dir, 'render.png'));
  } finally {
    await driver.close();
    rmSync(dir, { recursive: true, force: true });
  }
}

async function sameAs(frame, want, name) {
  const { differing, first } = compareScaled(await canvasPixels(frame), want, 1);
  assert.equal(differing, 0, `${name}: ${first}`);
}

describe('the app', () => {
  const files = ['index.html', 'manifest.webmanifest', 'sw.js', 'icon-192.png', 'icon-512.png',
    'icon-maskable-512.png', 'icon-180.png'];
  let server, context, profile;
  before(async () => {
    const routes = { '/app/': { file: join(app, 'index.html') } };
    for (const f of files) routes[`/app/${f}`] = { file: join(app, f) };
    server = await serve(routes);
    // A profile of its own: a fresh context is incognito, where nothing
    // installs.
    profile = mkdtempSync(join(tmpdir(), 'kravalon-profile-'));
    context = await chromium.launchPersistentContext(profile, {
      executablePath: paths.chromium,
      args: ['--force-color-profile=srgb'],
      viewport: { width: 1101, height: 801 },
    });
  });
  after(async () => {
    await context?.close();
    await server?.close();
    rmSync(profile, { recursive: true, force: true });
  });

  test('holds what an installed app needs, made from the game\'s icon', () => {
    const manifest = JSON.parse(readFileSync(join(app, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.lang, 'cs');
    const sizes = Object.fromEntries(manifest.icons.map((i) => [i.purpose, i.sizes]));
    assert.deepEqual(sizes, { any: '512x512', maskable: '512x512' });
    for (const [file, size] of [['icon-192.png', 192], ['icon-512.png', 512], ['icon-maskable-512.png', 512], ['icon-180.png', 180]]) {
      const png = readFileSync(join(app, file));
      assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [size, size], file);
    }
    // The page inside is the one page, only told of its manifest and worker.
    const page = readFileSync(paths.page, 'utf8'), index = readFileSync(join(app, 'index.html'), 'utf8');
    assert.equal(index.replace(/<link rel="manifest"[^]*?<\/script>/, '<!--kravalon-app-->'), page);
    assert.ok(!page.includes('serviceWorker'), 'the page from disk has no worker');
    // A new build, a new worker: its version is the page's.
    const version = readFileSync(join(app, 'sw.js'), 'utf8').match(/kravalon-([0-9a-f]+)/)[1];
    const again = mkdtempSync(join(tmpdir(), 'kravalon-app-'));
    try {
      writeFileSync(join(again, 'page.html'), page.replace('</body>', '<!-- another build --></body>'));
      execFileSync('/usr/bin/python3', [join(top, 'platform/web/make_app.py'),
        join(again, 'page.html'), join(top, 'packaging/linux/icons/kravalon-256.png'), again]);
      const other = readFileSync(join(again, 'sw.js'), 'utf8').match(/kravalon-([0-9a-f]+)/)[1];
      assert.notEqual(other, version);
    } finally {
      rmSync(again, { recursive: true, force: true });
    }
  });

  test('installs from a local server, with nothing Chromium holds against it, and plays offline', async () => {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    // The page's own warnings too: a worker it could not register.
    page.on('console', (m) => {
      if (m.type() === 'error' || (m.type() === 'warning' && m.text().startsWith('kravalon'))) errors.push(m.text());
    });
    await page.addInitScript(countFrames);
    await page.goto(`${server.origin}/app/`);
    await page.waitForFunction(() => window.kravalonFrames.count > 0);
    // Ready, and in charge of the page (it claims the page it was born in).
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { url } = await cdp.send('Page.getAppManifest');
    assert.equal(url, `${server.origin}/app/manifest.webmanifest`);

    const notice = await render([]);
    await context.setOffline(true);
    const asked = server.asked.length;
    try {
      await page.reload();
      await page.waitForFunction(() => window.kravalonFrames.count > 0);
      await sameAs(page.mainFrame(), notice, 'reloaded offline');
      // The address's language speaks over the game kept in the tab.
      await page.goto(`${server.origin}/app/index.html?lang=en`);
      await page.waitForFunction(() => window.kravalonFrames.count > 0);
      await sameAs(page.mainFrame(), await render(['lang en']), 'offline in English');
      // Offline, and playing: the notice's first box ticked, as the driver
      // takes a click on it.
      const box = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
      const driver = new Driver(paths.driver);
      const [x, y] = (await driver.send('where CheckBox1')).centre;
      await driver.close();
      const scale = box.width / GAME.width;
      await page.mouse.click(box.left + (x + 0.5) * scale, box.top + (y + 0.5) * scale);
      await sameAs(page.mainFrame(), await render(['lang en', 'click CheckBox1']), 'a click offline');
    } finally {
      await context.setOffline(false);
    }
    assert.equal(server.asked.length, asked, 'offline, nothing reached the server');
    assert.deepEqual(errors, []);
  });
});

describe('the portal\'s zip in a sandboxed frame', () => {
  const sizes = [[480, 337], [640, 360], [800, 450], [836, 470], [1031, 580]];
  let server, browser, dir;
  before(async () => {
    dir = mkdtempSync(join(tmpdir(), 'kravalon-zip-'));
    execFileSync('/usr/bin/python3', ['-c', 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])',
      join(built, 'kravalon-web.zip'), dir]);
    // The portal's own page, around the frame: scripts only, no same origin.
    const host = (w, h) => `<!doctype html><link rel="icon" href="data:,"><body style="margin:0;background:#444">
      <iframe sandbox="allow-scripts" src="/game/index.html?lang=en" width="${w}" height="${h}"
              style="border:0;display:block"></iframe></body>`;
    const routes = { '/game/index.html': { file: join(dir, 'index.html') } };
    for (const [w, h] of sizes) routes[`/portal-${w}x${h}.html`] = { text: host(w, h), type: 'text/html' };
    server = await serve(routes);
    browser = await launch();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
    rmSync(dir, { recursive: true, force: true });
  });

  for (const [width, height] of sizes) {
    test(`${width}x${height}: whole, at a whole scale, the buttons beside it where there is room, in English, playing`, async (t) => {
      const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 });
      t.after(() => context.close());
      const requests = [];
      context.on('request', (r) => requests.push(r.url()));
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(e.message));
      page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
      await page.goto(`${server.origin}/portal-${width}x${height}.html`);
      const frame = await (await page.waitForSelector('iframe')).contentFrame();
      await frame.waitForFunction(() => document.getElementById('canvas')?.width === 480 && document.readyState === 'complete');
      await frame.waitForFunction(() => Module['kravalonDeferredIn'] === true);

      const seen = await frame.evaluate(() => {
        const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
        const bar = document.getElementById('kravalon-aids');
        return {
          canvas: box('canvas'), bar: box('kravalon-aids'), shown: getComputedStyle(bar).visibility !== 'hidden',
          room: [innerWidth, innerHeight], scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
          lang: document.documentElement.lang, ratio: devicePixelRatio,
          storage: (() => { try { sessionStorage.length; return 'there'; } catch (e) { return e.name; } })(),
        };
      });
      const { canvas, bar } = seen;
      assert.deepEqual(seen.room, [width, height]);
      assert.equal(seen.ratio, 1);
      assert.equal(seen.storage, 'SecurityError', 'the sandbox keeps storage from the page');
      const scale = canvas.width / GAME.width;
      assert.ok(Number.isInteger(scale) && scale >= 1 && canvas.height === GAME.height * scale, `a whole scale: ${JSON.stringify(canvas)}`);
      assert.ok(canvas.left >= 0 && canvas.top >= 0 && canvas.right <= width && canvas.bottom <= height, 'the game whole');
      assert.ok(seen.scroll[0] <= width && seen.scroll[1] <= height, `no scroll bar: ${seen.scroll}`);
      assert.equal(seen.shown, width > GAME.width, 'the buttons where there is room, and only there');
      if (seen.shown) {
        const apart = bar.left >= canvas.right || bar.right <= canvas.left || bar.top >= canvas.bottom || bar.bottom <= canvas.top;
        assert.ok(apart, `the buttons ${JSON.stringify(bar)} off the game ${JSON.stringify(canvas)}`);
        assert.ok(bar.right <= width && bar.bottom <= height, 'the buttons inside the frame');
      }
      assert.equal(seen.lang, 'en');

      // The game plays: a click on the notice's first box, as the driver
      // takes it.
      const driver = new Driver(paths.driver);
      t.after(() => driver.close());
      const [x, y] = (await driver.send('where CheckBox1')).centre;
      await driver.send('lang en');
      await page.mouse.click(canvas.left + (x + 0.5) * scale, canvas.top + (y + 0.5) * scale);
      await driver.send(`move ${x} ${y}`);
      await driver.send(`down ${x} ${y} left`);
      await driver.send(`up ${x} ${y} left`);
      const renders = mkdtempSync(join(tmpdir(), 'kravalon-zip-'));
      t.after(() => rmSync(renders, { recursive: true, force: true }));
      const want = await driver.render(join(renders, 'render.png'));
      await sameAs(frame, want, `the first box ticked in ${width}x${height}`);

      assert.deepEqual(requests.filter((u) => new URL(u).origin !== server.origin && !u.startsWith('data:')), []);
      // The one line of a page that cannot keep its game, and nothing else.
      assert.equal(errors.length, 1, errors.join('\n'));
      assert.match(errors[0], /cannot keep its game/);
    });
  }
});
