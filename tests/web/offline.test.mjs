// Offline and installable: the manifest a browser installs the page from, and the service
// worker that keeps every file of the site after the first visit, so that the page starts
// and shows its title with the server gone.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { PNG } from 'pngjs';

import {
  assertSamePicture, GamePage, goldenDir, launchBrowser, readPng, Screen, serveSite, siteDir, until,
} from './harness.mjs';

function siteFiles(dir = siteDir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(dir, entry.name);
    return entry.isDirectory() ? siteFiles(file) : [path.relative(siteDir, file)];
  });
}

describe('the web app manifest', () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(siteDir, 'manifest.webmanifest'), 'utf8'));

  test('names the game, where it starts and how it shows', () => {
    assert.equal(typeof manifest.name, 'string');
    assert.ok(manifest.name.length > 0);
    assert.equal(manifest.start_url, './');
    assert.ok(['standalone', 'fullscreen', 'minimal-ui'].includes(manifest.display), `display ${manifest.display}`);
  });

  test('every icon is a PNG of the site, of the size it says', () => {
    assert.ok(manifest.icons.length > 0, 'no icons');
    for (const icon of manifest.icons) {
      const png = PNG.sync.read(fs.readFileSync(path.join(siteDir, icon.src)));
      assert.equal(icon.type, 'image/png', icon.src);
      assert.equal(icon.sizes, `${png.width}x${png.height}`, icon.src);
    }
  });

  test('index.html links it', () => {
    assert.match(fs.readFileSync(path.join(siteDir, 'index.html'), 'utf8'), /<link rel="manifest" href="manifest.webmanifest">/);
  });
});

describe('offline after the first visit', () => {
  let server;
  let browser;
  let context;
  let game;
  before(async () => {
    server = await serveSite();
    browser = await launchBrowser();
    context = await browser.newContext();
    game = await GamePage.open({ server, browser }, { context, fakeClock: false });
  });
  after(async () => {
    await context?.close();
    await browser?.close();
    await server?.close();
  });

  test('the service worker keeps every file of the site', async () => {
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    const kept = await until(() => game.page.evaluate(async () => {
      const names = (await caches.keys()).filter((name) => name.startsWith('brenlatto-'));
      if (names.length !== 1) return null;
      const requests = await (await caches.open(names[0])).keys();
      return requests.map((request) => new URL(request.url).pathname.slice(1));
    }), 'the site in the cache');
    const files = siteFiles().filter((file) => file !== 'sw.js');
    assert.deepEqual([...kept].sort(), ['', ...files].sort());
    // Said only now that every file is kept.
    await until(() => game.page.evaluate(() => !document.querySelector('#offline').hidden), 'ready to play offline');
    assert.equal(await game.page.textContent('#offline p'), 'オフラインでも遊べます。');
  });

  test('with the server gone the page starts and shows its title', async () => {
    await until(() => game.page.evaluate(() => Boolean(navigator.serviceWorker.controller)), 'the worker to control the page');
    await server.close();
    server = null;
    await context.setOffline(true);
    await game.reload();
    assert.equal((await game.state()).screen, Screen.Title);
    assertSamePicture(await game.picture(), readPng(path.join(goldenDir, 'title.png')), 'title-offline');
    game.assertNoConsoleErrors();
  });
});
