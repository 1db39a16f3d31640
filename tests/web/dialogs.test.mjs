// The dialogs as the shell's models describe them: a question the game asks on top of a
// dialog stands above it, where a player can reach it with the pointer or a finger.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { Command, Screen, withGame } from './harness.mjs';

// What the player's name field keeps of what is typed: the game's 5 bytes of code page
// 932, never half a character; a character code page 932 cannot hold is left out, not
// counted.
const kTypedNames = [
  { typed: 'Ken', kept: 'Ken' },
  { typed: 'café1234', kept: 'caf12' },
  { typed: 'ｱｲｳｴｵｶ', kept: 'ｱｲｳｴｵ' },
  { typed: '騎手騎手', kept: '騎手' },
  { typed: 'a騎手騎', kept: 'a騎手' },
  { typed: 'emoji😀x', kept: 'emoji' },
];

describe('the dialogs', () => {
  const session = withGame({ seed: 41, contextOptions: { hasTouch: true } });

  test('the name field shows what the game keeps of a typed name', async () => {
    const { game } = session;
    await game.menu(Command.NewGame);
    await game.waitForDialog('settings-dialog');
    for (const { typed, kept } of kTypedNames) {
      await game.page.fill('input#player-name', typed);
      assert.equal(await game.page.inputValue('input#player-name'), kept, typed);
    }
    await game.answer('settings-dialog', 'cancel');
    await game.answerMessages();
  });

  test('the level question stands above the settings dialog and is answered by a tap', async () => {
    const { game } = session;
    await game.menu(Command.NewGame);
    await game.waitForDialog('settings-dialog');
    const level = await game.page.evaluate(() => document.querySelector('select#level').selectedIndex);
    await game.page.selectOption('select#level', { index: (level + 1) % 3 });
    await game.answer('settings-dialog', 'ok');
    await game.waitForDialog('message-box');
    const box = await game.messageBox();
    assert.deepEqual(box.answers, ['yes', 'no']);
    // Nothing of the settings dialog covers the question's buttons: a tap reaches them.
    const covered = await game.page.evaluate(() => [...document.querySelectorAll('dialog#message-box button')]
      .some((button) => {
        const place = button.getBoundingClientRect();
        const found = document.elementFromPoint(place.x + place.width / 2, place.y + place.height / 2);
        return !button.contains(found);
      }));
    assert.equal(covered, false, 'the settings dialog covers the level question');
    await game.page.tap('dialog#message-box button[data-answer="yes"]', { timeout: 5000 });
    await game.answerMessages();
    await game.waitForScreen(Screen.RaceMenu);
  });
});
