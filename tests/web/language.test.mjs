// The language: 表示 > 言語 turns the page into English at once (the menus renamed, the
// picture drawn again whole, as brn-sim --lang en draws it), the dialogs take it as they next
// open, the choice is kept in localStorage and survives a reload, a first visit follows
// navigator.languages (?lang= for one visit), and switching in the middle of a game changes
// no byte of the saved game. The English texts are po/en.po's, read here as the page's.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  assertSameBytes, assertSamePicture, Command, GamePage, haveBrnSim, repoRoot, Screen, setUpSuite, simPicture,
  simSave, withGame,
} from './harness.mjs';

// po/en.po's English for a Japanese text without context, as the game looks it up.
function english(japanese) {
  const po = fs.readFileSync(path.join(repoRoot, 'po/en.po'), 'utf8');
  const unquote = (pieces) => pieces.map((piece) => JSON.parse(piece)).join('');
  const entry = /^(?:msgctxt .*\n)?msgid ((?:".*"\n)+)msgstr ((?:".*"\n?)+)/gm;
  for (const match of po.matchAll(entry)) {
    if (match[0].startsWith('msgctxt')) continue;
    if (unquote(match[1].trim().split('\n').map((line) => line.replace(/^msgid /, ''))) === japanese) {
      return unquote(match[2].trim().split('\n'));
    }
  }
  throw new Error(`po/en.po has no English for ${japanese}`);
}

const kJapaneseTitles = ['ファイル', '表示', '記録', 'ヘルプ'];
const kEnglishTitles = kJapaneseTitles.map(english);

async function menuTitles(game) {
  return game.page.evaluate(() => [...document.querySelectorAll('nav#menubar button.menu-title')]
    .map((b) => b.textContent.trim()));
}
async function pageLanguage(game) {
  return game.page.evaluate(() => ({ lang: document.documentElement.lang,
    kept: window.localStorage.getItem('brenlatto.language') }));
}
// 表示 > 言語 > `code`; the picture is drawn on the page's next frame.
async function chooseLanguage(game, code) {
  await game.menu(`lang-${code}`);
  await game.runFor(50);
}

describe('the language switch', () => {
  const session = withGame({ seed: 23 });

  test('表示 offers the table\'s languages by their own names in every language, never the pseudo-language', async () => {
    const items = () => session.game.page.evaluate(() => Array.from(
      document.querySelectorAll('nav#menubar button.menu-item[data-command^="lang-"]'), (item) =>
        ({ command: item.dataset.command, text: item.textContent, checked: item.getAttribute('aria-checked') === 'true' })));
    assert.deepEqual(await items(), [{ command: 'lang-ja', text: '日本語', checked: true },
      { command: 'lang-en', text: 'English', checked: false }, { command: 'lang-zh-Hans', text: '简体中文', checked: false }]);
    await chooseLanguage(session.game, 'en');
    assert.deepEqual(await items(), [{ command: 'lang-ja', text: '日本語', checked: false },
      { command: 'lang-en', text: 'English', checked: true }, { command: 'lang-zh-Hans', text: '简体中文', checked: false }]);
    await chooseLanguage(session.game, 'ja');
    session.game.assertNoConsoleErrors();
  });

  test('English renames the menus and draws the title as brn-sim --lang en does', { skip: !haveBrnSim() }, async () => {
    const game = session.game;
    assert.deepEqual(await menuTitles(game), kJapaneseTitles);
    const japanese = await game.picture();
    await chooseLanguage(game, 'en');
    assert.deepEqual(await menuTitles(game), kEnglishTitles);
    assert.deepEqual(await pageLanguage(game), { lang: 'en', kept: 'en' });
    const item = (command) => game.page.evaluate((c) =>
      document.querySelector(`nav#menubar button.menu-item[data-command="${c}"]`).textContent, String(command));
    assert.equal(await item(Command.NewGame), english('新規ゲーム'));
    assert.equal(await item('export-save'), english('セーブを書き出す'));
    assertSamePicture(await game.picture(), simPicture(23, 0, 'title', 'en'), 'title-en');
    // And back: the Japanese title as it was.
    await chooseLanguage(game, 'ja');
    assert.deepEqual(await menuTitles(game), kJapaneseTitles);
    assert.deepEqual(await pageLanguage(game), { lang: 'ja', kept: 'ja' });
    assertSamePicture(await game.picture(), japanese, 'title-ja-again');
    game.assertNoConsoleErrors();
  });

  test('a dialog opened in English is in English, and in Japanese again after the switch back', async () => {
    const game = session.game;
    const settings = () => game.page.evaluate(() => {
      const dialog = document.querySelector('dialog#settings-dialog');
      return { caption: dialog.querySelector('[data-text="settingsCaption"]').textContent,
        levels: [...dialog.querySelectorAll('#level option')].map((o) => o.textContent),
        rules: [...dialog.querySelectorAll('#riding-rule option')].map((o) => o.textContent),
        name: dialog.querySelector('#player-name').value };
    });
    await chooseLanguage(game, 'en');
    await game.menu(Command.NewGame);
    await game.waitForDialog('settings-dialog');
    assert.deepEqual(await settings(), { caption: english('ゲーム設定'),
      levels: ['初級', '中級', '上級'].map(english), rules: ['原作', '新ルール'].map(english),
      name: 'Rookie' }); // the data's own player's name, in English
    await game.answer('settings-dialog', 'ok'); // and an OK on it keeps that name, as below
    await game.answerMessages();
    await game.waitForScreen(Screen.RaceMenu);
    await chooseLanguage(game, 'ja');
    await game.menu(Command.NewGame);
    await game.waitForDialog('settings-dialog');
    assert.deepEqual(await settings(), { caption: 'ゲーム設定', levels: ['初級', '中級', '上級'],
      rules: ['原作', '新ルール'], name: '新人' }); // not 'Rooki'
    await game.answer('settings-dialog', 'cancel'); // the new game begins as set before
    await game.answerMessages();
    await game.waitForScreen(Screen.RaceMenu);
    game.assertNoConsoleErrors();
  });

  test('English buttons in a message box and a dialog opened in English', async () => {
    const game = session.game;
    await game.newGame();
    await chooseLanguage(game, 'en');
    await game.menu(Command.SaveAs);
    await game.waitForDialog('save-name');
    const cancel = () => game.page.evaluate(() =>
      document.querySelector('dialog#save-name button[data-answer="cancel"]:not(.close)').textContent);
    assert.equal(await cancel(), english('キャンセル'));
    await game.answer('save-name', 'cancel');
    await game.waitForScreen(Screen.RaceMenu);
    // 保存終了 asks first, with OK and Cancel.
    await game.menu(Command.SaveAndQuit);
    await game.waitForDialog('message-box');
    const buttons = await game.page.evaluate(() => [...document.querySelectorAll('dialog#message-box button')]
      .map((b) => b.textContent));
    const box = await game.messageBox();
    assert.deepEqual({ text: box.text, caption: box.caption, buttons },
      { text: english('ゲームデータを保存して終了しますか？'), caption: english('保存終了'),
        buttons: ['OK', english('キャンセル')] });
    await game.answer('message-box', 'cancel');
    await game.waitForScreen(Screen.RaceMenu);
    await chooseLanguage(game, 'ja');
    game.assertNoConsoleErrors();
  });

  test('the help opens the English pages in English', async () => {
    const game = session.game;
    await chooseLanguage(game, 'en');
    const [help] = await Promise.all([game.context.waitForEvent('page'), game.menu(Command.Help)]);
    await help.waitForLoadState();
    assert.match(help.url(), /\/help\/en\/index\.html$/);
    await help.close();
    await chooseLanguage(game, 'ja');
    const [japanese] = await Promise.all([game.context.waitForEvent('page'), game.menu(Command.Help)]);
    await japanese.waitForLoadState();
    assert.match(japanese.url(), /\/help\/index\.html$/);
    await japanese.close();
    game.assertNoConsoleErrors();
  });
});

describe('the language of a visit', () => {
  let suite;
  before(async () => { suite = await setUpSuite(); });
  after(async () => { await suite?.close(); });

  // navigator.languages' first entry decides a first visit, as the desktop's system locale.
  for (const { locale, expected } of [{ locale: 'en-US', expected: 'en' }, { locale: 'ja-JP', expected: 'ja' },
    { locale: 'ja', expected: 'ja' }, { locale: 'fr-FR', expected: 'en' }, { locale: 'zh-CN', expected: 'zh-Hans' },
    { locale: 'zh-TW', expected: 'en' }]) {
    test(`a first visit from a ${locale} browser is in ${expected}`, async () => {
      const game = await GamePage.open(suite, { contextOptions: { locale } });
      assert.deepEqual(await pageLanguage(game), { lang: expected, kept: null });
      if (expected !== 'zh-Hans') assert.deepEqual(await menuTitles(game), expected === 'en' ? kEnglishTitles : kJapaneseTitles);
      game.assertNoConsoleErrors();
      await game.close();
    });
  }

  test('the choice survives a reload; ?lang= holds for one visit and keeps nothing', async () => {
    const game = await GamePage.open(suite, { contextOptions: { locale: 'ja-JP' } });
    await chooseLanguage(game, 'en');
    await game.reload();
    assert.deepEqual(await pageLanguage(game), { lang: 'en', kept: 'en' });
    assert.deepEqual(await menuTitles(game), kEnglishTitles);
    const ended = () => game.page.evaluate(() => document.querySelector('#restart').textContent);
    assert.equal(await ended(), english('もう一度はじめる'));
    await game.page.goto(`${game.url}?lang=ja`);
    await game.ready();
    assert.deepEqual(await pageLanguage(game), { lang: 'ja', kept: 'en' });
    assert.equal(await ended(), 'もう一度はじめる');
    await game.page.goto(game.url);
    await game.ready();
    assert.deepEqual(await pageLanguage(game), { lang: 'en', kept: 'en' });
    game.assertNoConsoleErrors();
    await game.close();
  });

  test('a fault before the game runs is told in English', async () => {
    const game = await GamePage.open(suite, { contextOptions: { locale: 'en-US' }, waitReady: false,
      prepare: (context) => context.route('**/bitmaps/en/BITMAP4.png', (route) => route.fulfill({ status: 404 })) });
    const text = await game.page.waitForFunction(() => {
      const fault = document.querySelector('#fault');
      return !fault.hidden && fault.textContent.trim();
    });
    assert.equal(await text.jsonValue(),
      english('ゲームの画像 %1 をサーバーから読み込めませんでした。\nゲームを始められません。セーブはそのまま残っています。')
        .replace('%1', 'en/BITMAP4.png'));
    game.assertNoConsoleErrors([/404/]);
    await game.close();
  });
});

describe('a game in English', { skip: !haveBrnSim() && 'no brn-sim (BRN_SIM)' }, () => {
  const kSeed = 41;
  const session = withGame({ seed: kSeed, query: { lang: 'en' } });

  test('the race menu of a new game is brn-sim --lang en\'s', async () => {
    await session.game.newGame();
    await session.game.runFor(50);
    assertSamePicture(await session.game.picture(), simPicture(kSeed, 0, 'race-menu', 'en'), 'race-menu-en');
    session.game.assertNoConsoleErrors();
  });

  // Two race days, the language switched on the race menu, in the middle of a race and on
  // a result: the saved game is brn-sim's of the same two days, byte for byte.
  test('switching language in the middle of a game changes no byte of the save', async () => {
    const game = session.game;
    await chooseLanguage(game, 'ja');
    await game.pressRaceButton();
    let switched = 0;
    const codes = ['en', 'ja', 'en'];
    await game.finishRaceDay({ left: false, stopAt: (state) => state.screen === Screen.RaceView && state.raceTick > 20 });
    await chooseLanguage(game, codes[switched++]);
    await game.finishRaceDay({ stopAt: (state) => state.screen === Screen.RaceResult });
    await chooseLanguage(game, codes[switched++]);
    await game.finishRaceDay();
    await chooseLanguage(game, codes[switched++]);
    await game.playRaceDays(1);
    assertSameBytes(await game.exportSave(), simSave(kSeed, 2), 'the save after two race days');
    session.game.assertNoConsoleErrors();
  });

  // The first line of Load's message alone, in English: the game in play goes on.
  test('an upload refused in English is told in English', async () => {
    const game = session.game;
    await game.uploadSave(Buffer.alloc(100000));
    await game.waitForDialog('message-box');
    const box = await game.messageBox();
    await game.answer('message-box', 'ok');
    assert.equal(box.text, 'The saved game is damaged and cannot be read.');
    game.assertNoConsoleErrors();
  });
});
