// The web page by touch alone, on a phone upright, the same phone on its
// side (turned mid-game) and a tablet: the whole game played to the ending
// with taps, long presses and two-finger taps, the canvas held against the
// driver's render at the steps the mouse's game compares, a tooltip read
// with a resting finger, the history scrolled by a sliding one, and the page
// filling the screen at whole device pixels without scrolling or zooming.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { playThrough, stepper } from './lib/driver.mjs';
import { launch, paths } from './lib/page.mjs';
import { assertFills, DEVICES, TouchTwin } from './lib/touch.mjs';

// Long enough for the tooltip, which a long press also brings.
const LONG_REST = 900;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

for (const [device, size] of Object.entries(DEVICES)) {
  // On its side, the phone starts upright and is turned after the notice.
  const turned = size.width > size.height;
  const start = turned ? { ...size, width: size.height, height: size.width } : size;

  describe(`a whole game by touch on ${device}`, () => {
    let twin;
    const play = playThrough(paths.explore);
    let rights = 0;

    // Plays on up to and including the first command `until` accepts.
    const { playUntil, take } = stepper(play, (words) => perform(words));

    // A right press is a long press or, every other time, a two-finger tap.
    async function right(name) {
      await (rights++ % 2 ? twin.twoFingerTap(name) : twin.longPress(name));
    }

    async function perform([verb, ...rest]) {
      switch (verb) {
        case 'check': {
          const { checked } = await twin.state();
          if (checked.includes(rest[0]) !== (rest[1] === '1')) await twin.tap(rest[0]);
          break;
        }
        case 'click': await twin.tap(rest[0]); break;
        case 'press':
          // Touch has no chord: both buttons' press is a tap, then a right press.
          if (rest[1] !== 'right') await twin.tap(rest[0]);
          if (rest[1] !== 'left') await right(rest[0]);
          break;
        case 'tick': await twin.wait(100 * Number(rest[0] ?? 1)); break;
        case 'answer': {
          const [click, element] = take();
          assert.deepEqual([click, element], ['click', 'NewGame'], 'an answer is for a new game');
          await answer(rest[0] === 'yes' ? 'Ano' : 'Ne');
          break;
        }
        default: throw new Error(`not a play-through command: ${verb}`);
      }
    }

    // A new game asked for, and the box's button tapped.
    async function answer(button) {
      await twin.driver.send('answer box');
      await twin.tap('NewGame', { opensBox: true });
      await twin.tap(button, { closesBox: true });
    }

    before(async () => {
      twin = await TouchTwin.start(browser, {
        ...start,
        init: () => {
          window.menus = { shown: 0, stopped: 0 };
          window.addEventListener('contextmenu', (e) => {
            window.menus.shown++;
            if (e.defaultPrevented) window.menus.stopped++;
          });
        },
      });
    });
    after(async () => { await twin?.close(); });

    test('the notice fills the screen, and double taps zoom nothing', async () => {
      await assertFills(twin.page, 'at the start');
      await twin.same('notice');
      for (let i = 0; i < 2; i++) await twin.tap('CheckBox1');
      for (let i = 0; i < 2; i++) {
        await twin.touch('touchStart', [{ x: 2, y: 2, id: 0 }]);
        await twin.touch('touchEnd');
      }
      await assertFills(twin.page, 'after double taps on the game and beside it');
      await twin.same('notice after double taps');
    });

    if (turned) {
      test('turned on its side, the game stays whole and crisp, and larger', async () => {
        const upright = await assertFills(twin.page, 'upright');
        await twin.turn();
        const side = await assertFills(twin.page, 'on its side');
        assert.ok(side > upright, `${side}x on its side, ${upright}x upright`);
        await twin.same('notice turned');
      });
    }

    test('the about page', async () => {
      await playUntil(([verb, name]) => verb === 'click' && name === 'Button1');
      await twin.tap('HowTo');
      await twin.same('about');
      await twin.tap('OKi');
    });

    test('the intro', async () => {
      await playUntil(([verb, name]) => verb === 'click' && name === 'NewGame');
      await twin.same('intro');
    });

    test('a scene, and a question', async () => {
      await playUntil(([verb]) => verb === 'press');
      await twin.same('scene');
      await playUntil(([verb, name]) => verb === 'click' && name.startsWith('SpeedButton'));
      await twin.same('question');
    });

    test('a tooltip under a resting finger, gone when it slides off and lifts', async () => {
      await twin.hold('NewGame', { ms: LONG_REST });
      const { tooltip } = await twin.driver.send('ui');
      assert.ok(tooltip?.text, 'the driver shows a tooltip too');
      await twin.same('tooltip');
      const { x, y, w, h } = await twin.driver.send('where NewGame');
      await twin.slideOff(x + w + 10, y + h + 10);
      assert.equal((await twin.driver.send('ui')).tooltip, null);
      await twin.same('tooltip gone');
    });

    test('a plan', async () => {
      await playUntil(([verb, name]) => verb === 'click' && name.startsWith('NaPlan'));
      await twin.same('plan');
    });

    test('the ending', async () => {
      await playUntil();
      const { visible } = await twin.state();
      assert.ok(visible.includes('Ending'), 'the play-through ends the game');
      await twin.same('ending');
      const menus = await twin.page.evaluate(() => window.menus);
      assert.equal(menus.stopped, menus.shown, 'no long press opened the browser\'s menu');
      await assertFills(twin.page, 'at the ending');
    });

    test('the history, opened by its button, scrolls under a sliding finger', async () => {
      const aid = async () => {
        const b = await twin.page.evaluate(() =>
          document.querySelector('#kravalon-aids button[data-aid="3"]').getBoundingClientRect().toJSON());
        await twin.touch('touchStart', [{ x: b.x + b.width / 2, y: b.y + b.height / 2, id: 0 }]);
        await twin.touch('touchEnd');
        await twin.driver.send('key F3');
      };
      const inView = () => twin.page.evaluate(() => document.getElementById('kravalon-aloud').textContent);
      await aid();
      await twin.same('history');
      const newest = await inView();
      // Down the page by three notches' way and a little: nine lines back.
      const [x, y] = [240, 100];
      await twin.touch('touchStart', [{ ...twin.point(x, y), id: 0 }]);
      await twin.driver.send(`move ${x} ${y}`);
      await twin.touch('touchMove', [{ ...twin.point(x, y + 130), id: 0 }]);
      await twin.driver.send(`move ${x} ${y + 130}`);
      await twin.touch('touchEnd');
      for (let i = 0; i < 9; i++) await twin.driver.send('key Up');
      await twin.driver.send('leave');
      assert.notEqual(await inView(), newest, 'older lines are read');
      await twin.same('history scrolled');
      await aid();
      await twin.same('ending again');
    });

    test('the Yes/No box of a new game, answered Yes', async () => {
      await twin.driver.send('answer box');
      await twin.tap('NewGame', { opensBox: true });
      await twin.same('yes-no');
      await twin.tap('Ano', { closesBox: true });
      assert.equal((await twin.state()).Misto, 1);
      await twin.same('new game');
      assert.deepEqual(twin.errors, []);
    });
  });
}
