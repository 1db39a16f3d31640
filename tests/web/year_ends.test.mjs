// Four year ends in the browser, and a save Load refuses: what the game's file layer does in
// the save folder (the autosave at each year's end, the rotation that removes the oldest, a
// save moved aside before anything could write over it) reaches IndexedDB, and a reloaded
// tab finds exactly that: the last three autosaves and the refused save kept aside.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { Command, haveBrnSim, Screen, simSave, withGame } from './harness.mjs';

const kSeed = 5;
// A new game runs from June: its first year has 280 race days, every later one 480.
const kFirstYearDays = 280;
const kYearDays = 480;
const kFirstYear = 1995;

// The save folder's files as IndexedDB keeps them (IDBFS: one database named after the
// folder, one entry a path).
function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('/save');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const keys = db.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      keys.onerror = () => reject(keys.error);
      keys.onsuccess = () => {
        db.close();
        resolve(keys.result.map(String).filter((key) => key.startsWith('/save/')).map((key) => key.slice(6)).sort());
      };
    };
  }));
}

// brnv4.sv replaced in IndexedDB by a file Load refuses, as a damaged disk would leave it.
function storeDamagedSave(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('/save');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const transaction = db.transaction('FILE_DATA', 'readwrite');
      transaction.objectStore('FILE_DATA').put({ timestamp: new Date(Date.now() + 1000), mode: 0o100644,
        contents: new Uint8Array(1000) }, '/save/brnv4.sv');
      transaction.oncomplete = () => { db.close(); resolve(); };
      transaction.onerror = () => reject(transaction.error);
    };
  }));
}

const autosaves = (files) => files.filter((name) => name.startsWith('brnv4-auto-'));
const refused = (files) => files.filter((name) => name.startsWith('brnv4-refused-'));

describe('year ends in the browser', { skip: !haveBrnSim() && 'no brn-sim (BRN_SIM)' }, () => {
  const session = withGame({ seed: kSeed });

  test('four year ends and a reload leave exactly the last three autosaves', { timeout: 600000 }, async () => {
    const game = session.game;
    await game.menu(Command.RaceSpeed4);
    await game.newGame();
    // Each year's last race day from brn-sim's game of the day before, uploaded.
    for (let year = 0; year < 4; ++year) {
      await game.uploadSave(simSave(kSeed, kFirstYearDays + year * kYearDays - 1));
      await game.answerMessages();
      await game.waitForScreen(Screen.RaceMenu);
      await game.playRaceDays(1);
    }
    await game.reload();
    const files = await storedFiles(game.page);
    assert.deepEqual(autosaves(files), [2, 3, 4].map((k) => `brnv4-auto-${kFirstYear + k}.sv`), files.join(' '));
    assert.deepEqual(refused(files), [], files.join(' '));
    game.assertNoConsoleErrors();
  });

  test('a save Load refuses is kept aside, and a reload finds it there', async () => {
    const game = session.game;
    await storeDamagedSave(game.page);
    await game.reload();
    await game.menu(Command.Load);
    await game.waitForDialog('message-box');
    const box = await game.messageBox();
    assert.match(box.text, /brnv4-refused-\d{8}-\d{6}\.sv/, box.text);
    await game.answer('message-box', 'ok');
    await game.waitForDialog('settings-dialog');
    await game.answer('settings-dialog', 'ok');
    await game.answerMessages();
    await game.waitForScreen(Screen.RaceMenu);

    await game.reload();
    const files = await storedFiles(game.page);
    assert.equal(refused(files).length, 1, files.join(' '));
    assert.ok(!files.includes('brnv4.sv'), `the refused save was moved, not copied: ${files.join(' ')}`);
    assert.equal(autosaves(files).length, 3, files.join(' '));
    game.assertNoConsoleErrors();
  });
});
