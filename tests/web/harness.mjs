// What every browser test shares: Debian's Chromium driven by playwright-core, the built
// site served from 127.0.0.1, the page's hooks (window.brenlatto) and its menu, dialogs
// and downloads, the native brn-sim to compare with, and a record of console errors.
//
// Environment:
//   BRN_WEB_SITE  the built site (default build-web/site)
//   BRN_SIM       the native brn-sim (default build/brn-sim)
//   BRN_RACE_VIEW_PICTURE  the native race view painter (default: beside brn-sim)
//   CHROMIUM      the browser (default: chromium on PATH)

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';
import { PNG } from 'pngjs';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const siteDir = path.resolve(process.env.BRN_WEB_SITE ?? path.join(repoRoot, 'build-web/site'));
export const brnSim = path.resolve(process.env.BRN_SIM ?? path.join(repoRoot, 'build/brn-sim'));
export const raceViewTool = path.resolve(process.env.BRN_RACE_VIEW_PICTURE ??
  path.join(path.dirname(brnSim), 'web_race_view_picture'));
export const goldenDir = path.join(repoRoot, 'tests/screens_qt/golden');

export const kPictureWidth = 374;
export const kPictureHeight = 356;
export const kSaveFileSize = 168029;
export const kDataFiles = ['brnjock4.dat', 'brnrace4.dat', 'brnbred4.dat'];

// The screens' numbers, as the shell keeps them (src/screens/screen_state.h; tie.test.mjs
// checks them against the module's).
export const Screen = {
  Title: 0,
  RaceMenu: 10,
  JockeyList1: 11,
  HorseRecord: 14,
  LastWeek1: 15,
  Busy: 20,
  RaceCard: 30,
  OddsTable: 31,
  PrizeTable: 32,
  RaceView: 50,
  Replay: 56,
  RaceResult: 60,
  TopHorses: 70,
  TopJockeys: 71,
  RecordTimes: 72,
  HallJockeys: 80,
  HallHorses: 81,
  RecordTimesOnDemand: 82,
};

// The menu's command numbers (src/shell/window.h); the page takes them from the module, and
// tie.test.mjs checks that these are the module's.
export const Command = {
  NewGame: 40005,
  Load: 40006,
  SaveAndQuit: 40008,
  Save: 40009,
  SaveAs: 40010,
  OpenOtherSave: 40011,
  ForceQuit: 40015,
  Version: 40016,
  Help: 40017,
  HallJockeys: 40101,
  HallHorses: 40102,
  RecordTimes: 40103,
  Replay: 40104,
  SaveReplay: 40105,
  Zoom1: 40201,
  Zoom2: 40202,
  Zoom3: 40203,
  Zoom4: 40204,
  FullScreen: 40210,
  FitToScreen: 40211,
  RaceSpeed1: 40221,
  RaceSpeed2: 40222,
  RaceSpeed4: 40224,
  LanguageJapanese: 40231,
  LanguageEnglish: 40232,
  ExportSave: 40301,
  ImportSave: 40302,
  KeyBindings: 40240,
};

// 表示's commands by what they choose.
export const zoomCommand = (zoom) => Command[`Zoom${zoom}`];
export const speedCommand = (speed) => Command[`RaceSpeed${speed}`];
export const languageCommand = (code) => (code === 'en' ? Command.LanguageEnglish : Command.LanguageJapanese);

// ---------------------------------------------------------------- the browser and server

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH (Debian: apt-get install chromium, or scripts/deps); CHROMIUM names another');
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    // A Japanese browser: a page opened in a context of no locale of its own starts in
    // Japanese (the page's first language follows navigator.languages).
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--accept-lang=ja-JP,ja'],
  });
}

const kMimeTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.svg': 'image/svg+xml',
  '.wav': 'audio/wav',
  '.woff': 'font/woff',
  '.woff2': 'font/woff2',
  '.ttf': 'font/ttf',
  '.otf': 'font/otf',
  '.txt': 'text/plain; charset=utf-8',
};

export function mimeType(file) {
  return kMimeTypes[path.extname(file).toLowerCase()] ?? 'application/octet-stream';
}

// Serves the site as a plain static server does, on a free port of 127.0.0.1.
export async function serveSite(dir = siteDir) {
  assert.ok(fs.existsSync(path.join(dir, 'index.html')), `no site at ${dir}: build it with scripts/web first`);
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    let file = path.normalize(path.join(dir, decodeURIComponent(url.pathname)));
    if (!file.startsWith(dir)) {
      response.writeHead(403).end();
      return;
    }
    if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      response.writeHead(200, { 'Content-Type': mimeType(file), 'Cache-Control': 'no-cache' }).end(body);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () => new Promise((resolve) => {
      server.closeAllConnections?.();
      server.close(resolve);
    }),
  };
}

// One browser and one server for a test file; each test opens its own context (own
// storage, own clock).
export async function setUpSuite() {
  const server = await serveSite();
  const browser = await launchBrowser();
  return {
    server,
    browser,
    async close() {
      await browser.close();
      await server.close();
    },
  };
}

// For a describe whose tests play one game in turn: its hooks open the server, the browser
// and the page (GamePage.open's options) before the first test and close them after the
// last. The tests find the page as `session.game`.
export function withGame(options) {
  const session = {};
  before(async () => {
    session.suite = await setUpSuite();
    session.game = await GamePage.open(session.suite, options);
  });
  // No test of the describe may leave a console error or an uncaught exception behind: the
  // suite fails at its end when the page logged one.
  after(async () => {
    const errors = session.game?.errors ?? [];
    await session.game?.close();
    await session.suite?.close();
    assert.deepEqual(errors, [], 'the page logged errors');
  });
  return session;
}

// ---------------------------------------------------------------- a page of the game

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Chromium takes at most ten download requests a second from a frame; the tests keep under it.
const kDownloadsASecond = 8;
const kDownloadWindowMs = 1100;

// Polls `probe` (in node, on real time) until it gives something truthy.
export async function until(probe, what, timeoutMs = 30000) {
  const start = Date.now();
  let last;
  for (;;) {
    last = await probe();
    if (last) return last;
    if (Date.now() - start > timeoutMs) throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}`);
    await sleep(20);
  }
}

export class GamePage {
  constructor(context, page) {
    this.context = context;
    this.page = page;
    this.errors = [];
    page.on('console', (message) => {
      if (message.type() === 'error') this.errors.push(`console: ${message.text()} (${message.location().url})`);
    });
    page.on('pageerror', (error) => this.errors.push(`pageerror: ${error.message}`));
  }

  // Opens the page in a fresh context. `seed` fixes the new game's clock; `fakeClock`
  // installs Playwright's clock before the page loads, so races can be run fast and
  // deterministically; `prepare(context, page)` runs before the page is loaded (init
  // scripts, routes); `waitReady` waits for the first picture.
  // `contextOptions` are added to those of the page's own context (a touch screen, a
  // larger window, another locale: the page's own is a Japanese browser's, so that the game
  // starts in Japanese). `query` adds URL parameters (`{ lang: 'en' }`).
  static async open(suite, { seed, fakeClock = true, prepare, waitReady = true, context, contextOptions,
    query } = {}) {
    const ownContext = context ?? await suite.browser.newContext({ acceptDownloads: true,
      viewport: { width: 1000, height: 900 }, locale: 'ja-JP', ...contextOptions });
    const page = await ownContext.newPage();
    const game = new GamePage(ownContext, page);
    game.ownsContext = !context;
    const search = new URLSearchParams({ ...(seed === undefined ? {} : { seed: String(seed) }), ...query });
    game.url = suite.server.url + (search.size === 0 ? '' : `?${search}`);
    if (prepare) await prepare(ownContext, page);
    if (fakeClock) await page.clock.install();
    await page.goto(game.url);
    if (waitReady) await game.ready();
    return game;
  }

  async ready() {
    await until(() => this.page.evaluate(() => Boolean(window.brenlatto && window.brenlatto.ready)),
      'window.brenlatto.ready to exist', 20000);
    await this.page.evaluate(() => window.brenlatto.ready);
  }

  async reload() {
    await this.page.reload();
    await this.ready();
  }

  async close() {
    if (this.ownsContext) await this.context.close();
    else await this.page.close();
  }

  // Fails with every console error and uncaught exception the page had, less those the
  // test expected (`allowed`: regular expressions).
  assertNoConsoleErrors(allowed = []) {
    const unexpected = this.errors.filter((text) => !allowed.some((pattern) => pattern.test(text)));
    assert.deepEqual(unexpected, [], 'the page logged errors');
  }

  state() {
    return this.page.evaluate(() => window.brenlatto.state());
  }

  // The id of the dialog that is open, or null.
  openDialog() {
    return this.page.evaluate(() => document.querySelector('dialog[open]')?.id ?? null);
  }

  async waitForDialog(id, timeoutMs = 10000) {
    await until(async () => (await this.openDialog()) === id, `dialog#${id} to open`, timeoutMs);
  }

  async waitForScreen(screen, timeoutMs = 10000) {
    return until(async () => {
      const state = await this.state();
      return state.screen === screen && !state.busy && (await this.openDialog()) === null ? state : null;
    }, `screen ${screen}`, timeoutMs);
  }

  // Clicks a button of the open dialog `id`.
  async answer(id, answer) {
    const clicked = await this.page.evaluate(([dialogId, value]) => {
      const button = document.querySelector(`dialog#${dialogId}[open] button[data-answer="${value}"]`);
      if (!button) return false;
      button.click();
      return true;
    }, [id, answer]);
    assert.ok(clicked, `dialog#${id} has no button ${answer}`);
  }

  // The message box's text and caption, while it is open.
  messageBox() {
    return this.page.evaluate(() => {
      const box = document.querySelector('dialog#message-box');
      if (!box || !box.open) return null;
      return {
        text: box.querySelector('.message-text')?.textContent ?? '',
        caption: box.querySelector('.message-caption')?.textContent ?? '',
        answers: [...box.querySelectorAll('button[data-answer]')].filter((b) => !b.hidden)
          .map((b) => b.dataset.answer),
      };
    });
  }

  // Gives a menu command by clicking its item (the popup need not be open).
  async menu(command) {
    const outcome = await this.page.evaluate((cmd) => {
      const item = document.querySelector(`nav#menubar button.menu-item[data-command="${cmd}"]`);
      if (!item) return 'missing';
      if (item.disabled) return 'disabled';
      item.click();
      return 'clicked';
    }, String(command));
    assert.equal(outcome, 'clicked', `menu item ${command}`);
  }

  // data-command -> enabled, for every item of the menu bar.
  menuItems() {
    return this.page.evaluate(() => Object.fromEntries([...document.querySelectorAll('nav#menubar button.menu-item')]
      .map((item) => [item.dataset.command, !item.disabled])));
  }

  key(code) {
    return this.page.keyboard.press(code);
  }

  // A key as another keyboard layout sends it: the physical key `code`, another `key`.
  async keyOfLayout(code, key, keyCode) {
    if (!this.cdp) this.cdp = await this.context.newCDPSession(this.page);
    const common = { code, key, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
    await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', text: key, ...common });
    await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
  }

  // Runs the page's time `ms` ahead, firing its frames and timers.
  runFor(ms) {
    return this.page.clock.runFor(ms);
  }

  // The picture on canvas#picture, RGBA, at zoom 1.
  async picture() {
    const base64 = await this.page.evaluate(([w, h]) => {
      const canvas = document.querySelector('canvas#picture');
      if (canvas.width !== w || canvas.height !== h) throw new Error(`canvas is ${canvas.width}x${canvas.height}`);
      const data = canvas.getContext('2d').getImageData(0, 0, w, h).data;
      let text = '';
      for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
      return btoa(text);
    }, [kPictureWidth, kPictureHeight]);
    return Buffer.from(base64, 'base64');
  }

  // The download `trigger()` starts. Chromium drops, without a word, a frame's download
  // requests past ten in a second (its throttle of download requests from one frame), and
  // tests that export the game before and after a short step ask faster than that: a
  // download here waits until fewer than kDownloadsASecond began in the last second.
  async download(trigger, timeoutMs = 10000) {
    for (;;) {
      const now = Date.now();
      this.downloadTimes = (this.downloadTimes ?? []).filter((time) => now - time < kDownloadWindowMs);
      if (this.downloadTimes.length < kDownloadsASecond) break;
      await sleep(kDownloadWindowMs - (now - this.downloadTimes[0]) + 1);
    }
    this.downloadTimes.push(Date.now());
    const [download] = await Promise.all([this.page.waitForEvent('download', { timeout: timeoutMs }), trigger()]);
    return download;
  }

  // ファイル > セーブを書き出す: the downloaded brnv4.sv, clicked as a player clicks, the
  // popup (the first, in either language) opened first.
  async exportSave() {
    await this.page.click('nav#menubar button.menu-title >> nth=0');
    const download = await this.download(() => this.page.click(`nav#menubar button.menu-item[data-command="${Command.ExportSave}"]`));
    assert.equal(download.suggestedFilename(), 'brnv4.sv');
    return fs.readFileSync(await download.path());
  }

  // Uploads `bytes` as a .sv through input#save-upload.
  uploadSave(bytes, name = 'brnv4.sv') {
    return this.page.setInputFiles('input#save-upload', { name, mimeType: 'application/octet-stream',
      buffer: Buffer.from(bytes) });
  }

  // ファイル > 新規ゲーム, the settings dialog confirmed as it opens.
  async newGame() {
    await this.menu(Command.NewGame);
    await this.waitForDialog('settings-dialog');
    await this.answer('settings-dialog', 'ok');
    await this.answerMessages();
    await this.waitForScreen(Screen.RaceMenu);
  }

  // Answers message boxes with their first answer (OK or Yes) until none is open.
  async answerMessages() {
    for (let n = 0; n < 10; ++n) {
      await sleep(30);
      if ((await this.openDialog()) !== 'message-box') return;
      const box = await this.messageBox();
      await this.answer('message-box', box.answers.includes('ok') ? 'ok' : 'yes');
    }
  }

  // Plays `days` race days from the race menu as a player who rides nothing: the race
  // button; the first runner when two are offered; every message confirmed; every race
  // card started and run to its end on the page's clock; the result and the year's end
  // confirmed with I or a click.
  // `mountAnswer(day)` answers a mount dialog of the race day `day` (0 the first): 0 rides
  // the first candidate, 1 the second.
  async playRaceDays(days, { raceStep = 10000, mountAnswer } = {}) {
    for (let day = 0; day < days; ++day) await this.playRaceDay(raceStep, day, mountAnswer);
  }

  async playRaceDay(raceStep, day, mountAnswer) {
    await this.pressRaceButton();
    return this.finishRaceDay({ raceStep, day, left: false, mountAnswer });
  }

  // The mount dialog's answer (0 the first candidate, selected as it opens; 1 the second,
  // selected first as a player does), given with 騎乗.
  async answerMount(answer) {
    if (answer === 1) await this.page.selectOption('#mount-list', { index: 1 });
    await this.answer('mount-dialog', 'ride');
  }

  // On the race menu: the cursor down to the race button, the last, and I.
  async pressRaceButton() {
    await this.waitForScreen(Screen.RaceMenu);
    for (let n = 0; n < 4; ++n) await this.key('KeyK');
    await this.key('KeyI');
  }

  // Plays passively up to the next race menu (`left`: the race day has begun), or until
  // `stopAt(state)` holds on a screen without a dialog; returns that state, or null.
  async finishRaceDay({ raceStep = 10000, day = 0, left = true, stopAt, mountAnswer } = {}) {
    const start = Date.now();
    for (;;) {
      if (Date.now() - start > 180000) throw new Error(`race day ${day + 1} did not come back to the race menu`);
      const dialog = await this.openDialog();
      if (dialog === 'mount-dialog') {
        await this.answerMount(mountAnswer ? mountAnswer(day) : 0);
        left = true;
        continue;
      }
      if (dialog === 'message-box') {
        const box = await this.messageBox();
        await this.answer('message-box', box.answers.includes('ok') ? 'ok' : 'yes');
        left = true;
        continue;
      }
      assert.equal(dialog, null, `race day ${day + 1}: unexpected dialog`);
      const state = await this.state();
      if (state.busy) {
        await sleep(10);
        continue;
      }
      if (stopAt && stopAt(state)) return state;
      switch (state.screen) {
        case Screen.RaceMenu:
          if (left) return null;
          await sleep(10);
          break;
        case Screen.RaceCard:
          left = true;
          await this.key('KeyI');  // the cursor stands on the start button
          break;
        case Screen.RaceView:
          left = true;
          await this.runFor(raceStep);
          break;
        case Screen.RaceResult:
        case Screen.TopJockeys:
          left = true;
          await this.key('KeyI');
          break;
        case Screen.TopHorses:
        case Screen.RecordTimes:
          left = true;
          await this.page.click('canvas#picture', { position: { x: 20, y: 20 } });  // a click confirms too
          break;
        default:
          throw new Error(`race day ${day + 1}: unexpected screen ${state.screen}`);
      }
    }
  }

  playRaceDayFromCard() {
    return this.finishRaceDay();
  }

  // Plays race days passively until `stopAt(state)` holds; fails after `maxDays`.
  async playUntil(stopAt, what, maxDays = 60) {
    for (let day = 0; day < maxDays; ++day) {
      await this.pressRaceButton();
      const state = await this.finishRaceDay({ day, left: false, stopAt });
      if (state) return state;
    }
    throw new Error(`no ${what} in ${maxDays} race days`);
  }
}

// ---------------------------------------------------------------- the native side

export function haveBrnSim() {
  return fs.existsSync(brnSim);
}

// brn-sim with the site's own data files.
export function runBrnSim(args) {
  return execFileSync(brnSim, ['--data', siteDir, '--quiet', ...args], { encoding: 'buffer', maxBuffer: 1 << 26 });
}

export function scratchDir() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'brn-web-'));
}

// brn-sim's saved game after `days` passive race days of seed `seed`.
export function simSave(seed, days) {
  const file = path.join(scratchDir(), 'brnv4.sv');
  runBrnSim(['--seed', String(seed), '--race-days', String(days), '--save', file]);
  return fs.readFileSync(file);
}

// brn-sim's picture of `screen` after `days` passive race days of seed `seed`, RGBA, in
// `lang` (ja or en).
export function simPicture(seed, days, screen, lang = 'ja') {
  const file = path.join(scratchDir(), `${screen}.png`);
  runBrnSim(['--seed', String(seed), '--race-days', String(days), '--picture', file, '--screen', screen,
    '--lang', lang]);
  return readPng(file);
}

export function haveRaceViewTool() {
  return fs.existsSync(raceViewTool);
}

// The desktop window's race view of the first race of seed `seed` after `steps` steps.
export function raceViewPicture(seed, steps) {
  const file = path.join(scratchDir(), 'race-view.png');
  execFileSync(raceViewTool, [String(seed), String(steps), file]);
  return readPng(file);
}

export function readPng(file) {
  const png = PNG.sync.read(fs.readFileSync(file));
  assert.equal(png.width, kPictureWidth, `${file} width`);
  assert.equal(png.height, kPictureHeight, `${file} height`);
  return png.data;
}

export function writePng(rgba, file) {
  const png = new PNG({ width: kPictureWidth, height: kPictureHeight });
  rgba.copy(png.data);
  fs.writeFileSync(file, PNG.sync.write(png));
}

// Compares two RGBA pictures pixel by pixel (alpha ignored: the picture is opaque); on a
// difference writes the page's picture beside the test's output and fails naming the
// first differing pixel and how many differ.
export function assertSamePicture(actual, expected, name) {
  assert.equal(actual.length, expected.length, `${name}: picture size`);
  let differing = 0;
  let first = -1;
  for (let i = 0; i < actual.length; i += 4) {
    if (actual[i] !== expected[i] || actual[i + 1] !== expected[i + 1] || actual[i + 2] !== expected[i + 2]) {
      if (first < 0) first = i / 4;
      ++differing;
    }
  }
  if (differing === 0) return;
  const out = path.join(os.tmpdir(), `brn-web-actual-${name}.png`);
  writePng(actual, out);
  const x = first % kPictureWidth;
  const y = Math.floor(first / kPictureWidth);
  const at = (b) => `rgb(${b[first * 4]},${b[first * 4 + 1]},${b[first * 4 + 2]})`;
  assert.fail(`${name}: ${differing} pixels differ, the first at (${x}, ${y}): page ${at(actual)}, expected ` +
    `${at(expected)}; the page's picture is in ${out}`);
}

export function assertSameBytes(actual, expected, what) {
  assert.equal(actual.length, expected.length, `${what}: length`);
  const first = actual.findIndex((byte, i) => byte !== expected[i]);
  assert.equal(first, -1, `${what}: first differing byte at offset ${first}`);
}
