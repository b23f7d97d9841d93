// The web page against an empty SDL2 page built the same way and against a
// blank page, each loaded from disk into a freshly started headless
// chromium, in turns. Called by bench/web/run.sh.
//
//   node bench/web/measure.mjs GAME.html EMPTY.html DRIVER [RUNS] [first-frame|phone]
//
// First frames are timed over 4 x RUNS loads of each page, as they scatter
// the most; the 10 s periods and memory over RUNS runs. With `first-frame`
// only the first frames are timed: the quick check of a change to the start.
// Then, as on a mid-range phone (touch, 393 x 851 at 2.75 device pixels a
// CSS pixel, the CPU throttled 4x), over 2 x RUNS loads of each page: the
// first frame, and on the game's page how long a tap takes to draw the next
// place; `phone` times only these. Prints a Markdown table of medians with
// their ranges; a line per run goes to standard error.
import { chromium } from '../../tests/web/node_modules/playwright-core/index.mjs';
import { Driver } from '../../tests/web/lib/driver.mjs';
import { countFrames } from '../../tests/web/lib/page.mjs';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const [gamePath, emptyPath, driverPath, runsArg, only] = process.argv.slice(2);
if (!driverPath || (only !== undefined && only !== 'first-frame' && only !== 'phone')) {
  console.error('usage: measure.mjs GAME.html EMPTY.html DRIVER [RUNS] [first-frame|phone]');
  process.exit(2);
}
const RUNS = Number(runsArg ?? 5);
const FIRST_FRAME_ONLY = only === 'first-frame';
const PHONE_ONLY = only === 'phone';
const SECONDS = 10;
const CHROMIUM = process.env.KRAVALON_CHROMIUM ?? '/usr/bin/chromium';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Into the small gym, where the question "Oheň?" starts an exchange of
// lines five seconds apart that runs longer than the measurement.
const INTO_EXCHANGE = [
  ['CheckBox1'], ['CheckBox2'], ['CheckBox3'], ['CheckBox4'], ['Button1'], ['NewGame'],
  ['JduDoToho'], ['Kabinet', 'right'], ['Place7'], ['SpeedButton1'],
];
// Where the mouse rests during the exchange: on nothing, so no tooltip.
const REST = [479, 336];

// The clicks as game pixels, checked first through the driver: a changed
// layout or script cannot make the bench measure a quiet page instead.
async function exchangeClicks() {
  const driver = new Driver(driverPath);
  const clicks = [];
  for (const [name, button = 'left'] of INTO_EXCHANGE) {
    const { centre: [x, y] } = await driver.send(`where ${name}`);
    await driver.send(`move ${x} ${y}`);
    await driver.send(`down ${x} ${y} ${button}`);
    await driver.send(`up ${x} ${y} ${button}`);
    clicks.push({ x, y, button });
  }
  await driver.send(`move ${REST.join(' ')}`);
  await driver.send(`wait ${SECONDS * 1000}`);
  const { Desetiny, Misto } = await driver.send('state');
  await driver.close();
  if (!Desetiny || Misto !== 7) throw new Error('bench: the clicks do not leave an exchange running in the small gym');
  return clicks;
}

async function metrics(cdp) {
  const { metrics: list } = await cdp.send('Performance.getMetrics');
  return Object.fromEntries(list.map((m) => [m.name, m.value]));
}

// Main-thread task and script time over the next SECONDS, in ms.
async function over(cdp) {
  const before = await metrics(cdp);
  await sleep(SECONDS * 1000);
  const after = await metrics(cdp);
  return {
    task: (after.TaskDuration - before.TaskDuration) * 1000,
    script: (after.ScriptDuration - before.ScriptDuration) * 1000,
  };
}

// The renderer process that runs the page: the one whose CPU time grows
// while the page spins for a moment (the browser keeps other renderers).
async function rendererOf(browser, page) {
  const cdp = await browser.newBrowserCDPSession();
  const cpu = async () => new Map((await cdp.send('SystemInfo.getProcessInfo')).processInfo
    .filter((p) => p.type === 'renderer').map((p) => [p.id, p.cpuTime]));
  const before = await cpu();
  await page.evaluate(() => { const end = performance.now() + 400; while (performance.now() < end); });
  const after = await cpu();
  let best = null, most = 0;
  for (const [pid, t] of after) {
    const grew = t - (before.get(pid) ?? 0);
    if (grew > most) [best, most] = [pid, grew];
  }
  return best;
}

function peakKiB(pid) {
  return Number(readFileSync(`/proc/${pid}/status`, 'utf8').match(/VmHWM:\s+(\d+)/)[1]);
}

// Navigation to the first frame, in ms. Nothing is asked of the page until
// it has loaded, so that the asking does not slow it.
async function firstFrame(url) {
  const browser = await chromium.launch({ executablePath: CHROMIUM, args: ['--force-color-profile=srgb'] });
  try {
    const page = await browser.newPage({ viewport: { width: 1101, height: 801 }, deviceScaleFactor: 1 });
    await page.addInitScript(countFrames);
    await page.goto(url);
    await page.waitForFunction(() => window.kravalonFrames.first !== null);
    return { first_frame_ms: await page.evaluate(() => window.kravalonFrames.first) };
  } finally {
    await browser.close();
  }
}

// As on a phone: navigation to the first frame, and on the game's page the
// clicks into the small gym as taps (the right one a two-finger tap), the
// last one, from the office's plan into the gym, timed from the lift of the
// finger to the gym drawn.
async function onPhone(kind, url, clicks) {
  const browser = await chromium.launch({ executablePath: CHROMIUM, args: ['--force-color-profile=srgb'] });
  try {
    const context = await browser.newContext({ viewport: { width: 393, height: 851 }, deviceScaleFactor: 2.75, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    await page.addInitScript(countFrames);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await page.goto(url);
    await page.waitForFunction(() => window.kravalonFrames.first !== null);
    const figures = { phone_first_frame_ms: await page.evaluate(() => window.kravalonFrames.first) };
    if (kind !== 'game') return figures;
    const box = await page.evaluate(() => {
      const b = document.getElementById('canvas').getBoundingClientRect();
      return { left: b.left, top: b.top, scale: b.width / 480 };
    });
    const at = (x, y) => ({ x: box.left + (x + 0.5) * box.scale, y: box.top + (y + 0.5) * box.scale });
    const touch = (type, touchPoints = []) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    await page.evaluate(() => addEventListener('touchend', (e) => { window.lifted = e.timeStamp; }, true));
    const place = clicks.findIndex(({ button }) => button === 'right') + 1;
    for (const [i, { x, y, button }] of clicks.slice(0, place + 1).entries()) {
      if (i === place) await sleep(1000);
      const p = at(x, y);
      await touch('touchStart', button === 'right' ? [{ ...p, id: 0 }, { x: p.x + 10, y: p.y + 10, id: 1 }] : [{ ...p, id: 0 }]);
      await touch('touchEnd');
    }
    await sleep(500);
    figures.phone_place_ms = await page.evaluate(() => window.kravalonFrames.last - window.lifted);
    return figures;
  } finally {
    await browser.close();
  }
}

async function measure(kind, url, clicks) {
  const browser = await chromium.launch({ executablePath: CHROMIUM, args: ['--force-color-profile=srgb'] });
  try {
    const context = await browser.newContext({ viewport: { width: 1101, height: 801 }, deviceScaleFactor: 1 });
    const page = await context.newPage();
    await page.addInitScript(countFrames);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    await page.goto(url);
    const figures = {};
    if (kind !== 'blank') await page.waitForFunction(() => window.kravalonFrames.first !== null);
    await sleep(1000);
    const rest = await over(cdp);
    figures.rest_task_ms = rest.task;
    figures.rest_script_ms = rest.script;
    // The first period can still hold the browser's own leftovers of the
    // start (a collection, a late parse task), which scatter more than any
    // page differs; by the next one every page has settled.
    figures.settled_task_ms = (await over(cdp)).task;
    if (kind === 'game') {
      const box = await page.evaluate(() => {
        const b = document.getElementById('canvas').getBoundingClientRect();
        return { left: b.left, top: b.top, scale: b.width / 480 };
      });
      const at = (x, y) => [box.left + x * box.scale + Math.floor(box.scale / 2), box.top + y * box.scale + Math.floor(box.scale / 2)];
      for (const { x, y, button } of clicks) await page.mouse.click(...at(x, y), { button });
      await page.mouse.move(...at(...REST));
      const drawn = await page.evaluate(() => window.kravalonFrames.count);
      const exchange = await over(cdp);
      figures.exchange_task_ms = exchange.task;
      figures.exchange_script_ms = exchange.script;
      figures.exchange_frames = (await page.evaluate(() => window.kravalonFrames.count)) - drawn;
    }
    const m = await metrics(cdp);
    figures.js_heap_kib = m.JSHeapUsedSize / 1024;
    figures.peak_rss_kib = peakKiB(await rendererOf(browser, page));
    return figures;
  } finally {
    await browser.close();
  }
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const dir = mkdtempSync(join(tmpdir(), 'kravalon-bench-'));
try {
  const blank = join(dir, 'blank.html');
  writeFileSync(blank, '<!doctype html><html lang="cs"><title>blank</title><canvas width="480" height="337"></canvas></html>\n');
  const pages = { blank, empty: resolve(emptyPath), game: resolve(gamePath) };
  const clicks = FIRST_FRAME_ONLY ? [] : await exchangeClicks();
  const results = { blank: [], empty: [], game: [] };
  const kinds = Object.keys(results);
  for (let run = 1; run <= (PHONE_ONLY ? 0 : 4 * RUNS); run++) {
    for (const kind of run % 2 ? ['empty', 'game'] : ['game', 'empty']) {
      const figures = await firstFrame(pathToFileURL(pages[kind]).href);
      results[kind].push(figures);
      console.error(`load ${run} ${kind}: ` + Object.entries(figures).map(([k, v]) => `${k}=${v.toFixed(1)}`).join(', '));
    }
  }
  for (let run = 1; run <= (FIRST_FRAME_ONLY ? 0 : 2 * RUNS); run++) {
    for (const kind of run % 2 ? ['empty', 'game'] : ['game', 'empty']) {
      const figures = await onPhone(kind, pathToFileURL(pages[kind]).href, clicks);
      results[kind].push(figures);
      console.error(`phone ${run} ${kind}: ` + Object.entries(figures).map(([k, v]) => `${k}=${v.toFixed(1)}`).join(', '));
    }
  }
  for (let run = 1; run <= (FIRST_FRAME_ONLY || PHONE_ONLY ? 0 : RUNS); run++) {
    // A different one goes first each run.
    for (let i = 0; i < kinds.length; i++) {
      const kind = kinds[(run + i) % kinds.length];
      const figures = await measure(kind, pathToFileURL(pages[kind]).href, clicks);
      results[kind].push(figures);
      console.error(`run ${run} ${kind}: ` + Object.entries(figures).map(([k, v]) => `${k}=${v.toFixed(1)}`).join(', '));
    }
  }

  const size = (path) => {
    const bytes = readFileSync(path);
    return { raw: bytes.length / 1024, gzip: gzipSync(bytes, { level: 9 }).length / 1024 };
  };
  const sizes = { empty: size(pages.empty), game: size(pages.game) };
  const fmt = (v, digits = 1) => v === undefined ? '-' : v.toLocaleString('en-US', { minimumFractionDigits: digits, maximumFractionDigits: digits });
  const stat = (kind, key) => {
    const xs = results[kind].map((f) => f[key]).filter((v) => v !== undefined);
    if (!xs.length) return { text: '-' };
    const m = median(xs);
    return { m, text: `${fmt(m)} (${fmt(Math.min(...xs))}-${fmt(Math.max(...xs))})` };
  };
  const row = (label, key, goal = '', against = 'empty') => {
    const b = stat('blank', key), e = stat('empty', key), g = stat('game', key);
    const base = against === 'blank' ? b : e;
    const ratio = base.m && g.m !== undefined ? fmt(g.m / base.m, 2) : '-';
    return `| ${label} | ${b.text} | ${e.text} | ${g.text} | ${ratio} | ${goal} |`;
  };
  const parts = [];
  if (!PHONE_ONLY) parts.push(`${4 * RUNS} loads of each page for the first frame`);
  if (!FIRST_FRAME_ONLY) parts.push(`${2 * RUNS} loads of each as on a phone`);
  if (!FIRST_FRAME_ONLY && !PHONE_ONLY) parts.push(`${RUNS} runs for the rest`);
  console.log(`Medians (range in brackets) of ${parts.join(', ')}, in turns; ratio: the game against the empty SDL2 page, or against the blank page where marked.\n`);
  console.log('| measure | blank page | empty SDL2 page | game | ratio | goal |');
  console.log('|---|---:|---:|---:|---:|---|');
  console.log(`| page size, raw (KiB) | - | ${fmt(sizes.empty.raw)} | ${fmt(sizes.game.raw)} | ${fmt(sizes.game.raw / sizes.empty.raw, 2)} | at most 2,048 KiB |`);
  console.log(`| page size, gzip -9 (KiB) | - | ${fmt(sizes.empty.gzip)} | ${fmt(sizes.game.gzip)} | ${fmt(sizes.game.gzip / sizes.empty.gzip, 2)} | |`);
  if (!PHONE_ONLY) console.log(row('navigation to the first frame (ms)', 'first_frame_ms', '1.3x'));
  if (!FIRST_FRAME_ONLY) {
    console.log(row('as on a phone, CPU 4x slower: navigation to the first frame (ms)', 'phone_first_frame_ms', '1.3x'));
    console.log(row('as on a phone, CPU 4x slower: a tap to the next place drawn (ms)', 'phone_place_ms'));
  }
  if (!FIRST_FRAME_ONLY && !PHONE_ONLY) {
    console.log(row('task time over 10 s at rest (ms)', 'rest_task_ms', '1.1x the blank page', 'blank'));
    console.log(row('script time over 10 s at rest (ms)', 'rest_script_ms', '', 'blank'));
    console.log(row('task time over the next 10 s at rest (ms)', 'settled_task_ms', '1.1x the blank page', 'blank'));
    console.log(row('task time over 10 s of an exchange (ms)', 'exchange_task_ms', '', 'blank'));
    console.log(row('script time over 10 s of an exchange (ms)', 'exchange_script_ms', '', 'blank'));
    console.log(row('frames drawn in those 10 s', 'exchange_frames'));
    console.log(row('JS heap used at the end (KiB)', 'js_heap_kib'));
    console.log(row('renderer peak RSS, VmHWM (KiB)', 'peak_rss_kib'));
  }
} finally {
  rmSync(dir, { recursive: true, force: true });
}
