// The menu bar: the desktop's four menus, and the game's items enabled exactly where the
// desktop enables them: the file and help items always; the hall of fame and the course
// records on the race menu and the lists reached from it; the replay and its GIF once a
// race has been run, on the race menu, its lists and the result; no records item while a
// dialog is open.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { Command, Screen, withGame } from './harness.mjs';

const kAlways = [Command.NewGame, Command.Load, Command.SaveAndQuit, Command.Save, Command.SaveAs,
  Command.OpenOtherSave, Command.ForceQuit, Command.Version, Command.Help];
const kLists = [Command.HallJockeys, Command.HallHorses, Command.RecordTimes];
const kReplay = [Command.Replay, Command.SaveReplay];
const kDesktopCommands = [...kAlways, ...kLists, ...kReplay];

// Screen -> the commands enabled there; every other desktop command is disabled.
const kEnabled = {
  'title': kAlways,
  'race menu of a new game': [...kAlways, ...kLists],
  'race view': kAlways,
  'result': [...kAlways, ...kReplay],
  'race menu after a race': [...kAlways, ...kLists, ...kReplay],
};

describe('the menu bar', () => {
  const session = withGame({ seed: 3 });

  async function assertEnabled(row) {
    const items = await session.game.menuItems();
    const enabled = kDesktopCommands.filter((c) => items[String(c)] === true);
    assert.deepEqual(enabled, kEnabled[row], `${row}: the enabled commands`);
  }

  test('has the desktop\'s menus and every command of the desktop', async () => {
    const titles = await session.game.page.evaluate(() => [...document.querySelectorAll('nav#menubar button.menu-title')]
      .map((b) => b.textContent.trim()));
    assert.deepEqual(titles, ['ファイル', '表示', '記録', 'ヘルプ']);
    const items = await session.game.menuItems();
    for (const command of kDesktopCommands) assert.ok(String(command) in items, `menu item ${command}`);
    for (const web of [Command.ExportSave, Command.ImportSave]) assert.ok(String(web) in items, `menu item ${web}`);
  });

  test('on the title', async () => {
    assert.equal((await session.game.state()).screen, Screen.Title);
    await assertEnabled('title');
  });

  test('on the race menu of a new game', async () => {
    await session.game.newGame();
    await assertEnabled('race menu of a new game');
  });

  test('while a dialog is open no records item can be given', async () => {
    await session.game.menu(Command.Version);
    await session.game.waitForDialog('message-box');
    const items = await session.game.menuItems();
    await session.game.answer('message-box', 'ok');
    for (const command of [...kLists, ...kReplay]) assert.equal(items[String(command)], false, `item ${command}`);
    await session.game.waitForScreen(Screen.RaceMenu);
    await assertEnabled('race menu of a new game');
  });

  test('in the race view', async () => {
    await session.game.playUntil((s) => s.screen === Screen.RaceView, 'race view');
    await assertEnabled('race view');
  });

  test('on the result', async () => {
    await session.game.finishRaceDay({ stopAt: (s) => s.screen === Screen.RaceResult });
    await assertEnabled('result');
  });

  test('on the race menu after a race', async () => {
    await session.game.finishRaceDay();
    await assertEnabled('race menu after a race');
    session.game.assertNoConsoleErrors();
  });
});
