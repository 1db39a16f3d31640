// The page's own part of the input and of the player's choices: the pointer mapped back
// to game pixels at zoom 2 and 3, a tap on the picture as a click, the sound unlocked by
// the first press, and the zoom, full screen, race speed and riding rule kept in
// localStorage and never in the saved game.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { assertSameBytes, Command, haveBrnSim, Screen, simSave, sleep, until, withGame, zoomCommand } from './harness.mjs';

const kSeed = 23;

// Counts the AudioContexts the page makes and the sounds it starts.
function countSounds() {
  window.soundsSeen = { contexts: 0, started: 0 };
  const Real = window.AudioContext;
  window.AudioContext = class extends Real {
    constructor(...args) {
      super(...args);
      window.soundsSeen.contexts += 1;
    }

    createBufferSource() {
      const source = super.createBufferSource();
      const start = source.start.bind(source);
      source.start = (...args) => {
        window.soundsSeen.started += 1;
        return start(...args);
      };
      return source;
    }
  };
}

// The race menu's buttons (105, 120 + 40 n, 165 x 30, both edges included): a game pixel
// and the cursor after the pointer moves there. The pixels just outside a button leave
// the cursor where it was, so a pointer mapped one pixel off shows.
const kPointerMoves = [
  { x: 105, y: 120, cursor: 0 },
  { x: 270, y: 190, cursor: 1 },
  { x: 104, y: 200, cursor: 1 },
  { x: 150, y: 200, cursor: 2 },
  { x: 200, y: 191, cursor: 2 },
  { x: 150, y: 240, cursor: 3 },
  { x: 150, y: 279, cursor: 3 },
  { x: 150, y: 280, cursor: 4 },
  { x: 150, y: 271, cursor: 4 },
  { x: 271, y: 160, cursor: 4 },
];
const kSettingsButton = { x: 187, y: 255 };

describe('the page\'s input and choices', () => {
  // Room for zoom 3 below the menu bar, the notice and the on-screen keys.
  const session = withGame({ seed: kSeed,
    prepare: (context, page) => {
      page.on('requestfinished', (request) => {
        if (request.url().endsWith('/BRGATE2.WAV')) session.soundArrived = true;
      });
      return page.addInitScript(countSounds);
    },
    contextOptions: { hasTouch: true, viewport: { width: 1300, height: 1400 } } });

  // The CSS pixel at the middle of game pixel (x, y).
  async function pagePoint({ x, y }) {
    const box = await session.game.page.locator('canvas#picture').boundingBox();
    const zoom = box.width / 374;
    return { x: box.x + (x + 0.5) * zoom, y: box.y + (y + 0.5) * zoom };
  }

  test('the first key unlocks the sound, once', async () => {
    const { page } = session.game;
    await until(() => session.soundArrived, 'the start sound to arrive');
    await sleep(100);  // its bytes handed to the page
    assert.equal(await page.evaluate(() => window.soundsSeen.contexts), 0, 'no sound before a press');
    await session.game.key('KeyK');  // the title takes no key: only the page sees it
    assert.equal(await page.evaluate(() => window.soundsSeen.contexts), 1, 'the first key made the AudioContext');
    await session.game.key('KeyK');
    assert.equal(await page.evaluate(() => window.soundsSeen.contexts), 1, 'one AudioContext');
  });

  test('the start sound plays as the gates open, and the race runs on', async () => {
    await session.game.newGame();
    const state = await session.game.playUntil((s) => s.screen === Screen.RaceView && s.raceTick > 0, 'a race under way');
    assert.ok(state.raceTick > 0);
    const started = await until(() => session.game.page.evaluate(() => window.soundsSeen.started), 'the start sound');
    assert.equal(started, 1);
    await session.game.finishRaceDay();
  });

  for (const zoom of [2, 3]) {
    test(`at zoom ${zoom} the pointer and a click find the game's pixels`, async () => {
      const { page } = session.game;
      await session.game.menu(zoomCommand(zoom));
      assert.equal(await page.evaluate(() => document.querySelector('canvas#picture').dataset.zoom), String(zoom));
      assert.equal((await page.locator('canvas#picture').boundingBox()).width, 374 * zoom);
      await session.game.waitForScreen(Screen.RaceMenu);
      for (const move of kPointerMoves) {
        const at = await pagePoint(move);
        await page.mouse.move(at.x, at.y);
        assert.equal((await session.game.state()).cursor, move.cursor, `pointer at (${move.x}, ${move.y})`);
      }
      const at = await pagePoint(kSettingsButton);
      await page.mouse.click(at.x, at.y);
      await session.game.waitForDialog('settings-dialog');
      await session.game.answer('settings-dialog', 'cancel');
      await session.game.waitForScreen(Screen.RaceMenu);
    });
  }

  test('a tap on the picture is a click', async () => {
    const at = await pagePoint(kSettingsButton);
    await session.game.page.touchscreen.tap(at.x, at.y);
    await session.game.waitForDialog('settings-dialog');
    await session.game.answer('settings-dialog', 'cancel');
    await session.game.waitForScreen(Screen.RaceMenu);
  });

  test('zoom, full screen, race speed and riding rule are remembered', async () => {
    const { game } = session;
    await game.menu(Command.Zoom2);
    await game.menu(Command.RaceSpeed4);
    await game.menu(Command.FullScreen);
    await game.menu(Command.NewGame);
    await game.waitForDialog('settings-dialog');
    await game.page.selectOption('select#riding-rule', { index: 1 });
    await game.answer('settings-dialog', 'ok');
    await game.answerMessages();
    await game.waitForScreen(Screen.RaceMenu);
    const kept = await game.page.evaluate(() => Object.fromEntries(['zoom', 'fullScreen', 'speed', 'ridingRule']
      .map((key) => [key, localStorage.getItem(`brenlatto.${key}`)])));
    assert.deepEqual(kept, { zoom: '2', fullScreen: 'true', speed: '4', ridingRule: 'new' });

    await game.reload();
    const checked = await game.page.evaluate(() => [...document.querySelectorAll('nav#menubar button.menu-item.checked')]
      .map((item) => item.dataset.command));
    for (const command of [Command.FullScreen, Command.RaceSpeed4]) assert.ok(checked.includes(String(command)), checked);
    for (const command of [Command.RaceSpeed1, Command.RaceSpeed2]) assert.ok(!checked.includes(String(command)), checked);
    await game.menu(Command.NewGame);
    await game.waitForDialog('settings-dialog');
    assert.equal(await game.page.evaluate(() => document.querySelector('select#riding-rule').selectedIndex), 1);
    await game.answer('settings-dialog', 'ok');
    await game.answerMessages();
    await game.waitForScreen(Screen.RaceMenu);
  });

  test('none of them is in the saved game', { skip: !haveBrnSim() && 'no brn-sim (BRN_SIM)' }, async () => {
    // The page reloaded, the seed's clock starts again: the new game is brn-sim's.
    const { game } = session;
    assertSameBytes(await game.exportSave(), simSave(kSeed, 0), 'a new game\'s save');
    game.assertNoConsoleErrors();
  });
});
