// The same picture: the page's canvas at zoom 1, read back pixel by pixel, equals the
// golden screenshot of the title and what the native game draws of the race menu and the
// race card of the same game (brn-sim --picture of the same seed and race days) and its
// race view as the desktop window paints it (web_race_view_picture).

import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';

import {
  assertSamePicture, goldenDir, haveBrnSim, haveRaceViewTool, raceViewPicture, readPng, Screen, withGame,
  simPicture,
} from './harness.mjs';

const kSeed = 31;

describe('the same picture', () => {
  const session = withGame({ seed: kSeed });

  test('the canvas is the picture at zoom 1', async () => {
    const canvas = await session.game.page.evaluate(() => {
      const c = document.querySelector('canvas#picture');
      return { width: c.width, height: c.height, zoom: c.dataset.zoom, rendering: getComputedStyle(c).imageRendering };
    });
    assert.deepEqual({ width: canvas.width, height: canvas.height }, { width: 374, height: 356 });
    assert.match(String(canvas.zoom), /^[1-4]$/);
    assert.equal(canvas.rendering, 'pixelated');
  });

  test('the title equals its golden screenshot', async () => {
    assert.equal((await session.game.state()).screen, Screen.Title);
    assertSamePicture(await session.game.picture(), readPng(path.join(goldenDir, 'title.png')), 'title');
  });

  describe('screens of a game, as brn-sim draws them', { skip: !haveBrnSim() && 'no brn-sim (BRN_SIM)' }, () => {
    // A repaint is drawn on the page's next frame.
    const shown = async () => {
      await session.game.runFor(50);
      return session.game.picture();
    };

    test('the race menu of a new game', async () => {
      await session.game.newGame();
      const state = await session.game.state();
      assert.equal(state.cursor, 0, 'a new game starts on the first button');
      assertSamePicture(await shown(), simPicture(kSeed, 0, 'race-menu'), 'race-menu');
    });

    // The first race day (June's first race, on turf) is always held: its card, with the
    // cursor moved up to the first button, is what brn-sim draws before its first race day.
    test('the race card of the first race', async () => {
      for (let n = 0; n < 4; ++n) await session.game.key('KeyK');
      await session.game.key('KeyI');
      await session.game.answerMessages();
      if ((await session.game.openDialog()) === 'mount-dialog') await session.game.answer('mount-dialog', 'ride');
      await session.game.answerMessages();
      await session.game.waitForScreen(Screen.RaceCard);
      assert.equal((await session.game.state()).cursor, 2, 'the race card opens on the start button');
      await session.game.key('Digit8');
      await session.game.key('ArrowUp');
      assert.equal((await session.game.state()).cursor, 0);
      assertSamePicture(await shown(), simPicture(kSeed, 0, 'race-card'), 'race-card');
    });

    // The race view after some steps, each step painted on a frame of its own (the
    // 100 ms timer on 16 ms frames), as the desktop window paints every repaint.
    test('the race view after 40 steps', { skip: !haveRaceViewTool() && 'no web_race_view_picture (BRN_RACE_VIEW_PICTURE)' },
      async () => {
        const kSteps = 40;
        await session.game.key('KeyK');
        await session.game.key('KeyK');
        const now = await session.game.page.evaluate(() => Date.now());
        await session.game.page.clock.pauseAt(now + 1000);
        await session.game.key('KeyI');
        await session.game.waitForScreen(Screen.RaceView);
        for (let n = 0; n < 1000 && (await session.game.state()).raceTick < kSteps; ++n) await session.game.runFor(16);
        assert.equal((await session.game.state()).raceTick, kSteps);
        assertSamePicture(await shown(), raceViewPicture(kSeed, kSteps), 'race-view');
        await session.game.page.clock.resume();
      });

    test('the race menu after three race days', async () => {
      if ((await session.game.state()).screen === Screen.RaceCard) {
        await session.game.key('KeyK');
        await session.game.key('KeyK');
      }
      await session.game.playRaceDayFromCard();
      await session.game.playRaceDays(2);
      for (let n = 0; n < 4; ++n) await session.game.key('Digit8');
      assert.equal((await session.game.state()).cursor, 0);
      assertSamePicture(await shown(), simPicture(kSeed, 3, 'race-menu'), 'race-menu-3');
    });

    test('no console error', () => session.game.assertNoConsoleErrors());
  });
});
