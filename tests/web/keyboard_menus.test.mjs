// The menu bar from the keyboard (F10 or Alt opens it, the arrows move, Enter chooses,
// Escape closes; the keys it takes never reach the game), and the end of the game: after
// 保存終了 the picture is dimmed under "ゲームを終了しました。" with もう一度遊ぶ.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { Command, Screen, withGame } from './harness.mjs';

describe('the menus from the keyboard', () => {
  const session = withGame({ seed: 3 });
  const openMenu = () => session.game.page.evaluate(() => document.querySelector('#menubar .menu.open')?.dataset.name ?? null);
  const focused = () => session.game.page.evaluate(() => document.activeElement?.dataset?.command ?? null);

  test('F10 opens the first menu, the arrows move, Escape closes, and the game sees none of it', async () => {
    const { game } = session;
    await game.newGame();
    const before = await game.state();
    await game.key('F10');
    assert.equal(await openMenu(), 'fileMenu');
    assert.equal(await focused(), String(Command.NewGame));
    await game.key('ArrowDown');
    assert.equal(await focused(), String(Command.Load));
    await game.key('ArrowUp');
    await game.key('ArrowUp');
    assert.notEqual(await focused(), String(Command.Load), 'up from the first goes round to the last');
    await game.key('ArrowRight');
    assert.equal(await openMenu(), 'viewMenu');
    await game.key('ArrowLeft');
    await game.key('ArrowLeft');
    assert.equal(await openMenu(), 'helpMenu', 'left from the first goes round to the last');
    await game.key('Escape');
    assert.equal(await openMenu(), null);
    assert.deepEqual(await game.state(), before, 'the game saw no menu key');
  });

  test('Alt opens the menus, Enter chooses an item', async () => {
    const { game } = session;
    await game.key('Alt');
    assert.equal(await openMenu(), 'fileMenu');
    await game.key('ArrowLeft'); // ヘルプ
    for (let n = 0; n < 5 && (await focused()) !== String(Command.Version); ++n) await game.key('ArrowDown');
    assert.equal(await focused(), String(Command.Version));
    await game.key('Enter');
    await game.waitForDialog('message-box');
    await game.key('Enter');
    await game.waitForScreen(Screen.RaceMenu);
  });

  test('Enter on a focused menu title does not reach the game', async () => {
    const { game } = session;
    const before = await game.state();
    await game.page.focus('#menubar .menu-title >> nth=1');
    await game.key('Enter');
    await game.key('Escape');
    await game.page.focus('#menubar .menu-title >> nth=1');
    await game.key('Space');
    await game.key('Escape');
    assert.deepEqual(await game.state(), before);
  });

  test('after 保存終了 the picture is dimmed under the end, with もう一度遊ぶ', async () => {
    const { game } = session;
    await game.menu(Command.SaveAndQuit);
    await game.answerMessages();
    const ended = await game.page.evaluate(() => {
      const overlay = document.querySelector('#ended');
      const picture = document.querySelector('canvas#picture').getBoundingClientRect();
      const hit = document.elementFromPoint(picture.left + picture.width / 2, picture.top + picture.height / 2);
      return { shown: !overlay.hidden, text: overlay.querySelector('p').textContent,
        button: overlay.querySelector('button').textContent, covers: overlay.contains(hit),
        focused: document.activeElement?.id };
    });
    assert.deepEqual(ended, { shown: true, text: 'ゲームを終了しました。', button: 'もう一度遊ぶ', covers: true,
      focused: 'restart' });
    await Promise.all([game.page.waitForEvent('load'), game.page.click('#restart')]);
    await game.ready();
    assert.equal((await game.state()).screen, Screen.Title);
    game.assertNoConsoleErrors();
  });
});
