// Brenlatto in a web page: starts the module, shows its picture, passes the player's
// keys, clicks and menu choices to it, drives the race timer, and answers the module's
// questions with HTML dialogs while it waits suspended (Asyncify). The game itself, its
// texts and its picture are the module's.
(function () {
  'use strict';

  const kWidth = 374;
  const kHeight = 356;
  const kMaxStepsPerFrame = 40; // a background tab catches up over several frames
  const kDataFolder = '/data';
  const kSaveFolder = '/save';
  const kDataFiles = ['brnjock4.dat', 'brnrace4.dat', 'brnbred4.dat'];
  // Optional beside the three: the English names; without it the English game shows them in Japanese.
  const kNameFile = 'brnname4.dat';
  const kSoundFile = 'BRGATE2.WAV';
  const kBitmaps = 10;
  // The smallest module that uses WebAssembly's SIMD, which the game's module is built with.
  const kSimdModule = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0,
    65, 0, 253, 15, 253, 98, 11]);
  // The command numbers of the game's menu (shell/window.h) the page itself needs.
  const kCommandLoad = 40006;
  const kCommandOpenOtherSave = 40011;
  const kScreenTitle = 0;
  // The shell's GameKey numbers.
  const kKeys = { Eight: 0, K: 1, I: 2, U: 3, O: 4, R: 5 };
  const kKeyCodes = {
    Digit8: 0, KeyK: 1, KeyI: 2, KeyU: 3, KeyO: 4, KeyR: 5,
    ArrowUp: 0, ArrowDown: 1, Enter: 2, Space: 2, ArrowLeft: 3, ArrowRight: 4,
  };
  const kMessageButtons = [['ok'], ['ok', 'cancel'], ['yes', 'no']];
  const kMessageIcons = ['', '\u26a0', '?', '\u2139'];
  // The page's languages: the game's table of languages (languages.js, written from
  // src/world/languages.h by brn-data), in the order the module numbers them; the English
  // texts of the page's own (english.js, made from po/en.po as the module's table is).
  const kLanguageTable = window.brenlattoLanguages ||
    { rows: [{ code: 'ja', name: '日本語', offered: true, bitmaps: '', help: '', locales: ['ja'], notLocales: [], fallback: 'ja' },
      { code: 'en', name: 'English', offered: true, bitmaps: 'en', help: 'en', locales: [], notLocales: [], fallback: 'en' }],
    otherSystems: 'en' };
  const kLanguageRows = kLanguageTable.rows;
  const kLanguages = kLanguageRows.map((row) => row.code);
  const kOffered = kLanguageRows.filter((row) => row.offered);
  const rowOf = (code) => kLanguageRows[Math.max(0, kLanguages.indexOf(code))];
  const kEnglish = window.brenlattoEnglish || {};

  const $ = (selector, root) => (root || document).querySelector(selector);
  const canvas = $('#picture');
  const context = canvas.getContext('2d');
  const params = new URLSearchParams(location.search);

  let readyResolve;
  const brenlatto = {
    ready: new Promise((resolve) => { readyResolve = resolve; }),
    firstPictureMs: null,
    // While the module waits in a dialog it is not entered: the state read before it.
    state: () => {
      if (Module && !busy) lastState = JSON.parse(Module.UTF8ToString(Module._brn_state()));
      return Object.assign({}, lastState, { busy });
    },
    // The browser optimises the module's code between calls into it, not inside a long
    // one: the first calls warm it up; the figure is the median of the last three.
    benchStepRace: () => {
      if (!Module || busy) return null;
      const timed = [];
      for (let n = 0; n < 6; ++n) timed.push(Module._brn_bench_step_race());
      const microsecondsPerStep = timed.slice(3).sort((a, b) => a - b)[1];
      return { steps: Module._brn_bench_steps(), microsecondsPerStep };
    },
  };
  window.brenlatto = brenlatto;

  let Module = null;
  let lastState = {};
  let texts = null; // the module's texts in the page's language
  let textsOf = null; // ... in each language
  let busy = false; // the module is running or suspended in a dialog
  let ended = false;
  let storageOk = true;

  // ---- Remembered choices (never in the saved game) ----------------------------------
  const store = {
    get(key) { try { return window.localStorage.getItem('brenlatto.' + key); } catch (e) { return null; } },
    set(key, value) { try { window.localStorage.setItem('brenlatto.' + key, String(value)); } catch (e) { /* none kept */ } },
  };
  const view = {
    zoom: [1, 2, 3, 4].includes(Number(store.get('zoom'))) ? Number(store.get('zoom')) : null,
    fullScreen: store.get('fullScreen') === 'true',
    speed: [1, 2, 4].includes(Number(store.get('speed'))) ? Number(store.get('speed')) : 1,
    shown: 1,
  };

  // ---- The language ---------------------------------------------------------------------
  // ?lang=ja|en for this visit; else the one chosen in 表示 > 言語; else, on a first visit,
  // Japanese when the browser's first language is, English otherwise.
  function firstLanguage() {
    const asked = params.get('lang');
    if (kLanguages.includes(asked)) return asked;
    const chosen = store.get('language');
    if (kLanguages.includes(chosen)) return chosen;
    const preferred = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    // As the desktop's first start: the first offered row that claims the browser's language.
    const lower = preferred.toLowerCase();
    const base = lower.split(/[-_.@]/)[0];
    const claims = (row) => row.locales.some((locale) => locale.toLowerCase() === base) &&
      !row.notLocales.some((refused) => lower.startsWith(refused.toLowerCase().replace('_', '-')) ||
        lower.startsWith(refused.toLowerCase()));
    const found = kOffered.find(claims);
    return found ? found.code : kLanguageTable.otherSystems;
  }
  let language = firstLanguage();
  let languagePending = false; // the module has yet to take the page's language
  // A text of the page's own, written in Japanese, in the page's language; %1 is `value`.
  function say(japanese, value) {
    const shown = language === 'en' && kEnglish[japanese] !== undefined ? kEnglish[japanese] : japanese;
    return value === undefined ? shown : shown.replace('%1', value);
  }
  // The page's own texts in index.html (data-say), as their Japanese was written.
  function sayPageTexts() {
    document.documentElement.lang = language;
    document.querySelectorAll('[data-say]').forEach((element) => {
      if (element.dataset.say === '') element.dataset.say = element.textContent;
      element.textContent = say(element.dataset.say);
    });
    const fault = $('#fault');
    if (fault.dataset.text !== undefined) $('.fault-text', fault).textContent = say(fault.dataset.text, fault.dataset.value);
  }
  sayPageTexts();

  // A fault's message, written in Japanese (%1 is `value`), shown in the page's language.
  function showFault(kind, japanese, value) {
    const fault = $('#fault');
    fault.dataset.fault = kind;
    fault.dataset.text = japanese;
    if (value === undefined) delete fault.dataset.value;
    else fault.dataset.value = value;
    $('.fault-text', fault).textContent = say(japanese, value);
    fault.hidden = false;
  }

  // ---- Calls into the module ----------------------------------------------------------
  // Every call that may reach a dialog goes through here: while one runs or waits, input
  // is dropped, as a desktop modal dialog drops it. Afterwards the picture, the menu and
  // the save folder are brought up to date; a race step writes no file, so the folder is
  // not looked at after one.
  function call(name, argTypes, args) {
    const mayWriteSaves = name !== 'brn_tick';
    if (busy || ended || !Module) return Promise.resolve(undefined);
    busy = true;
    let result;
    try {
      result = Module.ccall(name, 'number', argTypes, args);
    } catch (error) {
      busy = false;
      throw error;
    }
    if (result && typeof result.then === 'function') {
      return result.then((value) => { finishCall(mayWriteSaves); return value; });
    }
    finishCall(mayWriteSaves);
    return Promise.resolve(result);
  }

  function finishCall(mayWriteSaves) {
    busy = false;
    present();
    updateMenu();
    if (mayWriteSaves) saveFolderChanged();
    if (languagePending) giveLanguage();
  }

  // ---- The picture ---------------------------------------------------------------------
  const image = context.createImageData(kWidth, kHeight);
  function showPicture(pointer) {
    image.data.set(Module.HEAPU8.subarray(pointer, pointer + kWidth * kHeight * 4));
    context.putImageData(image, 0, 0);
    if (brenlatto.firstPictureMs === null) {
      brenlatto.firstPictureMs = performance.now();
      readyResolve();
    }
  }
  function present() {
    if (!Module) return;
    const pointer = Module._brn_paint(view.shown);
    if (pointer) showPicture(pointer);
  }

  // The largest whole zoom (1 to 4) at which the picture fits `width` x `height` CSS
  // pixels, counted in device pixels so that every game pixel is an exact block.
  function fittingZoom(width, height) {
    const ratio = window.devicePixelRatio || 1;
    const zoom = Math.floor(Math.min((width * ratio) / kWidth, (height * ratio) / kHeight));
    return Math.max(1, Math.min(4, zoom));
  }
  function roomZoom() {
    const menu = $('#menubar').offsetHeight;
    const keys = $('#touch-keys').offsetHeight;
    const banners = ['#fault', '#notice', '#ended'].reduce((sum, id) => sum + $(id).offsetHeight, 0);
    return fittingZoom(window.innerWidth, window.innerHeight - menu - keys - banners);
  }
  function layout() {
    const fits = roomZoom();
    const zoom = view.fullScreen || view.zoom === null ? fits : Math.min(view.zoom, fits);
    const ratio = window.devicePixelRatio || 1;
    view.shown = zoom;
    canvas.dataset.zoom = String(zoom);
    canvas.style.width = (kWidth * zoom) / ratio + 'px';
    canvas.style.height = (kHeight * zoom) / ratio + 'px';
    updateViewMenu();
  }
  window.addEventListener('resize', layout);
  document.addEventListener('fullscreenchange', () => {
    if (!document.fullscreenElement && view.fullScreen) {
      view.fullScreen = false;
      store.set('fullScreen', false);
    }
    layout();
  });

  function setZoom(zoom) {
    view.zoom = zoom;
    store.set('zoom', zoom);
    if (view.fullScreen) setFullScreen(false);
    layout();
  }
  function setFullScreen(on) {
    view.fullScreen = on;
    store.set('fullScreen', on);
    const root = document.documentElement;
    if (on && !document.fullscreenElement && root.requestFullscreen) root.requestFullscreen().catch(() => {});
    if (!on && document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(() => {});
    layout();
  }
  function setSpeed(speed) {
    view.speed = speed;
    store.set('speed', speed);
    updateViewMenu();
  }

  // ---- The race timer --------------------------------------------------------------------
  // Each frame runs as many whole steps as the time since the last one holds at the
  // chosen pace and carries the rest; while a dialog is open it does not run, and that
  // time is not made up.
  const timer = { running: false, last: 0, carry: 0 };
  function startTimer() { timer.running = true; timer.last = performance.now(); timer.carry = 0; }
  function stopTimer() { timer.running = false; }
  async function frame() {
    window.requestAnimationFrame(frame);
    const now = performance.now();
    if (!timer.running || ended) return;
    if (busy) { timer.last = now; return; }
    const interval = 100 / view.speed;
    timer.carry += now - timer.last;
    timer.last = now;
    let steps = Math.floor(timer.carry / interval);
    if (steps > kMaxStepsPerFrame) steps = kMaxStepsPerFrame;
    for (let k = 0; k < steps && timer.running && !busy; ++k) {
      timer.carry -= interval;
      await call('brn_tick', [], []);
      if (!timer.running) timer.carry = 0;
    }
  }

  // ---- Saves in the browser ------------------------------------------------------------------
  // The save folder is IndexedDB's (IDBFS): read from it before every load, written to it
  // once the module has changed a file there.
  let syncQueue = Promise.resolve();
  let folderSignature = '';
  function syncFolder(populate) {
    syncQueue = syncQueue.then(() => new Promise((resolve) => {
      if (!storageOk) { resolve(false); return; }
      Module.FS.syncfs(populate, (error) => {
        if (error && !populate) {
          showFault('storage', kStorageFault);
        }
        resolve(!error);
      });
    }));
    return syncQueue;
  }
  function signatureOf(folder) {
    try {
      return Module.FS.readdir(folder).filter((name) => name !== '.' && name !== '..').map((name) => {
        const stat = Module.FS.stat(folder + '/' + name);
        return name + ':' + stat.size + ':' + stat.mtime.getTime();
      }).join('|');
    } catch (e) { return ''; }
  }
  function saveFolderChanged() {
    if (!Module || !storageOk) return;
    const signature = signatureOf(kSaveFolder);
    if (signature === folderSignature) return;
    folderSignature = signature;
    syncFolder(false);
  }
  async function loadFromBrowser() {
    await syncFolder(true);
    folderSignature = signatureOf(kSaveFolder);
  }

  // Input that may load a save reads the folder first: the title's buttons, ロード and
  // ほかのセーブを開く.
  async function beforeLoad() {
    if (busy || ended || !Module) return false;
    busy = true;
    try { await loadFromBrowser(); } finally { busy = false; }
    return true;
  }
  function onTitle() { return Module && brenlatto.state().screen === kScreenTitle; }

  // ---- Input -----------------------------------------------------------------------------
  async function gameKey(key) {
    unlockSound();
    if (busy || ended) return;
    if (onTitle() && !(await beforeLoad())) return;
    call('brn_key', ['number'], [key]);
  }
  function openDialog() { return document.querySelector('dialog[open]'); }
  window.addEventListener('keydown', (event) => {
    if (event.code === 'F11') {
      event.preventDefault();
      setFullScreen(!view.fullScreen);
      return;
    }
    const dialog = openDialog();
    if (dialog) { dialogKey(dialog, event); return; }
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    if (event.code === 'Escape') { closeMenus(); return; }
    const key = kKeyCodes[event.code];
    if (key === undefined) return;
    event.preventDefault(); // arrows and Space never scroll
    closeMenus();
    gameKey(key);
  });

  function gamePixel(event) {
    const rect = canvas.getBoundingClientRect();
    const x = Math.floor(((event.clientX - rect.left) * kWidth) / rect.width + 1e-3);
    const y = Math.floor(((event.clientY - rect.top) * kHeight) / rect.height + 1e-3);
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return null;
    return [x, y];
  }
  canvas.addEventListener('pointermove', (event) => {
    if (event.pointerType !== 'mouse' || busy || ended) return;
    const at = gamePixel(event);
    if (at) call('brn_mouse_move', ['number', 'number'], at);
  });
  canvas.addEventListener('pointerdown', async (event) => {
    if (event.button !== 0) return;
    event.preventDefault();
    closeMenus();
    unlockSound();
    const at = gamePixel(event);
    if (!at || busy || ended) return;
    if (onTitle() && !(await beforeLoad())) return;
    call('brn_click', ['number', 'number'], at);
  });
  document.querySelectorAll('#touch-keys button').forEach((button) => {
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      gameKey(kKeys[button.dataset.key]);
    });
  });

  // ---- Sound -----------------------------------------------------------------------------
  // The browser lets a page sound only after the player's first press, which unlocks it;
  // a sound asked for before then is not played, and nothing waits for it.
  const sound = { bytes: null, context: null, buffer: null };
  function unlockSound() {
    if (sound.context || !sound.bytes) return;
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!AudioContext) return;
    try {
      sound.context = new AudioContext();
      sound.context.decodeAudioData(sound.bytes.slice(0)).then((buffer) => { sound.buffer = buffer; }, () => {});
    } catch (e) { sound.context = null; }
  }
  window.addEventListener('pointerdown', unlockSound, true);
  function playSound() {
    if (!sound.context || !sound.buffer) return;
    if (sound.context.state === 'suspended') sound.context.resume().catch(() => {});
    const source = sound.context.createBufferSource();
    source.buffer = sound.buffer;
    source.connect(sound.context.destination);
    source.start();
  }

  // ---- Downloads and uploads ------------------------------------------------------------------
  function download(bytes, name, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }
  async function exportSave() {
    const file = '/tmp/brnv4.sv';
    const made = await call('brn_export_save', ['string'], [file]);
    if (!made) return;
    const bytes = Module.FS.readFile(file);
    Module.FS.unlink(file);
    download(bytes, 'brnv4.sv', 'application/octet-stream');
  }
  const upload = $('#save-upload');
  upload.addEventListener('change', async () => {
    const chosen = upload.files && upload.files[0];
    upload.value = '';
    if (!chosen) return;
    const bytes = new Uint8Array(await chosen.arrayBuffer());
    if (!(await beforeLoad())) return;
    const file = '/tmp/upload.sv';
    Module.FS.writeFile(file, bytes);
    await call('brn_import_save', ['string'], [file]);
    try { Module.FS.unlink(file); } catch (e) { /* gone already */ }
  });

  // ---- The menu bar ------------------------------------------------------------------------
  const menuItems = []; // [element, command number] of the game's own items
  const viewItems = {};
  function closeMenus() { document.querySelectorAll('.menu.open').forEach((menu) => menu.classList.remove('open')); }
  document.addEventListener('pointerdown', (event) => { if (!event.target.closest('#menubar')) closeMenus(); });

  function addItem(popup, text, command, action) {
    const item = document.createElement('button');
    item.type = 'button';
    item.className = 'menu-item';
    item.textContent = text;
    item.dataset.command = String(command);
    item.addEventListener('click', () => { closeMenus(); action(); });
    popup.appendChild(item);
    return item;
  }
  function addSeparator(popup) {
    const line = document.createElement('div');
    line.className = 'menu-separator';
    popup.appendChild(line);
  }
  function addPopup(title) {
    const menu = document.createElement('div');
    menu.className = 'menu';
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'menu-title';
    button.textContent = title;
    const popup = document.createElement('div');
    popup.className = 'menu-popup';
    button.addEventListener('click', () => {
      const open = menu.classList.contains('open');
      closeMenus();
      if (!open) { updateMenu(); menu.classList.add('open'); }
    });
    button.addEventListener('pointerenter', () => {
      if (document.querySelector('.menu.open') && !menu.classList.contains('open')) { closeMenus(); updateMenu(); menu.classList.add('open'); }
    });
    menu.append(button, popup);
    $('#menubar').appendChild(menu);
    return popup;
  }
  async function gameCommand(command) {
    if (busy || ended) return;
    if ((command === kCommandLoad || command === kCommandOpenOtherSave) && !(await beforeLoad())) return;
    call('brn_menu', ['number'], [command]);
  }
  function buildMenus() {
    const dialogs = texts.dialogs;
    $('#menubar').textContent = '';
    menuItems.length = 0;
    texts.menus.forEach((menu, index) => {
      const popup = addPopup(menu.title);
      for (const item of menu.items) {
        if (item.command === 0) { addSeparator(popup); continue; }
        const command = item.command;
        menuItems.push([addItem(popup, item.text, command, () => gameCommand(command)), command]);
      }
      if (index === 0) {
        // The browser's own: the save as a file, both ways.
        addSeparator(popup);
        menuItems.push([addItem(popup, dialogs.exportSave, 'export-save', exportSave), 40009]);
        menuItems.push([addItem(popup, dialogs.importSave, 'import-save', () => { if (!busy && !ended) upload.click(); }), kCommandLoad]);
        buildViewMenu(addPopup(dialogs.viewMenuTitle));
      }
    });
  }
  // 表示, after ファイル: the zooms, full screen and the race speed.
  function buildViewMenu(popup) {
    const dialogs = texts.dialogs;
    dialogs.zooms.forEach((text, k) => { viewItems['zoom-' + (k + 1)] = addItem(popup, text, 'zoom-' + (k + 1), () => setZoom(k + 1)); });
    addSeparator(popup);
    viewItems.fullscreen = addItem(popup, dialogs.fullScreen, 'fullscreen', () => setFullScreen(!view.fullScreen));
    addSeparator(popup);
    const heading = document.createElement('div');
    heading.className = 'menu-heading';
    heading.textContent = dialogs.raceSpeedMenuTitle;
    popup.appendChild(heading);
    for (const item of dialogs.speeds) viewItems['speed-' + item.speed] = addItem(popup, item.text, 'speed-' + item.speed, () => setSpeed(item.speed));
    addSeparator(popup);
    const languages = document.createElement('div');
    languages.className = 'menu-heading';
    languages.textContent = dialogs.languageMenuTitle;
    popup.appendChild(languages);
    for (const { code, name } of kOffered) {
      // A choice of one of several, marked as a menu's radio item.
      viewItems['lang-' + code] = addItem(popup, name, 'lang-' + code, () => { store.set('language', code); setLanguage(code); });
      viewItems['lang-' + code].setAttribute('role', 'menuitemradio');
    }
  }

  // 表示 > 言語: the menus are renamed and the page's texts rewritten at once, the picture
  // drawn again whole in the new language as soon as the module can take it (not while it
  // waits in a dialog); the dialogs take it as they next open.
  function setLanguage(code) {
    language = code;
    texts = textsOf[code];
    buildMenus();
    updateMenu();
    layout();
    sayPageTexts();
    fillNoticeLink();
    languagePending = true;
    giveLanguage();
  }
  function giveLanguage() {
    if (busy || ended || !Module || !started) return;
    languagePending = false;
    call('brn_set_language', ['number'], [kLanguages.indexOf(language)]);
  }
  // The game's items as the desktop enables them on the present screen; while the module
  // waits in a dialog none can be given.
  function updateMenu() {
    if (!Module) return;
    for (const [element, command] of menuItems) {
      const enabled = !busy && !ended && Module._brn_command_enabled(command) === 1;
      element.disabled = !enabled;
    }
  }
  function updateViewMenu() {
    if (!viewItems.fullscreen) return;
    const fits = view.fullScreen ? 4 : roomZoom();
    for (let zoom = 1; zoom <= 4; ++zoom) {
      const item = viewItems['zoom-' + zoom];
      item.disabled = zoom > fits;
      item.classList.toggle('checked', !view.fullScreen && zoom === view.shown);
    }
    viewItems.fullscreen.classList.toggle('checked', view.fullScreen);
    for (const speed of [1, 2, 4]) viewItems['speed-' + speed].classList.toggle('checked', speed === view.speed);
    for (const { code } of kOffered) viewItems['lang-' + code].setAttribute('aria-checked', String(code === language));
  }

  // ---- Dialogs ------------------------------------------------------------------------------
  // Each is shown with show(), so the page goes on; the promise it returns resolves with the
  // player's answer, and the suspended module resumes with it.
  function fillTexts(root) {
    (root || document).querySelectorAll('[data-text]').forEach((element) => {
      const text = texts.dialogs[element.dataset.text];
      if (text !== undefined) element.textContent = text;
    });
  }
  let answerDialog = null; // the open dialog's answer function
  function openGameDialog(dialog, onAnswer) {
    closeMenus();
    saveFolderChanged();
    answerDialog = onAnswer;
    fillTexts(dialog); // in the language of the moment
    updateMenu(); // no game item while the module waits
    dialog.show();
    const focus = dialog.querySelector('.default:not([disabled])') || dialog.querySelector('button');
    if (focus) focus.focus();
  }
  function closeGameDialog(dialog) {
    answerDialog = null;
    dialog.close();
  }
  document.addEventListener('click', (event) => {
    const button = event.target.closest('dialog[open] button[data-answer]');
    if (button && answerDialog && !button.disabled) answerDialog(button.dataset.answer);
  });
  // Enter gives the default button, Escape the dialog's cancel; the game never sees them.
  function dialogKey(dialog, event) {
    if (event.code === 'Escape') {
      event.preventDefault();
      const escape = dialog.querySelector('button[data-answer="cancel"]') || dialog.querySelector('.buttons button:last-child');
      if (escape && answerDialog) answerDialog(escape.dataset.answer);
    } else if (event.code === 'Enter' || event.code === 'NumpadEnter') {
      if (event.target.tagName === 'BUTTON') return; // the button's own click
      event.preventDefault();
      const chosen = dialog.querySelector('.default:not([disabled])');
      if (chosen) chosen.click();
    }
  }

  function message(text, caption, buttons, icon) {
    const box = $('#message-box');
    $('.message-text', box).textContent = text;
    $('.message-caption', box).textContent = caption;
    $('.message-icon', box).textContent = kMessageIcons[icon] || '';
    const row = $('.buttons', box);
    row.textContent = '';
    const answers = kMessageButtons[buttons] || kMessageButtons[0];
    answers.forEach((answer, k) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.answer = answer;
      button.textContent = texts.dialogs[answer];
      if (k === 0) button.className = 'default';
      row.appendChild(button);
    });
    const numbers = { ok: 0, cancel: 1, yes: 2, no: 3 };
    return new Promise((resolve) => {
      openGameDialog(box, (answer) => { closeGameDialog(box); resolve(numbers[answer]); });
    });
  }
  // The settings dialog stays open after OK while the module asks its question, and closes
  // when the module says so.
  let settingsAnswer = null;
  function openSettings(shown) {
    const dialog = $('#settings-dialog');
    const levels = $('#level');
    levels.textContent = '';
    shown.levels.forEach((text) => levels.appendChild(new Option(text)));
    levels.selectedIndex = shown.levelEntry;
    const rules = $('#riding-rule');
    rules.textContent = '';
    shown.ridingRules.forEach((text) => rules.appendChild(new Option(text)));
    rules.selectedIndex = shown.ridingRule;
    $('#pass-mode').checked = shown.passModeOn;
    const name = $('#player-name');
    name.value = shown.playerName;
    name.dataset.bytes = String(shown.nameBytes);
    openGameDialog(dialog, (answer) => {
      if (!settingsAnswer) return;
      const resolve = settingsAnswer;
      settingsAnswer = null;
      if (answer !== 'ok') { resolve(null); return; }
      resolve([levels.selectedIndex, $('#pass-mode').checked ? 1 : 0, rules.selectedIndex, name.value].join('|'));
    });
    name.focus();
  }
  // The field keeps what the game keeps: code page 932 holds ASCII and the half-width
  // katakana in a byte, everything else in two.
  $('#player-name').addEventListener('input', (event) => {
    const field = event.target;
    const limit = Number(field.dataset.bytes || 5);
    let bytes = 0;
    let kept = '';
    for (const character of field.value) {
      const code = character.codePointAt(0);
      const size = code < 0x80 || (code >= 0xff61 && code <= 0xff9f) ? 1 : 2;
      if (bytes + size > limit) break;
      bytes += size;
      kept += character;
    }
    if (kept !== field.value) field.value = kept;
  });
  function waitSettings() { return new Promise((resolve) => { settingsAnswer = resolve; }); }
  function closeSettings() { closeGameDialog($('#settings-dialog')); }

  function horseBrowser(shown) {
    const dialog = $('#horse-browser');
    const bands = $('#bands');
    const list = $('#horse-list');
    bands.textContent = '';
    const showBand = (band, selectFirst) => {
      list.textContent = '';
      shown.bands[band].horses.forEach((name) => list.appendChild(new Option(name)));
      list.selectedIndex = selectFirst && list.options.length > 0 ? 0 : -1;
    };
    shown.bands.forEach((band, k) => {
      const label = document.createElement('label');
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = 'band';
      radio.value = String(k);
      radio.checked = k === 0;
      radio.addEventListener('click', () => showBand(k, true));
      const text = document.createElement('span');
      text.textContent = texts.dialogs.bands[k];
      label.append(radio, text);
      bands.appendChild(label);
    });
    showBand(0, false);
    return new Promise((resolve) => {
      openGameDialog(dialog, (answer) => {
        closeGameDialog(dialog);
        if (answer !== 'ok') { resolve(null); return; }
        const checked = bands.querySelector('input:checked');
        resolve((checked ? checked.value : '0') + '|' + list.selectedIndex);
      });
    });
  }

  function mountDialog(shown) {
    const dialog = $('#mount-dialog');
    const list = $('#mount-list');
    const ride = $('#ride');
    dialog.querySelector('.caption span').textContent = shown.caption;
    list.textContent = '';
    shown.horses.forEach((horse) => list.appendChild(new Option(horse.name)));
    list.selectedIndex = 0;
    $('#mount-details').value = '';
    dialog.querySelectorAll('.result').forEach((field) => { field.value = ''; });
    // 騎乗 rides the selected candidate; a list without a selection keeps the first.
    const chosen = () => (list.selectedIndex === 1 ? 1 : 0);
    const follow = () => { ride.dataset.answer = String(chosen()); };
    list.onchange = follow;
    follow();
    $('#show-results').onclick = () => {
      const horse = shown.horses[list.selectedIndex === 0 ? 0 : 1];
      $('#mount-details').value = horse.details;
      dialog.querySelectorAll('.result').forEach((field, k) => { field.value = horse.results[k]; });
    };
    return new Promise((resolve) => {
      openGameDialog(dialog, (answer) => {
        closeGameDialog(dialog);
        resolve(answer === '1' ? 1 : 0);
      });
    });
  }

  function askSaveName() {
    const dialog = $('#save-name');
    const field = $('#save-name-input');
    field.value = '';
    return new Promise((resolve) => {
      openGameDialog(dialog, (answer) => {
        closeGameDialog(dialog);
        resolve(answer === 'ok' && field.value !== '' ? field.value : null);
      });
      field.focus();
    });
  }

  function chooseSave(shown) {
    const dialog = $('#save-list');
    const head = $('thead tr', dialog);
    const body = $('tbody', dialog);
    const open = $('button[data-answer="ok"]', dialog);
    head.textContent = '';
    body.textContent = '';
    shown.headings.forEach((text) => { const cell = document.createElement('th'); cell.textContent = text; head.appendChild(cell); });
    let chosen = -1;
    shown.lines.forEach((line, k) => {
      const row = document.createElement('tr');
      row.dataset.line = String(k);
      if (!line.openable) row.className = 'closed';
      line.columns.forEach((text) => { const cell = document.createElement('td'); cell.textContent = text; row.appendChild(cell); });
      row.addEventListener('click', () => {
        if (!line.openable) return;
        body.querySelectorAll('tr.chosen').forEach((other) => other.classList.remove('chosen'));
        row.classList.add('chosen');
        chosen = k;
        open.disabled = false;
      });
      row.addEventListener('dblclick', () => { if (line.openable) open.click(); });
      body.appendChild(row);
    });
    open.disabled = true;
    return new Promise((resolve) => {
      openGameDialog(dialog, (answer) => {
        closeGameDialog(dialog);
        resolve(answer === 'ok' ? chosen : -1);
      });
    });
  }

  // The replay's GIF, made with omggif from the frames the module draws: one colour table
  // for the whole file, every frame the rectangle that changed, a tenth of a second each.
  const replay = {
    begin(width, height) {
      this.width = width;
      this.height = height;
      this.index = new Map();
      this.table = [];
      this.writer = null;
      this.cancelled = false;
    },
    colours(pointer, stride, left, top, width, height) {
      const pixels = Module.HEAPU32;
      const base = pointer >> 2;
      for (let y = top; y < top + height; ++y) {
        for (let x = left; x < left + width; ++x) {
          const rgb = pixels[base + y * stride + x];
          if (!this.index.has(rgb)) { this.index.set(rgb, this.table.length); this.table.push(rgb); }
        }
      }
    },
    size(bytes) {
      let count = 2;
      while (count < this.table.length) count *= 2;
      const palette = this.table.slice();
      while (palette.length < count) palette.push(0);
      this.buffer = new Uint8Array(bytes);
      this.writer = this.table.length <= 256 ? new GifWriter(this.buffer, this.width, this.height, { palette }) : null;
    },
    frame(pointer, stride, left, top, width, height, zoom) {
      if (!this.writer) return 0;
      const pixels = Module.HEAPU32;
      const base = pointer >> 2;
      const indexed = new Uint8Array(width * zoom * height * zoom);
      let at = 0;
      for (let y = top; y < top + height; ++y) {
        const line = at;
        for (let x = left; x < left + width; ++x) {
          const index = this.index.get(pixels[base + y * stride + x]);
          for (let k = 0; k < zoom; ++k) indexed[at++] = index;
        }
        for (let k = 1; k < zoom; ++k) { indexed.copyWithin(at, line, line + width * zoom); at += width * zoom; }
      }
      try {
        this.writer.addFrame(left * zoom, top * zoom, width * zoom, height * zoom, indexed, { delay: 10, disposal: 1 });
      } catch (e) { return 0; }
      return 1;
    },
    async progress(done, total) {
      const dialog = $('#replay-progress');
      if (!dialog.open) {
        openGameDialog(dialog, () => { this.cancelled = true; });
      }
      $('progress', dialog).max = total;
      $('progress', dialog).value = done;
      await new Promise((resolve) => setTimeout(resolve, 0));
      return this.cancelled ? 0 : 1;
    },
    end(name, written) {
      const dialog = $('#replay-progress');
      if (dialog.open) closeGameDialog(dialog);
      if (!written || !this.writer) { this.buffer = null; return 0; }
      const length = this.writer.end();
      download(this.buffer.slice(0, length), name, 'image/gif');
      this.buffer = null;
      this.writer = null;
      return 1;
    },
  };

  function closeWindow() {
    ended = true;
    stopTimer();
    closeMenus();
    updateMenu();
    $('#ended').hidden = false;
    layout();
  }
  $('#restart').addEventListener('click', () => location.reload());

  // What the module calls (EM_JS in web_platform.cpp).
  const page = {
    showPicture,
    startTimer,
    stopTimer,
    playSound,
    openHelp: () => {
      const folder = rowOf(language).help;
      window.open((folder ? 'help/' + folder + '/' : 'help/') + 'index.html', '_blank', 'noopener');
    },
    closeWindow,
    rememberRidingRule: (rule) => store.set('ridingRule', rule === 1 ? 'new' : 'original'),
    message,
    openSettings,
    waitSettings,
    closeSettings,
    horseBrowser,
    mountDialog,
    askSaveName,
    chooseSave,
    replay,
    allocString(text) {
      if (text === null || text === undefined) return 0;
      const size = Module.lengthBytesUTF8(text) + 1;
      const pointer = Module._malloc(size);
      Module.stringToUTF8(text, pointer, size);
      return pointer;
    },
  };

  // ---- Starting ----------------------------------------------------------------------------
  async function fetchBytes(name) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ': ' + response.status);
    return new Uint8Array(await response.arrayBuffer());
  }
  // BITMAPn of the set of `code`: the Japanese set in bitmaps/, the English in bitmaps/en/.
  async function decodeBitmap(code, n) {
    const folder = rowOf(code).bitmaps;
    const name = (folder ? folder + '/' : '') + 'BITMAP' + n + '.png';
    const response = await fetch('bitmaps/' + name);
    if (!response.ok) throw new Error(name);
    const bitmap = await createImageBitmap(await response.blob(), { premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
    const scratch = document.createElement('canvas');
    scratch.width = bitmap.width;
    scratch.height = bitmap.height;
    const drawing = scratch.getContext('2d');
    drawing.drawImage(bitmap, 0, 0);
    return drawing.getImageData(0, 0, bitmap.width, bitmap.height);
  }
  function handBitmap(set, n, pixels) {
    const pointer = Module._malloc(pixels.data.length);
    Module.HEAPU8.set(pixels.data, pointer);
    Module._brn_set_bitmap(set, n, pixels.width, pixels.height, pointer);
    Module._free(pointer);
  }

  // The save folder: IndexedDB's where the browser has it; else one that refuses every
  // write, so that the game runs, a save is refused with the game's own message, and the
  // download still gives the game as a file.
  async function mountSaveFolder() {
    const FS = Module.FS;
    FS.mkdir(kSaveFolder);
    try {
      if (!window.indexedDB) throw new Error('no IndexedDB');
      FS.mount(Module.IDBFS, {}, kSaveFolder);
      const ok = await new Promise((resolve) => FS.syncfs(true, (error) => resolve(!error)));
      if (!ok) throw new Error('IndexedDB refused');
      folderSignature = signatureOf(kSaveFolder);
    } catch (e) {
      storageOk = false;
      try { FS.unmount(kSaveFolder); } catch (ignored) { /* not mounted */ }
      FS.chmod(kSaveFolder, 0o555);
      showFault('storage', kStorageFault);
    }
  }

  // The notice's link names the menu item it gives: ファイル > セーブを書き出す.
  function fillNoticeLink() {
    if (texts) $('#notice-download').textContent = texts.menus[0].title + ' > ' + texts.dialogs.exportSave;
  }
  function showNotice() {
    fillNoticeLink();
    if (store.get('storageNoticeSeen') === 'true') return;
    const notice = $('#notice');
    notice.hidden = false;
    $('#notice-close').addEventListener('click', () => { notice.hidden = true; store.set('storageNoticeSeen', true); layout(); });
    $('#notice-download').addEventListener('click', (event) => { event.preventDefault(); exportSave(); });
  }

  const kStorageFault = 'このブラウザにはセーブを保存できません（プライベートウィンドウ、保存領域が満杯、または無効）。\nゲームは遊べますが、保存はできません。ファイル > セーブを書き出す でファイルにしてください。';
  const kFileFault = 'ゲームファイル %1 をサーバーから読み込めませんでした。\nゲームを始められません。セーブはそのまま残っています。';
  const kPictureFault = 'ゲームの画像 %1 をサーバーから読み込めませんでした。\nゲームを始められません。セーブはそのまま残っています。';
  let started = false; // brn_start has been called

  async function start() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function' || !WebAssembly.validate(kSimdModule)) {
      showFault('no-wasm', 'このブラウザは WebAssembly に対応していないため、ゲームを動かせません。\n新しいブラウザで開いてください。');
      return;
    }
    let files;
    let bitmaps;
    try {
      files = await Promise.all(kDataFiles.map((name) => fetchBytes(name).catch(() => { throw new Error(name); })));
    } catch (error) {
      showFault('data', kFileFault, error.message);
      return;
    }
    try {
      // One decoding for each set; a language whose set the site does not have yet shows its
      // fallback's (the module stands it in).
      const sets = {};
      bitmaps = await Promise.all(kLanguageRows.map((row) => {
        if (!(row.bitmaps in sets)) {
          sets[row.bitmaps] = Promise.all(Array.from({ length: kBitmaps }, (unused, n) => decodeBitmap(row.code, n)))
            .catch((error) => { if (row.fallback !== row.code) return null; throw error; });
        }
        return sets[row.bitmaps];
      }));
    } catch (error) {
      showFault('data', kPictureFault, error.message);
      return;
    }
    fetchBytes(kSoundFile).then((bytes) => { sound.bytes = bytes.buffer; }, () => {});
    const names = await fetchBytes(kNameFile).catch(() => null);

    Module = await createBrenlatto({ page });
    page.module = Module;
    Module.page = page;
    textsOf = Object.fromEntries(kLanguages.map((code, k) => [code, JSON.parse(Module.UTF8ToString(Module._brn_texts(k)))]));
    texts = textsOf[language];
    fillTexts();
    buildMenus();
    layout();
    const FS = Module.FS;
    FS.mkdir(kDataFolder);
    kDataFiles.forEach((name, k) => FS.writeFile(kDataFolder + '/' + name, files[k]));
    if (names) FS.writeFile(kDataFolder + '/' + kNameFile, names);
    bitmaps.forEach((set, k) => { if (set) set.forEach((pixels, n) => handBitmap(k, n, pixels)); });
    await mountSaveFolder();
    showNotice();
    layout();
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    }

    const seed = params.get('seed');
    const useSeed = seed !== null && /^-?\d+$/.test(seed);
    const rule = store.get('ridingRule') === 'new' ? 1 : 0;
    window.requestAnimationFrame(frame);
    started = true;
    languagePending = false; // the game starts in the page's language
    const running = await call('brn_start', ['string', 'string', 'number', 'number', 'number', 'number'],
      [kDataFolder, kSaveFolder, useSeed ? 1 : 0, useSeed ? Number(seed) : 0, rule, kLanguages.indexOf(language)]);
    if (!running) closeWindow();
    // The tests' ridden game: a key script (?keys=) the module plays at the race timer's ticks.
    if (params.get('keys') !== null) Module.ccall('brn_play_key_script', 'number', ['string'], [params.get('keys')]);
  }

  start().catch((error) => {
    showFault('data', 'ゲームを始められませんでした: %1', String(error && error.message ? error.message : error));
  });
})();
