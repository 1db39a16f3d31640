// The race timer: each frame runs the whole steps the time since the last frame holds, so
// a race is the same at any frame rate. A tab in the background gets no frame for a long
// time (Playwright's fastForward: the clock jumps, one frame fires); it then catches up
// over a few frames, and the steps it has run are exactly the time gone at the race's
// pace, none skipped, none run twice.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { assertSameBytes, haveBrnSim, Screen, simSave, speedCommand, withGame } from './harness.mjs';

const kSeed = 41;
const kFrameMs = 16;

// A jump of the clock with no frame, then frames until the steps have caught up.
const kJumps = [
  { speed: 1, jumpMs: 20000, intervalMs: 100 },
  { speed: 4, jumpMs: 8000, intervalMs: 25 },
];

describe('the race timer', () => {
  const session = withGame({ seed: kSeed });

  test('after a throttled background tab the race catches up step for step', async () => {
    const { game } = session;
    await game.newGame();
    await game.pressRaceButton();
    // Time stands still from the race card on; the race view starts its timer at 0 steps.
    await game.finishRaceDay({ left: false, stopAt: (s) => s.screen === Screen.RaceCard });
    const now = await game.page.evaluate(() => Date.now());
    await game.page.clock.pauseAt(now + 1000);
    await game.key('KeyI');
    await game.waitForScreen(Screen.RaceView);
    let elapsed = 0;
    let tick = (await game.state()).raceTick;
    assert.equal(tick, 0);
    for (const { speed, jumpMs, intervalMs } of kJumps) {
      await game.menu(speedCommand(speed));
      // Whatever was owed at the old pace is run before the pace changes.
      await game.page.clock.runFor(kFrameMs);
      elapsed = 0;
      tick = (await game.state()).raceTick;
      await game.page.clock.fastForward(jumpMs);
      elapsed += jumpMs;
      const frames = [];
      for (let n = 0; n < 20; ++n) {
        await game.page.clock.runFor(kFrameMs);
        elapsed += kFrameMs;
        frames.push((await game.state()).raceTick);
      }
      const caughtUp = frames[frames.length - 1] - tick;
      // The frames after the jump share the steps owed.
      assert.ok(frames[0] - tick < Math.floor(jumpMs / intervalMs), `the first frames after the jump ran ${frames[0] - tick} steps`);
      assert.equal((await game.state()).screen, Screen.RaceView, 'the race is still on');
      // The whole steps of the time gone, or one more with what was carried from before
      // the jump (under one step).
      const owed = Math.floor(elapsed / intervalMs);
      assert.ok(caughtUp === owed || caughtUp === owed + 1, `${speed}x: ${caughtUp} steps in ${elapsed} ms (${owed} owed)`);
      for (let n = 1; n < frames.length; ++n) assert.ok(frames[n] >= frames[n - 1], 'steps never go back');
    }
    await game.page.clock.resume();
  });

  test('the race and the day end as brn-sim plays them', { skip: !haveBrnSim() && 'no brn-sim (BRN_SIM)' }, async () => {
    const { game } = session;
    // The rest of the race in big jumps, as a tab mostly in the background runs it.
    for (let n = 0; n < 200 && (await game.state()).screen === Screen.RaceView; ++n) {
      await game.page.clock.fastForward(60000);
      await game.page.clock.runFor(kFrameMs * 20);
    }
    await game.finishRaceDay();
    assertSameBytes(await game.exportSave(), simSave(kSeed, 1), 'the save after the race day');
    game.assertNoConsoleErrors();
  });
});
