// Dialogs for every hand, on phones, a tablet turned sideways and a laptop window: every
// dialog lies inside the window and every part a finger presses is at least 44 x 44 CSS px
// on a touch screen; one tap makes one action (the dialog a tap opens takes nothing of that
// tap); the level question stands above the settings dialog and is answered by a tap; the
// horse browser's OK and the mount dialog are answered by a tap.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { Command, GamePage, Screen, setUpSuite, until } from './harness.mjs';

// A seed whose first race day offers two mounts.
const kSeed = 6;
const kLevelOffset = 168017; // the saved game's gameLevel: 1 beginner, 2 intermediate, 3 advanced
const kTarget = 44;

const kScreens = [
  { name: 'a phone, 360 x 640', width: 360, height: 640, touch: true },
  { name: 'a phone, 412 x 915', width: 412, height: 915, touch: true },
  { name: 'a phone on its side, 915 x 412', width: 915, height: 412, touch: true },
  { name: 'a laptop window, 1366 x 657', width: 1366, height: 657, touch: false },
];

// The race menu's buttons: 105, 120 + 40 n, 165 x 30.
const raceMenuButton = (n) => ({ x: 187, y: 135 + 40 * n });
const kHorseBrowserButton = raceMenuButton(2);
const kSettingsButton = raceMenuButton(3);

// What is wrong with the open dialogs and the page's parts a finger can press: each dialog
// outside the window, each visible interactive part smaller than 44 x 44 on a touch screen.
function measure(minimum) {
  const faults = [];
  const width = window.innerWidth;
  const height = window.innerHeight;
  const name = (element) => `${element.tagName.toLowerCase()}${element.id ? `#${element.id}` : ''}` +
    `${element.className && typeof element.className === 'string' ? `.${element.className.split(' ').join('.')}` : ''}` +
    ` "${(element.textContent || element.value || '').trim().slice(0, 16)}"`;
  for (const dialog of document.querySelectorAll('dialog[open]')) {
    const box = dialog.getBoundingClientRect();
    if (box.left < 0 || box.top < 0 || box.right > width + 0.5 || box.bottom > height + 0.5) {
      faults.push(`dialog#${dialog.id} at ${box.left},${box.top}-${box.right},${box.bottom} outside ${width} x ${height}`);
    }
  }
  if (!window.matchMedia('(pointer: coarse)').matches) return faults;
  const parts = document.querySelectorAll('button, input, select, option, a[href], .menu-title, .menu-item, ' +
    '#save-list tbody tr');
  for (const element of parts) {
    if (element.closest('[hidden]') || element.type === 'file' || element.type === 'hidden') continue;
    const shown = element.checkVisibility ? element.checkVisibility({ visibilityProperty: true }) : true;
    const box = element.getBoundingClientRect();
    if (!shown || box.width === 0 || box.height === 0) continue;
    if (box.width < minimum - 0.5 || box.height < minimum - 0.5) {
      faults.push(`${name(element)} is ${box.width.toFixed(1)} x ${box.height.toFixed(1)}`);
    }
  }
  return faults;
}

for (const screen of kScreens) {
  describe(`dialogs on ${screen.name}`, () => {
    let suite;
    let game;
    before(async () => {
      suite = await setUpSuite();
      game = await GamePage.open(suite, {
        seed: kSeed,
        contextOptions: {
          viewport: { width: screen.width, height: screen.height },
          serviceWorkers: 'block', // no offline notice coming in the middle
          ...(screen.touch ? { hasTouch: true, isMobile: true, deviceScaleFactor: 2 } : {}),
        },
      });
    });
    after(async () => {
      await game?.close();
      await suite?.close();
    });

    // A tap on a touch screen, a click on the laptop.
    async function press(selector) {
      const target = game.page.locator(selector).first();
      await target.scrollIntoViewIfNeeded();
      if (screen.touch) await target.tap();
      else await target.click();
    }
    async function pressPicture({ x, y }) {
      const box = await game.page.locator('canvas#picture').boundingBox();
      const at = { x: box.x + ((x + 0.5) * box.width) / 374, y: box.y + ((y + 0.5) * box.height) / 356 };
      if (screen.touch) await game.page.touchscreen.tap(at.x, at.y);
      else await game.page.mouse.click(at.x, at.y);
    }
    async function assertFits(what) {
      assert.deepEqual(await game.page.evaluate(measure, kTarget), [], what);
    }
    // The element a press at the middle of `selector` reaches: the one on top.
    function onTop(selector) {
      return game.page.evaluate((chosen) => {
        const element = document.querySelector(chosen);
        const box = element.getBoundingClientRect();
        const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
        return hit === element || element.contains(hit);
      }, selector);
    }

    test('a new game from the menu, its settings dialog answered by a press', async () => {
      await assertFits('the title');
      // The storage notice floats over the page; the player reads it and closes it.
      await press('#notice-close');
      await press('nav#menubar button.menu-title >> nth=0');
      await assertFits('the open file menu');
      await press('nav#menubar button.menu-item[data-command="40005"]');
      await game.waitForDialog('settings-dialog');
      await assertFits('the settings dialog');
      await press('dialog#settings-dialog button[data-answer="ok"]');
      await game.waitForScreen(Screen.RaceMenu);
    });

    test('the save dialogs and the message boxes', async () => {
      // 保存, its message box answered by a press.
      await press('nav#menubar button.menu-title >> nth=0');
      await press(`nav#menubar button.menu-item[data-command="${Command.Save}"]`);
      await game.waitForDialog('message-box');
      await assertFits('the message box of 保存');
      await press('dialog#message-box button[data-answer="ok"]');
      await game.waitForScreen(Screen.RaceMenu);
      // ほかのセーブを開く: its rows.
      await press('nav#menubar button.menu-title >> nth=0');
      await press(`nav#menubar button.menu-item[data-command="${Command.OpenOtherSave}"]`);
      await game.waitForDialog('save-list');
      await until(() => game.page.evaluate(() => document.querySelector('#save-list .storage-state').textContent),
        'the storage line');
      await assertFits('the save list');
      await press('dialog#save-list button[data-answer="cancel"]');
      // 名前を付けて保存: its field and buttons.
      await press('nav#menubar button.menu-title >> nth=0');
      await press(`nav#menubar button.menu-item[data-command="${Command.SaveAs}"]`);
      await game.waitForDialog('save-name');
      await assertFits('the save name dialog');
      await press('dialog#save-name button.close');
      await game.waitForScreen(Screen.RaceMenu);
    });

    test('the level changed to 初級 through the question on top of the settings dialog', async () => {
      await pressPicture(kSettingsButton);
      await game.waitForDialog('settings-dialog');
      // The press that opened it chose nothing in it.
      assert.equal(await game.page.evaluate(() => document.querySelector('#level').selectedIndex), 2, 'the level as it was (上級, a new game\'s)');
      await assertFits('the settings dialog of a game');
      await press('#level option >> nth=0');
      assert.equal(await game.page.evaluate(() => document.querySelector('#level').selectedIndex), 0, '初級 chosen');
      await press('dialog#settings-dialog button[data-answer="ok"]');
      await game.waitForDialog('message-box');
      assert.ok(await onTop('dialog#message-box button[data-answer="yes"]'), 'the question stands above the settings dialog');
      assert.equal(await game.page.evaluate(() => document.activeElement?.closest('dialog')?.id), 'message-box',
        'the question has the focus');
      assert.equal(await game.page.evaluate(() => document.querySelector('#settings-dialog').inert), true,
        'the settings dialog takes nothing while the question is open');
      await assertFits('the level question');
      await press('dialog#message-box button[data-answer="yes"]');
      await game.waitForScreen(Screen.RaceMenu);
      const saved = await game.exportSave();
      assert.equal(saved.readInt32LE(kLevelOffset), 1, 'the saved game is at 初級');
    });

    test('the horse browser opens with nothing chosen by the press, and its OK is pressed', async () => {
      await pressPicture(kHorseBrowserButton);
      await game.waitForDialog('horse-browser');
      const chosen = await game.page.evaluate(() => document.querySelector('#horse-list').selectedIndex);
      assert.equal(chosen, -1, 'no horse chosen by the press that opened it');
      await assertFits('the horse browser');
      // The first age band with horses, then its first horse.
      const bands = await game.page.locator('#bands label').count();
      let listed = 0;
      for (let band = 0; band < bands && listed === 0; ++band) {
        await press(`#bands label >> nth=${band}`);
        listed = await game.page.locator('#horse-list option').count();
      }
      assert.ok(listed > 0, 'an age band with horses');
      await press('#horse-list option >> nth=0');
      assert.equal(await game.page.evaluate(() => document.querySelector('#horse-list').selectedIndex), 0, 'one horse chosen');
      await assertFits('the horse browser with a band chosen');
      await press('dialog#horse-browser button[data-answer="ok"]');
      await until(async () => (await game.openDialog()) === null, 'the horse browser to close');
    });

    test('the mount dialog answered by presses', async () => {
      if ((await game.state()).screen !== Screen.RaceMenu) {
        await game.key('KeyI');
        await game.waitForScreen(Screen.RaceMenu);
      }
      await game.pressRaceButton();
      await game.waitForDialog('mount-dialog');
      await assertFits('the mount dialog');
      await press('#mount-list option >> nth=1');
      await press('#show-results');
      await assertFits('the mount dialog with its results');
      await press('dialog#mount-dialog button[data-answer="ride"]');
      await until(async () => (await game.openDialog()) !== 'mount-dialog', 'the mount dialog to close');
      game.assertNoConsoleErrors();
    });
  });
}
