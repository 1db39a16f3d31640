// 表示 > キー設定… on the page: a key bound in the dialog acts as the default one did and
// the default no longer does; a key held elsewhere is swapped after the question, a key
// the menus need is refused; 元に戻す restores the defaults; the keys are kept in the
// page's storage across a reload, and a damaged entry there reads as the defaults.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { Command, Screen, withGame } from './harness.mjs';

describe('the key bindings dialog', () => {
  const session = withGame({ seed: 3 });

  const cursor = async () => (await session.game.state()).cursor;
  // Whether the key moves the race menu's cursor up, from the second button (↓ is
  // restrain's stand-in, which no test rebinds).
  async function moves(code) {
    const { game } = session;
    while ((await cursor()) !== 1) await game.key((await cursor()) < 1 ? 'ArrowDown' : 'ArrowUp');
    await game.key(code);
    return (await cursor()) === 0;
  }
  const place = (row, column) => `dialog#key-bindings[open] button.place[data-row="${row}"][data-column="${column}"]`;
  const shownKey = (row, column) => session.game.page.textContent(place(row, column));
  async function openDialog() {
    await session.game.menu(Command.KeyBindings);
    await session.game.waitForDialog('key-bindings');
  }
  // Chooses a place and presses a key for it.
  async function press(row, column, code) {
    await session.game.page.click(place(row, column));
    await session.game.key(code);
  }
  async function backOnRaceMenu() {
    const { game } = session;
    await game.reload();
    await game.page.click('#notice-close').catch(() => {});
    await game.newGame();
  }

  test('urge bound to W: W moves the race menu cursor and 8 no longer does', async () => {
    const { game } = session;
    await game.page.click('#notice-close');
    await game.newGame();
    assert.equal(await moves('Digit8'), true, '8 moves the cursor by default');
    assert.equal(await moves('KeyW'), false, 'W does nothing by default');
    await openDialog();
    assert.equal(await shownKey(0, 2), '8');
    await press(0, 2, 'KeyW');
    assert.equal(await shownKey(0, 2), 'W');
    await game.answer('key-bindings', 'ok');
    await game.waitForScreen(Screen.RaceMenu);
    assert.equal(await moves('KeyW'), true, 'W moves the cursor');
    assert.equal(await moves('Digit8'), false, '8 no longer does');
    assert.equal(await moves('ArrowUp'), true, 'the stand-in stays');
    assert.equal(await game.page.textContent('#touch-keys button[data-key="Eight"] .key-name'), 'W', 'the touch key names W');
    assert.match(await game.page.evaluate(() => localStorage.getItem('brenlatto.keys.urge')), /^KeyW /);
  });

  test('a key held elsewhere is swapped after the question; a menu key is refused', async () => {
    const { game } = session;
    await openDialog();
    await press(0, 2, 'KeyK');
    await game.waitForDialog('message-box');
    assert.deepEqual((await game.messageBox()).answers, ['yes', 'no']);
    await game.answer('message-box', 'no');
    assert.equal(await shownKey(0, 2), 'W', 'No keeps the keys');
    assert.equal(await shownKey(1, 2), 'K');
    await press(0, 2, 'KeyK');
    await game.waitForDialog('message-box');
    await game.answer('message-box', 'yes');
    assert.equal(await shownKey(0, 2), 'K', 'Yes swaps the two');
    assert.equal(await shownKey(1, 2), 'W');
    for (const code of ['F10', 'Escape']) {
      await press(1, 2, code);
      if (code === 'Escape') break; // Escape only stops the waiting
      await game.waitForDialog('message-box');
      assert.deepEqual((await game.messageBox()).answers, ['ok'], `${code} is refused`);
      await game.answer('message-box', 'ok');
    }
    assert.equal(await game.openDialog(), 'key-bindings');
    assert.equal(await shownKey(1, 2), 'W', 'the refused key changed nothing');
    await game.answer('key-bindings', 'cancel');
    await game.waitForScreen(Screen.RaceMenu);
    assert.equal(await moves('KeyW'), true, 'Cancel keeps the keys the game had');
  });

  test('元に戻す restores the default keys', async () => {
    const { game } = session;
    await openDialog();
    await game.answer('key-bindings', 'defaults');
    assert.equal(await game.openDialog(), 'key-bindings', 'the dialog stays');
    assert.equal(await shownKey(0, 2), '8');
    await game.answer('key-bindings', 'ok');
    await game.waitForScreen(Screen.RaceMenu);
    assert.equal(await moves('Digit8'), true);
    assert.equal(await moves('KeyW'), false);
  });

  test('the keys survive a reload, and a damaged entry reads as the defaults', async () => {
    const { game } = session;
    await openDialog();
    await press(0, 2, 'KeyW');
    await game.answer('key-bindings', 'ok');
    await game.waitForScreen(Screen.RaceMenu);
    await backOnRaceMenu();
    assert.equal(await moves('KeyW'), true, 'W after the reload');
    assert.equal(await moves('Digit8'), false);

    await game.page.evaluate(() => localStorage.setItem('brenlatto.keys.urge', 'KeyW ?? garbage'));
    await backOnRaceMenu();
    assert.equal(await moves('Digit8'), true, 'the damaged entry reads as 8');
    assert.equal(await moves('KeyW'), false);
    await openDialog();
    assert.equal(await shownKey(0, 2), '8');
    await game.answer('key-bindings', 'cancel');
  });

  test('the help names the bound keys', async () => {
    const { game } = session;
    await openDialog();
    await press(0, 2, 'KeyW');
    await game.answer('key-bindings', 'ok');
    await game.waitForScreen(Screen.RaceMenu);
    const [help] = await Promise.all([game.context.waitForEvent('page'), game.menu(Command.Help)]);
    await help.waitForLoadState();
    await help.goto(new URL('keys.html', help.url()).href);
    const named = async () => {
      await game.runFor(400);
      return help.evaluate(() => ['urge 0', 'restrain 0'].map((key) =>
        document.querySelector(`[data-key="${key}"]`).textContent));
    };
    assert.deepEqual(await named(), ['W', 'K'], 'urge named W, restrain as it was');
    await help.close();
    await openDialog();
    await game.answer('key-bindings', 'defaults');
    await game.answer('key-bindings', 'ok');
  });
});
