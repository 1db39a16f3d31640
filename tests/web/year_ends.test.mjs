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

// The save folder as IndexedDB keeps it (IDBFS: one database named after the folder, one
// entry a path): `list` gives its files' names; `damage` replaces brnv4.sv there by a file
// Load refuses, as a damaged disk would leave it.
function onStoredFolder(page, what) {
  return page.evaluate((action) => new Promise((resolve, reject) => {
    const request = indexedDB.open('/save');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const transaction = db.transaction('FILE_DATA', action === 'list' ? 'readonly' : 'readwrite');
      const store = transaction.objectStore('FILE_DATA');
      let result;
      if (action === 'list') {
        const keys = store.getAllKeys();
        keys.onsuccess = () => {
          result = keys.result.map(String).filter((key) => key.startsWith('/save/')).map((key) => key.slice(6)).sort();
        };
      } else {
        store.put({ timestamp: new Date(Date.now() + 1000), mode: 0o100644, contents: new Uint8Array(1000) },
          '/save/brnv4.sv');
      }
      transaction.oncomplete = () => { db.close(); resolve(result); };
      transaction.onerror = () => reject(transaction.error);
    };
  }), what);
}
const storedFiles = (page) => onStoredFolder(page, 'list');
const storeDamagedSave = (page) => onStoredFolder(page, 'damage');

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
