// Touch keys a new player understands: under the picture in portrait, beside it in
// landscape; each says what it does on the screen shown, in the game's language (up, down
// and OK on the menus, urge, restrain, whip, in and out in a race, next on the pages); and a
// race ridden with them alone, from the race button to the result.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { GamePage, Screen, setUpSuite, until } from './harness.mjs';

// A seed whose first race day offers the player two mounts.
const kSeed = 6;

// The shown touch keys: key -> word.
function keyWords(page) {
  return page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#touch-keys button[data-key]')]
    .filter((button) => !button.hidden).map((button) => [button.dataset.key,
      button.querySelector('.key-word').textContent])));
}

function boxes(page) {
  return page.evaluate(() => {
    const box = (selector) => document.querySelector(selector).getBoundingClientRect().toJSON();
    return { picture: box('canvas#picture'), keys: box('#touch-keys') };
  });
}

describe('touch keys', () => {
  let suite;
  before(async () => { suite = await setUpSuite(); });
  after(async () => { await suite?.close(); });
  const phone = (width, height, query) => GamePage.open(suite, { seed: kSeed, query, contextOptions: {
    viewport: { width, height }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 } });

  test('under the picture in portrait, beside it in landscape, in the game\'s language', async () => {
    const portrait = await phone(412, 915);
    const upright = await boxes(portrait.page);
    assert.ok(upright.keys.top >= upright.picture.bottom - 0.5, JSON.stringify(upright));
    assert.ok(upright.keys.bottom <= 915, JSON.stringify(upright));
    assert.deepEqual(await keyWords(portrait.page), {}, 'the title takes no key');
    await portrait.newGame();
    assert.deepEqual(await keyWords(portrait.page), { Eight: '上', K: '下', I: '決定' });
    portrait.assertNoConsoleErrors();
    await portrait.close();

    const landscape = await phone(915, 412, { lang: 'en' });
    const lying = await boxes(landscape.page);
    assert.ok(lying.keys.left >= lying.picture.right - 0.5, JSON.stringify(lying));
    await landscape.newGame();
    assert.deepEqual(await keyWords(landscape.page), { Eight: 'Up', K: 'Down', I: 'OK' });
    landscape.assertNoConsoleErrors();
    await landscape.close();
  });

  for (const [width, height] of [[412, 915], [915, 412]]) {
    test(`a race ridden with the touch keys alone, ${width} x ${height}`, async () => {
      const game = await phone(width, height);
      const { page } = game;
      const tap = (key) => page.tap(`#touch-keys button[data-key="${key}"]`);
      await page.tap('#notice-close');
      await game.newGame();
      // The race button is the last of the menu: down to it, then OK.
      for (let n = 0; n < 4; ++n) await tap('K');
      assert.equal((await game.state()).cursor, 4);
      await tap('I');
      await game.waitForDialog('mount-dialog');
      await page.tap('dialog#mount-dialog button[data-answer="ride"]');
      // The mount told in a message box, answered by a tap.
      await until(async () => {
        if ((await game.openDialog()) === 'message-box') await page.tap('dialog#message-box .buttons button >> nth=0');
        return (await game.state()).screen === Screen.RaceCard && (await game.openDialog()) === null;
      }, 'the race card');
      assert.deepEqual(await keyWords(page), { Eight: '上', K: '下', I: '決定' });
      const now = await page.evaluate(() => Date.now());
      await page.clock.pauseAt(now + 1000);
      await tap('I'); // the cursor stands on the start button
      const start = await game.waitForScreen(Screen.RaceView);
      assert.ok(start.player, 'the player rides');
      assert.deepEqual(await keyWords(page), { Eight: '追う', K: '控える', I: 'ムチ', U: '内へ', O: '外へ' });

      await tap('I');
      assert.equal((await game.state()).player.whipCount, start.player.whipCount + 1, 'ムチ whips');
      const before = (await game.state()).player;
      await tap('Eight');
      const urged = (await game.state()).player;
      assert.ok(urged.reserve < before.reserve, '追う spends the reserve');
      await tap('K');
      assert.ok((await game.state()).player.reserve > urged.reserve, '控える saves it');
      const lanes = new Set();
      for (let n = 0; n < 200 && (await game.state()).screen === Screen.RaceView && lanes.size < 2; ++n) {
        await game.runFor(300);
        for (const key of ['U', 'O']) {
          const lane = (await game.state()).player?.lane;
          await tap(key);
          const moved = (await game.state()).player?.lane;
          if (lane !== undefined && moved !== lane) lanes.add(key);
        }
      }
      assert.equal(lanes.size, 2, `内へ and 外へ moved the runner: ${[...lanes]}`);
      for (let n = 0; n < 100 && (await game.state()).screen === Screen.RaceView; ++n) await game.runFor(20000);
      await game.waitForScreen(Screen.RaceResult);
      assert.deepEqual(await keyWords(page), { I: '次へ' });
      await tap('I');
      await game.finishRaceDay();
      game.assertNoConsoleErrors();
      await game.close();
    });
  }
});
