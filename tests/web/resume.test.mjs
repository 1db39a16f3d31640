// A game that survives the tab: the resume save (brnv4-resume.sv) written at the race menu
// after every race day and when the tab is hidden, つづきから on the next visit loading the
// very game, brnv4.sv written only when the player saves, the warning before the tab goes
// while something would be lost, and the year's end reminder of the export.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { assertSameBytes, Command, GamePage, haveBrnSim, Screen, setUpSuite, simSave, sleep, until }
  from './harness.mjs';

const kSeed = 17;
const kDays = 3;
const kFirstYearDays = 280; // a new game's first year

// The save folder's files as IndexedDB keeps them (IDBFS: one entry a path).
function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('/save');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); resolve([]); return; }
      const keys = db.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      keys.onerror = () => reject(keys.error);
      keys.onsuccess = () => {
        db.close();
        resolve(keys.result.map(String).filter((key) => key.startsWith('/save/')).map((key) => key.slice(6)).sort());
      };
    };
  }));
}

// Whether the page would ask before the tab goes (its beforeunload handler cancels the event).
function warnsBeforeLeaving(page) {
  return page.evaluate(() => {
    const event = new Event('beforeunload', { cancelable: true });
    window.dispatchEvent(event);
    return event.defaultPrevented;
  });
}

// The tab hidden, as a phone hides it when the player switches away.
function hideTab(page) {
  return page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
}

describe('a game that survives the tab', () => {
  let suite;
  let context;
  before(async () => {
    suite = await setUpSuite();
    context = await suite.browser.newContext({ acceptDownloads: true, viewport: { width: 1000, height: 900 },
      locale: 'ja-JP' });
  });
  after(async () => {
    await context?.close();
    await suite?.close();
  });

  // A page of the one browser profile, the game's files written to its storage in good time.
  const open = (options) => GamePage.open(suite, { context, ...options });
  const settle = async (game) => {
    await until(async () => (await storedFiles(game.page)).includes('brnv4-resume.sv'), 'the resume save stored');
    await sleep(200);
  };

  let leftGame;
  test('the tab closed at the race menu mid-season', async () => {
    const game = await open({ seed: kSeed });
    await game.newGame();
    assert.equal(await warnsBeforeLeaving(game.page), false, 'nothing to lose in a new game');
    await game.pressRaceButton();
    await game.finishRaceDay({ left: false, stopAt: (s) => s.screen === Screen.RaceCard });
    assert.equal(await warnsBeforeLeaving(game.page), true, 'a race day under way would be lost');
    await game.finishRaceDay();
    assert.equal(await warnsBeforeLeaving(game.page), false, 'the race day is kept in the resume save');
    await game.playRaceDays(kDays - 1);
    leftGame = await game.exportSave();
    if (haveBrnSim()) assertSameBytes(leftGame, simSave(kSeed, kDays), 'the passive game, brn-sim\'s');
    await settle(game);
    const files = await storedFiles(game.page);
    assert.ok(files.includes('brnv4-resume.sv'), files.join(' '));
    assert.ok(!files.includes('brnv4.sv'), `brnv4.sv is the player's to write: ${files.join(' ')}`);
    game.assertNoConsoleErrors();
    await game.close();
  });

  test('opened again, つづきから continues the same game at the same race menu', async () => {
    const game = await open({});
    await until(async () => game.page.evaluate(() => !document.querySelector('#continue').hidden), 'つづきから offered');
    assert.equal(await game.page.textContent('#continue-button'), 'つづきから');
    await game.page.click('#continue-button');
    await game.waitForScreen(Screen.RaceMenu);
    assertSameBytes(await game.exportSave(), leftGame, 'the game continued');
    assert.equal(await game.page.evaluate(() => document.querySelector('#continue').hidden), true);

    // Listed in ほかのセーブを開く, with what the browser said of lasting storage.
    await game.menu(Command.OpenOtherSave);
    await game.waitForDialog('save-list');
    const rows = await game.page.evaluate(() => [...document.querySelectorAll('#save-list tbody tr')]
      .map((row) => row.textContent));
    assert.ok(rows.some((row) => row.includes('brnv4-resume.sv')), rows.join('\n'));
    const storage = await until(() => game.page.evaluate(() => document.querySelector('#save-list .storage-state')
      .textContent), 'the storage line');
    assert.match(storage, /このブラウザ/);
    await game.answer('save-list', 'cancel');
    game.assertNoConsoleErrors();
    await game.close();
  });

  test('a change made on the race menu is kept when the tab is hidden', async () => {
    const game = await open({});
    await game.page.click('#continue-button');
    await game.waitForScreen(Screen.RaceMenu);
    // The pass mode turned on in the settings: the game changed, no race day run.
    const box = await game.page.locator('canvas#picture').boundingBox();
    await game.page.mouse.click(box.x + (187 * box.width) / 374, box.y + (255 * box.height) / 356);
    await game.waitForDialog('settings-dialog');
    await game.page.check('#pass-mode');
    await game.answer('settings-dialog', 'ok');
    await game.waitForScreen(Screen.RaceMenu);
    assert.equal(await warnsBeforeLeaving(game.page), true, 'the change is not kept yet');
    const changed = await game.exportSave();
    await hideTab(game.page);
    assert.equal(await warnsBeforeLeaving(game.page), false, 'kept when hidden');
    await sleep(300);
    await game.close();

    const again = await open({});
    await until(async () => again.page.evaluate(() => !document.querySelector('#continue').hidden), 'つづきから offered');
    await again.page.click('#continue-button');
    await again.waitForScreen(Screen.RaceMenu);
    assertSameBytes(await again.exportSave(), changed, 'the game as it was hidden');
    again.assertNoConsoleErrors();
    await again.close();
  });

  test('保存 writes brnv4.sv, and the year\'s end reminds once of the export', { skip: !haveBrnSim() && 'no brn-sim (BRN_SIM)' },
    async () => {
      const game = await open({ seed: kSeed });
      await game.page.click('#continue-button');
      await game.waitForScreen(Screen.RaceMenu);
      await game.menu(Command.Save);
      await game.answerMessages();
      await until(async () => (await storedFiles(game.page)).includes('brnv4.sv'), 'brnv4.sv stored');
      // The year's last race day from brn-sim's game of the day before.
      await game.uploadSave(simSave(kSeed, kFirstYearDays - 1));
      await game.answerMessages();
      await game.waitForScreen(Screen.RaceMenu);
      assert.equal(await game.page.evaluate(() => document.querySelector('#reminder').hidden), true, 'no reminder yet');
      await game.playRaceDays(1);
      assert.equal(await game.page.evaluate(() => document.querySelector('#reminder').hidden), false, 'the reminder');
      assert.match(await game.page.textContent('#reminder p'), /セーブを書き出す/);
      await game.page.click('#reminder-close');
      await game.playRaceDays(1);
      assert.equal(await game.page.evaluate(() => document.querySelector('#reminder').hidden), true, 'told once');
      game.assertNoConsoleErrors();
      await game.close();
    });
});
