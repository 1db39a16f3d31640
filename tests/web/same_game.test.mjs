// The same game: a new game of a fixed seed, played passively in the page, downloads the
// very bytes brn-sim saves after the same race days with the same data files.

import { after, before, describe, test } from 'node:test';

import { assertSameBytes, Command, GamePage, haveBrnSim, kSaveFileSize, setUpSuite, simSave } from './harness.mjs';

// A short game, and one that runs past the year's end (June to December: 280 race days,
// the year-end lists, the autosave, the turn of the year) and on into the next year.
const kGames = [
  { seed: 7, days: 2 },
  { seed: 20240611, days: 290 },
];

describe('the same game as brn-sim', { skip: !haveBrnSim() && 'no brn-sim (BRN_SIM)' }, () => {
  let suite;
  before(async () => {
    suite = await setUpSuite();
  });
  after(() => suite?.close());

  for (const { seed, days } of kGames) {
    test(`seed ${seed}, ${days} race days`, { timeout: 600000 }, async () => {
      const game = await GamePage.open(suite, { seed });
      try {
        await game.menu(Command.RaceSpeed4);  // the race timer's speed is outside the game
        await game.newGame();
        await game.playRaceDays(days);
        const saved = await game.exportSave();
        const expected = simSave(seed, days);
        if (expected.length !== kSaveFileSize) throw new Error(`brn-sim saved ${expected.length} bytes`);
        assertSameBytes(saved, expected, `brnv4.sv after ${days} race days of seed ${seed}`);
        game.assertNoConsoleErrors();
      } finally {
        await game.close();
      }
    });
  }
});
