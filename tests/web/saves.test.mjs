// Saves: 保存 keeps the game in the browser's storage, where it survives a reload and
// loads again; セーブを書き出す and セーブを読み込む move the desktop's file both ways; an
// upload that is not a valid save is refused with the desktop's message, and neither the
// game in play nor the stored save changes.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { assertSameBytes, Command, haveBrnSim, kSaveFileSize, Screen, simSave, withGame } from './harness.mjs';

const kSeed = 11;
const kDays = 3;
const kSavedMessage = 'ゲームデータを「brnv4.sv」に保存しました。';
const kDamagedMessage = 'セーブデータが壊れているので読み込めません。';
const kVersionMessage = 'バージョンが違うので読み込めません。';
// Where the clock's words start: the third of them, the month of the year, must be 1 to 12.
const kClockOffset = 167997;

function withWord(bytes, offset, value) {
  const changed = Buffer.from(bytes);
  changed.writeInt32LE(value, offset);
  return changed;
}

const kBadUploads = [
  { name: 'cut short', make: (b) => b.subarray(0, 100000), message: kDamagedMessage },
  { name: 'empty', make: () => Buffer.alloc(0), message: kDamagedMessage },
  { name: 'one byte too many', make: (b) => Buffer.concat([b, Buffer.from([0])]), message: kDamagedMessage },
  { name: 'a month of 99', make: (b) => withWord(b, kClockOffset + 8, 99), message: kDamagedMessage },
  { name: 'another data version', make: (b) => withWord(b, 4, 77), message: kVersionMessage },
];

describe('saves', () => {
  const session = withGame({ seed: kSeed });
  let saved;

  test('保存 on the race menu says so', async () => {
    await session.game.newGame();
    await session.game.playRaceDays(kDays);
    await session.game.menu(Command.Save);
    await session.game.waitForDialog('message-box');
    assert.equal((await session.game.messageBox()).text.trim(), kSavedMessage);
    await session.game.answer('message-box', 'ok');
    await session.game.waitForScreen(Screen.RaceMenu);
    saved = await session.game.exportSave();
    assert.equal(saved.length, kSaveFileSize);
  });

  test('the download is brn-sim\'s game', { skip: !haveBrnSim() && 'no brn-sim (BRN_SIM)' }, () => {
    assertSameBytes(saved, simSave(kSeed, kDays), 'brnv4.sv');
  });

  test('after a reload, ロード brings the saved game back', async () => {
    await session.game.reload();
    assert.equal((await session.game.state()).screen, Screen.Title);
    await session.game.newGame();  // another game in play first: the load must replace it
    const fresh = await session.game.exportSave();
    assert.notDeepEqual(fresh, saved, 'a new game differs from the saved one');
    await session.game.menu(Command.Load);
    await session.game.answerMessages();
    const state = await session.game.waitForScreen(Screen.RaceMenu);
    assert.equal(state.screen, Screen.RaceMenu);
    assertSameBytes(await session.game.exportSave(), saved, 'the loaded game');
  });

  for (const { name, make, message } of kBadUploads) {
    test(`an upload ${name} is refused and changes nothing`, async () => {
      const inPlay = await session.game.exportSave();
      const stateBefore = await session.game.state();
      await session.game.uploadSave(make(saved));
      await session.game.waitForDialog('message-box');
      const box = await session.game.messageBox();
      assert.ok(box.text.includes(message), `message: ${JSON.stringify(box.text)}`);
      await session.game.answer('message-box', 'ok');
      await session.game.answerMessages();
      assert.equal(await session.game.openDialog(), null, 'no new game is begun after a refused upload');
      const stateAfter = await session.game.waitForScreen(stateBefore.screen);
      assert.deepEqual(stateAfter, stateBefore);
      assertSameBytes(await session.game.exportSave(), inPlay, 'the game in play');
    });
  }

  test('the stored save is still the one saved', async () => {
    await session.game.reload();
    await session.game.menu(Command.Load);
    await session.game.answerMessages();
    await session.game.waitForScreen(Screen.RaceMenu);
    assertSameBytes(await session.game.exportSave(), saved, 'the stored save');
  });

  // An upload accepted is the game in play (whether it is also stored is the page's choice).
  test('a valid upload becomes the game in play', { skip: !haveBrnSim() && 'no brn-sim (BRN_SIM)' }, async () => {
    const other = simSave(kSeed + 1, 5);
    await session.game.uploadSave(other, 'other.sv');
    await session.game.answerMessages();
    await session.game.waitForScreen(Screen.RaceMenu);
    assertSameBytes(await session.game.exportSave(), other, 'the uploaded game');
    session.game.assertNoConsoleErrors();
  });
});
