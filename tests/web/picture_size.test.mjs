// The picture as large as the screen allows: the largest whole zoom where it fills the room
// well, else scaled to the room with nearest-neighbour blocks; 表示 > 画面に合わせる, on by
// default on a touch screen and remembered; the storage notice floating over the page.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { Command, GamePage, setUpSuite } from './harness.mjs';

const kScreens = [
  // A laptop window: zoom 1 would fill 56 % of the height; scaled to it instead.
  { name: 'a laptop window, 1366 x 657', width: 1366, height: 657, touch: false, fit: true },
  // Zoom 2 fills 81 % of the height: kept.
  { name: 'a desktop window, 1000 x 900', width: 1000, height: 900, touch: false, fit: false, zoom: 2 },
  { name: 'a phone, 412 x 915', width: 412, height: 915, touch: true, fit: true },
  { name: 'a phone on its side, 915 x 412', width: 915, height: 412, touch: true, fit: true },
];

function shownPicture(page) {
  return page.evaluate(() => {
    const canvas = document.querySelector('canvas#picture');
    const box = canvas.getBoundingClientRect();
    return { width: box.width, height: box.height, fit: canvas.dataset.fit, zoom: Number(canvas.dataset.zoom),
      rendering: getComputedStyle(canvas).imageRendering, innerWidth, innerHeight,
      menu: document.querySelector('#menubar').offsetHeight };
  });
}

describe('the picture\'s size', () => {
  let suite;
  before(async () => { suite = await setUpSuite(); });
  after(async () => { await suite?.close(); });

  for (const screen of kScreens) {
    test(`on ${screen.name}`, async () => {
      const game = await GamePage.open(suite, { seed: 1, contextOptions: {
        viewport: { width: screen.width, height: screen.height },
        ...(screen.touch ? { hasTouch: true, isMobile: true, deviceScaleFactor: 2.625 } : {}) } });
      const shown = await shownPicture(game.page);
      assert.equal(shown.fit, String(screen.fit), JSON.stringify(shown));
      assert.equal(shown.rendering, 'pixelated');
      if (screen.fit) {
        // One side of the room filled, to the device pixel.
        const fillsWidth = Math.abs(shown.width - shown.innerWidth) <= 1;
        const fillsHeight = shown.height >= shown.innerHeight - shown.menu - 200 && shown.height <= shown.innerHeight;
        assert.ok(fillsWidth || fillsHeight, JSON.stringify(shown));
        assert.ok(shown.width <= shown.innerWidth + 0.5, JSON.stringify(shown));
      } else {
        assert.equal(shown.width, 374 * screen.zoom);
        assert.equal(shown.height, 356 * screen.zoom);
      }
      // The storage notice floats: closing it leaves the picture as it was.
      assert.equal(await game.page.evaluate(() => !document.querySelector('#notice').hidden), true, 'a first visit');
      await game.page.click('#notice-close');
      assert.deepEqual(await shownPicture(game.page), shown, 'the notice took no room');
      game.assertNoConsoleErrors();
      await game.close();
    });
  }

  test('画面に合わせる is on at first on a touch screen, in 表示, and remembered when turned off', async () => {
    const game = await GamePage.open(suite, { seed: 1, contextOptions: {
      viewport: { width: 412, height: 915 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2.625 } });
    const item = `nav#menubar button.menu-item[data-command="${Command.FitToScreen}"]`;
    assert.equal(await game.page.getAttribute(item, 'aria-checked'), 'true');
    assert.equal(await game.page.textContent(item), '画面に合わせる');
    await game.menu(Command.FitToScreen);
    assert.equal(await game.page.getAttribute(item, 'aria-checked'), 'false');
    const whole = await shownPicture(game.page);
    assert.equal(whole.fit, 'false');
    assert.ok(Math.abs(whole.width - (374 * whole.zoom) / 2.625) < 0.05, JSON.stringify(whole));
    assert.equal(await game.page.evaluate(() => localStorage.getItem('brenlatto.fitToScreen')), 'false');
    await game.reload();
    assert.equal((await shownPicture(game.page)).fit, 'false', 'remembered');
    await game.menu(Command.FitToScreen);
    assert.equal((await shownPicture(game.page)).fit, 'true');
    // A whole zoom chosen turns it off.
    await game.menu(Command.Zoom1);
    assert.equal((await shownPicture(game.page)).fit, 'false');
    assert.equal(await game.page.evaluate(() => localStorage.getItem('brenlatto.fitToScreen')), 'false');
    game.assertNoConsoleErrors();
    await game.close();
  });
});
