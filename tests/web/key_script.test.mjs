// A ridden game in the page: a key script handed to the page (?keys=), its keys pressed by
// the module at the race timer's ticks through the game's key handling and its mount
// answers given in the mount dialog, downloads the very bytes brn-sim --keys saves.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { assertSameBytes, Command, GamePage, haveBrnSim, kSaveFileSize, runBrnSim, scratchDir, setUpSuite, simSave }
  from './harness.mjs';

// A seed whose first race day offers two mounts and whose player rides on days 1 and 21.
const kSeed = 6;
const kDays = 22;

// Day 1: the second mount, then a move in or out at every sixth step, an urge, a restrain
// or a whip as well at every 30th, and keys long after the race's end; a whip at step 0 of
// every day (nothing where the player does not ride); day 21 a key at every 20th step. It
// goes in the page's address, so it is kept short.
function keyScript() {
  const lines = ['# the page\'s ridden game', '1 mount 2'];
  for (let step = 0; step <= 2400; step += 6) {
    lines.push(`1 ${step} ${'UO'[(step / 6) % 2]}`);
    if (step % 30 === 0) lines.push(`1 ${step} ${'8ki'[(step / 30) % 3]}`);
  }
  for (let day = 2; day <= kDays; ++day) lines.push(`${day} 0 I`);
  for (let step = 0; step <= 2400; step += 20) lines.push(`21 ${step} ${'8KIUO'[(step / 20) % 5]}`);
  return `${lines.join('\n')}\n`;
}

// The day's mount answers in the script's order, for the dialogs as they come.
function mountAnswers(script) {
  const answers = new Map();
  for (const line of script.split('\n')) {
    const [day, word, n] = line.trim().split(/[ \t]+/);
    if (word !== 'mount') continue;
    answers.set(Number(day), [...(answers.get(Number(day)) ?? []), Number(n) - 1]);
  }
  return (day) => (answers.get(day + 1) ?? []).shift() ?? 0;
}

describe('a key script played in the page', { skip: !haveBrnSim() && 'no brn-sim (BRN_SIM)' }, () => {
  let suite;
  before(async () => {
    suite = await setUpSuite();
  });
  after(() => suite?.close());

  test(`seed ${kSeed}, ${kDays} race days`, { timeout: 600000 }, async () => {
    const script = keyScript();
    const game = await GamePage.open(suite, { seed: kSeed, query: { keys: script } });
    try {
      await game.menu(Command.RaceSpeed4);
      await game.newGame();
      let secondMounts = 0;
      const answer = mountAnswers(script);
      await game.playRaceDays(kDays, { mountAnswer: (day) => {
        const n = answer(day);
        secondMounts += n;
        return n;
      } });
      assert.equal(secondMounts, 1, 'the first day\'s mount dialog took the second candidate');
      const saved = await game.exportSave();

      const folder = scratchDir();
      const keys = path.join(folder, 'page.keys');
      fs.writeFileSync(keys, script);
      const file = path.join(folder, 'brnv4.sv');
      runBrnSim(['--seed', String(kSeed), '--race-days', String(kDays), '--keys', keys, '--save', file]);
      const expected = fs.readFileSync(file);
      assert.equal(expected.length, kSaveFileSize);
      assertSameBytes(saved, expected, `brnv4.sv after ${kDays} ridden race days of seed ${kSeed}`);
      assert.notDeepEqual(saved, simSave(kSeed, kDays), 'the keys changed the game');
      game.assertNoConsoleErrors();
    } finally {
      await game.close();
    }
  });
});
