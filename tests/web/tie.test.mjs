// The page and the module agree on every number: the page takes the commands, screens,
// keys and limits from the module (window.brenlatto.numbers()), writes none of its own, and
// every number it sends is one the module defines; the tests' own tables are the module's.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';

import { Command, kPictureHeight, kPictureWidth, repoRoot, Screen, withGame } from './harness.mjs';

const kAppSource = path.join(repoRoot, 'src/platform/web/site/app.js');

// What the page sent, checked against what the module defines.
function assertSentNumbersDefined(calls, numbers) {
  const commands = new Set(Object.values(numbers.commands));
  const keys = new Set(Object.values(numbers.keys));
  const languages = new Set(numbers.languages.map((code, k) => k));
  const checks = {
    brn_menu: ([command]) => commands.has(command),
    brn_key: ([key]) => keys.has(key),
    // The keyboard's keys go by their place's name; the module's bindings make them game keys.
    brn_input: ([code]) => typeof code === 'string' && code.length > 0,
    brn_set_language: ([language]) => languages.has(language),
    brn_click: ([x, y]) => x >= 0 && y >= 0 && x < numbers.picture.width && y < numbers.picture.height,
    brn_mouse_move: ([x, y]) => x >= 0 && y >= 0 && x < numbers.picture.width && y < numbers.picture.height,
  };
  for (const [name, ...args] of calls) {
    if (checks[name]) assert.ok(checks[name](args), `${name}(${args.join(', ')}): not a number of the module`);
  }
}

describe('the page and the module', () => {
  const session = withGame({ seed: 31 });

  test('the tests\' tables of commands and screens are the module\'s', async () => {
    const numbers = await session.game.page.evaluate(() => window.brenlatto.numbers());
    for (const [name, value] of Object.entries(Command)) assert.equal(numbers.commands[name], value, `command ${name}`);
    for (const [name, value] of Object.entries(Screen)) assert.equal(numbers.screens[name], value, `screen ${name}`);
    assert.deepEqual(numbers.picture, { width: kPictureWidth, height: kPictureHeight });
  });

  test('the page writes no number of the module\'s', async () => {
    const numbers = await session.game.page.evaluate(() => window.brenlatto.numbers());
    const source = fs.readFileSync(kAppSource, 'utf8').replace(/\/\/.*$/gm, '');
    const literals = new Set([...source.matchAll(/(?<![\w.])\d+(?![\w.])/g)].map((match) => Number(match[0])));
    const theModules = [...Object.values(numbers.commands), numbers.picture.width, numbers.picture.height];
    for (const number of theModules) assert.ok(!literals.has(number), `app.js writes ${number}, the module's number`);
  });

  test('every command, key and language the page sends is the module\'s', async () => {
    const game = session.game;
    await game.newGame();
    for (const code of ['ArrowDown', 'KeyK', 'ArrowUp', 'Digit8', 'KeyI']) await game.key(code);
    await game.answerMessages();
    await game.page.keyboard.press('Escape');
    for (const command of [Command.RaceSpeed2, Command.RaceSpeed1, Command.LanguageEnglish, Command.LanguageJapanese,
      Command.HallJockeys]) {
      await game.menu(command);
    }
    await game.page.click('canvas#picture', { position: { x: 20, y: 20 } });
    const calls = await game.page.evaluate(() => window.brenlatto.calls);
    const numbers = await game.page.evaluate(() => window.brenlatto.numbers());
    for (const name of ['brn_menu', 'brn_input', 'brn_click', 'brn_set_language']) {
      assert.ok(calls.some((call) => call[0] === name), `the page called ${name}`);
    }
    assertSentNumbersDefined(calls, numbers);
    // The check fails on a number the module does not define.
    assert.throws(() => assertSentNumbersDefined([['brn_menu', 40000]], numbers));
    assert.throws(() => assertSentNumbersDefined([['brn_key', 6]], numbers));
    game.assertNoConsoleErrors();
  });
});
