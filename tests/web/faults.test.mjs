// Faults: a browser without WebAssembly, a data file missing on the server and a browser
// whose IndexedDB refuses to open each show #fault with its kind and a message, and the
// game saved before is still there afterwards.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { assertSameBytes, Command, GamePage, Screen, setUpSuite, until } from './harness.mjs';

const kFaults = [
  {
    name: 'a browser without WebAssembly',
    fault: 'no-wasm',
    prepare: (context, page) => page.addInitScript(() => {
      delete globalThis.WebAssembly;
    }),
    allowed: [],
  },
  {
    name: 'a data file missing on the server',
    fault: 'data',
    prepare: (context, page) => page.route('**/brnrace4.dat*', (route) => route.fulfill({ status: 404, body: 'not found' })),
    allowed: [/Failed to load resource: the server responded with a status of 404/],
  },
  {
    name: 'IndexedDB disabled',
    fault: 'storage',
    prepare: (context, page) => page.addInitScript(() => {
      IDBFactory.prototype.open = function open() {
        throw new DOMException('The user denied permission to access the database.', 'SecurityError');
      };
    }),
    allowed: [],
  },
];

describe('faults', () => {
  let suite;
  let context;
  let saved;
  before(async () => {
    suite = await setUpSuite();
    // One browser profile for all: the game saved first must outlive every fault.
    // No service worker: the page's own would serve the data file from its cache, past the route.
    context = await suite.browser.newContext({ acceptDownloads: true, serviceWorkers: 'block' });
  });
  after(async () => {
    await context?.close();
    await suite?.close();
  });

  test('a game is saved first', async () => {
    const game = await GamePage.open(suite, { seed: 13, context });
    await game.newGame();
    await game.playRaceDays(1);
    await game.menu(Command.Save);
    await game.waitForDialog('message-box');
    await game.answer('message-box', 'ok');
    await game.waitForScreen(Screen.RaceMenu);
    saved = await game.exportSave();
    game.assertNoConsoleErrors();
    await game.close();
  });

  for (const { name, fault, prepare, allowed } of kFaults) {
    test(`${name}: #fault says so`, async () => {
      const game = await GamePage.open(suite, { context, prepare, waitReady: false });
      const shown = await until(() => game.page.evaluate(() => {
        const box = document.querySelector('#fault');
        if (!box || box.hidden || getComputedStyle(box).display === 'none') return null;
        return { kind: box.dataset.fault, text: box.textContent.trim() };
      }), '#fault to show', 20000);
      assert.equal(shown.kind, fault);
      assert.ok(shown.text.length >= 10, `a message a player can read: ${JSON.stringify(shown.text)}`);
      game.assertNoConsoleErrors(allowed);
      await game.close();
    });
  }

  test('the saved game is still there', async () => {
    const game = await GamePage.open(suite, { seed: 14, context });
    await game.menu(Command.Load);
    await game.answerMessages();
    await game.waitForScreen(Screen.RaceMenu);
    assertSameBytes(await game.exportSave(), saved, 'the stored save');
    game.assertNoConsoleErrors();
    await game.close();
  });
});
