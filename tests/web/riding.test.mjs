// Riding a race with keys: the player's runner answers the five keys and their stand-ins
// (arrows, Enter, Space), read by the key's place on the keyboard whatever the layout, and
// the five on-screen keys of a touch screen, tapped; the arrows and Space never scroll the
// page.

import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { Screen, withGame } from './harness.mjs';

const kSeed = 5;

// A tap on one of the on-screen keys below the picture.
const tap = (key) => (g) => g.page.tap(`#touch-keys button[data-key="${key}"]`);
const kSurge = 17;
const kReserveCost = 2;

// Each way of pressing a key: the key by code, its stand-in, and the same place on a
// Russian or French keyboard (another character, the same code).
const kWhips = [
  { press: (g) => g.key('KeyI'), name: 'KeyI' },
  { press: (g) => g.key('Enter'), name: 'Enter' },
  { press: (g) => g.key('Space'), name: 'Space' },
  { press: (g) => g.keyOfLayout('KeyI', 'ш', 73), name: 'KeyI as ш' },
  { press: tap('I'), name: 'the I button' },
];
const kUrges = [
  { press: (g) => g.key('Digit8'), name: 'Digit8' },
  { press: (g) => g.key('ArrowUp'), name: 'ArrowUp' },
  { press: (g) => g.keyOfLayout('Digit8', '_', 56), name: 'Digit8 as _' },
  { press: tap('Eight'), name: 'the 8 button' },
];
const kRestrains = [
  { press: (g) => g.key('KeyK'), name: 'KeyK' },
  { press: (g) => g.key('ArrowDown'), name: 'ArrowDown' },
  { press: (g) => g.keyOfLayout('KeyK', 'л', 75), name: 'KeyK as л' },
  { press: tap('K'), name: 'the K button' },
];
const kMoves = [
  { press: (g) => g.key('KeyO'), name: 'KeyO', step: 1 },
  { press: (g) => g.key('ArrowRight'), name: 'ArrowRight', step: 1 },
  { press: (g) => g.keyOfLayout('KeyO', 'щ', 79), name: 'KeyO as щ', step: 1 },
  { press: tap('O'), name: 'the O button', step: 1 },
  { press: (g) => g.key('KeyU'), name: 'KeyU', step: -1 },
  { press: (g) => g.key('ArrowLeft'), name: 'ArrowLeft', step: -1 },
  { press: (g) => g.keyOfLayout('KeyU', 'г', 85), name: 'KeyU as г', step: -1 },
  { press: tap('U'), name: 'the U button', step: -1 },
];

describe('riding a race with keys', () => {
  // A touch screen: the on-screen keys show; the keyboard works as well.
  const session = withGame({ seed: kSeed, contextOptions: { hasTouch: true } });
  before(async () => {
    // The page's own keydown handlers run before this one, on the window at the end of the
    // way: it sees whether they kept the key from scrolling.
    await session.game.page.evaluate(() => {
      window.keysSeen = [];
      window.addEventListener('keydown', (e) => window.keysSeen.push({ code: e.code, prevented: e.defaultPrevented }));
    });
    await session.game.newGame();
  });

  let whipsAtStart;
  test('a race the player rides starts on the race card', async () => {
    await session.game.playUntil((s) => s.screen === Screen.RaceCard && s.playerRunner >= 0, 'race with the player up');
    // Time stands still from here: between two readings of the state only the keys act.
    const now = await session.game.page.evaluate(() => Date.now());
    await session.game.page.clock.pauseAt(now + 1000);
    await session.game.key('KeyI');
    const state = await session.game.waitForScreen(Screen.RaceView);
    assert.ok(state.player, 'the race view shows the player');
    assert.equal(state.player.whipCount, 0);
    assert.equal(state.raceTick, 0);
    whipsAtStart = state.player.whipCount;
  });

  test('urge and restrain move the surge and the reserve', async () => {
    for (const [keys, sign] of [[kUrges, -1], [kRestrains, 1]]) {
      for (const { press, name } of keys) {
        const before = (await session.game.state()).player;
        await press(session.game);
        const after = (await session.game.state()).player;
        assert.equal(after.reserve, before.reserve + sign * kReserveCost, `${name}: reserve`);
        const surge = sign < 0 ? kSurge : before.surge - kSurge;
        assert.equal(after.surge, surge, `${name}: surge`);
      }
    }
  });

  test('each whip key counts one whip', async () => {
    let expected = whipsAtStart;
    for (const { press, name } of kWhips) {
      await press(session.game);
      expected += 1;
      assert.equal((await session.game.state()).player.whipCount, expected, name);
    }
  });

  // At the gate the runners stand side by side; as the field spreads the player finds
  // room on one side or the other. A move goes one lane at most, and only that way.
  test('the lane keys move the runner in and out', async () => {
    const moved = new Set();
    for (let round = 0; round < 300 && moved.size < kMoves.length; ++round) {
      await session.game.runFor(300);
      const state = await session.game.state();
      assert.equal(state.screen, Screen.RaceView, `the race ended before every lane key moved the runner (${[...moved]})`);
      for (const { press, name, step } of kMoves) {
        const before = (await session.game.state()).player.lane;
        await press(session.game);
        const after = (await session.game.state()).player.lane;
        assert.ok(after === before || after === before + step, `${name}: lane ${before} -> ${after}`);
        if (after !== before) moved.add(name);
      }
    }
    assert.equal(moved.size, kMoves.length, `lane keys that moved the runner: ${[...moved]}`);
  });

  test('the arrows and Space never scroll the page', async () => {
    const seen = await session.game.page.evaluate(() => window.keysSeen);
    for (const code of ['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Space']) {
      const presses = seen.filter((k) => k.code === code);
      assert.ok(presses.length > 0, `${code} was seen`);
      assert.ok(presses.every((k) => k.prevented), `${code} was left to scroll the page`);
    }
  });

  test('the on-screen keys show on a touch screen', async () => {
    assert.ok(await session.game.page.isVisible('#touch-keys'), '#touch-keys is hidden');
    const keys = await session.game.page.$$eval('#touch-keys button[data-key]', (buttons) => buttons.map((b) => b.dataset.key));
    assert.deepEqual(keys, ['Eight', 'K', 'I', 'U', 'O']);
  });

  test('the race runs to its result', async () => {
    for (let n = 0; n < 100 && (await session.game.state()).screen === Screen.RaceView; ++n) await session.game.runFor(20000);
    await session.game.waitForScreen(Screen.RaceResult);
    session.game.assertNoConsoleErrors();
  });
});
