// Gamepads through the Gamepad API's standard mapping, a stubbed navigator.getGamepads():
// the d-pad moves the race menu's cursor and A presses its button; in the mount dialog and
// the message box the d-pad moves and A chooses; in the race A whips, the stick urges and
// restrains, the shoulders move in and out, Start pauses; a gamepad hides the touch keys
// until the next touch.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { Screen, until, withGame } from './harness.mjs';

const kSeed = 6; // the first race day offers the player two mounts
const Button = { A: 0, B: 1, LB: 4, RB: 5, Start: 9, Up: 12, Down: 13, Left: 14, Right: 15 };

function stubGamepad() {
  window.testPad = {
    index: 0, id: 'test pad', connected: true, mapping: 'standard', timestamp: 0,
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
    axes: [0, 0, 0, 0],
  };
  navigator.getGamepads = () => [window.testPad, null, null, null];
}

describe('a gamepad', () => {
  const session = withGame({ seed: kSeed, prepare: (context, page) => page.addInitScript(stubGamepad),
    contextOptions: { hasTouch: true } });

  // A button pressed and let go, a frame each.
  async function press(button) {
    const { page } = session.game;
    await page.evaluate((k) => { window.testPad.buttons[k] = { pressed: true, touched: true, value: 1 }; }, button);
    await session.game.runFor(20);
    await page.evaluate((k) => { window.testPad.buttons[k] = { pressed: false, touched: false, value: 0 }; }, button);
    await session.game.runFor(20);
  }
  async function stick(y) {
    const { page } = session.game;
    await page.evaluate((value) => { window.testPad.axes[1] = value; }, y);
    await session.game.runFor(20);
    await page.evaluate(() => { window.testPad.axes[1] = 0; });
    await session.game.runFor(20);
  }
  const state = () => session.game.state();

  test('drives the race menu and answers the dialogs', async () => {
    const { game } = session;
    await game.newGame();
    const first = (await state()).cursor;
    await press(Button.Down);
    assert.equal((await state()).cursor, first + 1, 'down');
    await press(Button.Up);
    assert.equal((await state()).cursor, first, 'up');
    for (let n = 0; n < 5 && (await state()).cursor !== 4; ++n) await press(Button.Down);
    assert.equal((await state()).cursor, 4, 'down to the race button');
    assert.equal(await game.page.evaluate(() => getComputedStyle(document.querySelector('#touch-keys')).display), 'none',
      'the touch keys make way for the gamepad');
    await press(Button.A);
    await game.waitForDialog('mount-dialog');
    // Down from 前走結果 to 騎乗, and A.
    await press(Button.Down);
    assert.equal(await game.page.evaluate(() => document.activeElement.id), 'ride');
    await press(Button.A);
    await until(async () => (await game.openDialog()) !== 'mount-dialog', 'the mount dialog answered');
    for (let n = 0; n < 5 && (await game.openDialog()) === 'message-box'; ++n) {
      await press(Button.A);
      await until(async () => !(await state()).busy, 'the answer taken');
    }
    await game.waitForScreen(Screen.RaceCard);
  });

  test('rides a race and pauses it with Start', async () => {
    const { game } = session;
    const now = await game.page.evaluate(() => Date.now());
    await game.page.clock.pauseAt(now + 1000);
    await press(Button.A);
    const start = await game.waitForScreen(Screen.RaceView);
    assert.ok(start.player, 'the player rides');
    await press(Button.A);
    assert.equal((await state()).player.whipCount, start.player.whipCount + 1, 'A whips');
    const before = (await state()).player;
    await stick(-1);
    const urged = (await state()).player;
    assert.ok(urged.reserve < before.reserve, 'the stick up urges');
    await stick(1);
    assert.ok((await state()).player.reserve > urged.reserve, 'the stick down restrains');

    await press(Button.Start);
    const paused = (await state()).raceTick;
    assert.equal(await game.page.evaluate(() => !document.querySelector('#paused').hidden), true);
    await game.runFor(2000);
    assert.equal((await state()).raceTick, paused, 'Start paused the race');
    await press(Button.Start);
    await game.runFor(1000);
    assert.ok((await state()).raceTick > paused, 'Start resumed it');

    const lanes = new Set();
    for (let n = 0; n < 200 && (await state()).screen === Screen.RaceView && lanes.size < 2; ++n) {
      await game.runFor(300);
      for (const [name, button] of [['in', Button.LB], ['out', Button.RB]]) {
        const lane = (await state()).player?.lane;
        await press(button);
        const moved = (await state()).player?.lane;
        if (lane !== undefined && moved !== lane) lanes.add(name);
      }
    }
    assert.equal(lanes.size, 2, `the shoulders moved the runner: ${[...lanes]}`);
    for (let n = 0; n < 100 && (await state()).screen === Screen.RaceView; ++n) await game.runFor(20000);
    await game.waitForScreen(Screen.RaceResult);
    await press(Button.A);
    await game.finishRaceDay();

    // A touch brings the touch keys back.
    await game.page.touchscreen.tap(5, 5);
    assert.notEqual(await game.page.evaluate(() => getComputedStyle(document.querySelector('#touch-keys')).display),
      'none', 'the touch keys are back');
    game.assertNoConsoleErrors();
  });
});
