// Pause: a race stands still while the tab is hidden and goes on when it is shown, with no
// steps made up; the P key and the touch screen's pause button pause and resume it; and the
// race day saved at its end is the same whatever the pauses.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { assertSameBytes, haveBrnSim, Screen, simSave, withGame } from './harness.mjs';

const kSeed = 41;
const kFrameMs = 16;

function setVisibility(page, state) {
  return page.evaluate((visibility) => {
    Object.defineProperty(document, 'visibilityState', { value: visibility, configurable: true });
    Object.defineProperty(document, 'hidden', { value: visibility === 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
}

describe('pausing a race', () => {
  const session = withGame({ seed: kSeed, contextOptions: { hasTouch: true } });
  const tick = async () => (await session.game.state()).raceTick;
  const shown = (selector) => session.game.page.evaluate((chosen) => !document.querySelector(chosen).hidden, selector);

  // Runs the page's clock `ms` on, a frame at a time.
  async function run(ms) {
    for (let done = 0; done < ms; done += kFrameMs) await session.game.runFor(kFrameMs);
  }

  test('the race view offers a pause button, and P pauses and resumes', async () => {
    const { game } = session;
    await game.page.click('#notice-close');
    await game.newGame();
    await game.pressRaceButton();
    await game.finishRaceDay({ left: false, stopAt: (s) => s.screen === Screen.RaceCard });
    assert.equal(await shown('#pause-button'), false, 'no pause button off the race');
    // Time stands still from here but for the test's own steps.
    const now = await game.page.evaluate(() => Date.now());
    await game.page.clock.pauseAt(now + 1000);
    await game.key('KeyI');
    await game.waitForScreen(Screen.RaceView);
    assert.equal(await shown('#pause-button'), true, 'a pause button in the race');
    await run(1000);
    const before = await tick();
    assert.ok(before >= 8, `the race runs (${before} steps)`);

    await game.key('KeyP');
    assert.equal(await shown('#paused'), true, 'the picture says it is paused');
    await run(3000);
    assert.equal(await tick(), before, 'no step while paused');
    await game.key('KeyP');
    assert.equal(await shown('#paused'), false);
    await run(500);
    const after = await tick();
    assert.ok(after - before >= 4 && after - before <= 6, `half a second's steps after it, none made up: ${after - before}`);
  });

  test('a hidden tab stands still and goes on with no catch-up', async () => {
    const { page } = session.game;
    const before = await tick();
    await setVisibility(page, 'hidden');
    await session.game.page.clock.fastForward(10000);
    await run(300);
    assert.equal(await tick(), before, 'no step while hidden');
    await setVisibility(page, 'visible');
    await run(300);
    const after = await tick();
    assert.ok(after - before <= 4, `${after - before} steps in 0.3 s after 10 s hidden`);
  });

  test('the touch screen\'s pause button pauses and resumes', async () => {
    const { page } = session.game;
    await page.tap('#pause-button');
    assert.equal(await shown('#paused'), true);
    assert.equal(await page.getAttribute('#pause-button', 'aria-pressed'), 'true');
    assert.equal(await page.textContent('#pause-button'), '再開');
    const before = await tick();
    await run(2000);
    assert.equal(await tick(), before, 'no step while paused');
    await page.tap('#pause-button');
    assert.equal(await shown('#paused'), false);
    await run(200);
    assert.ok((await tick()) > before, 'the race goes on');
  });

  test('the race day saved is brn-sim\'s, whatever the pauses', { skip: !haveBrnSim() && 'no brn-sim (BRN_SIM)' },
    async () => {
      const { game } = session;
      await game.finishRaceDay();
      assertSameBytes(await game.exportSave(), simSave(kSeed, 1), 'the save after the paused race day');
      game.assertNoConsoleErrors();
    });
});
