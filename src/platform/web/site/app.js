// Brenlatto in a web page: starts the module, shows its picture, passes the player's
// keys, clicks and menu choices to it, drives the race timer, and answers the module's
// questions with HTML dialogs while it waits suspended (Asyncify). The game itself, its
// texts and its picture are the module's.
(function () {
  'use strict';

  const kMaxStepsPerFrame = 40; // a background tab catches up over several frames
  const kDataFolder = '/data';
  const kSaveFolder = '/save';
  // The smallest module that uses WebAssembly's SIMD, which the game's module is built with.
  const kSimdModule = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0,
    65, 0, 253, 15, 253, 98, 11]);
  // Every number of the game (commands, screens, keys, the picture's size, the files and
  // limits) is the module's (brn_numbers), read once it runs; the page writes none.
  let numbers = null;
  const kMessageIcons = { none: '', exclamation: '\u26a0', question: '?', information: '\u2139' };
  // The English texts of the page's own (english.js, made from po/en.po as the module's table is).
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
    // Only a bench build of the module has the timing (scripts/web --bench).
    // The numbers the module gave the page, and the calls the page made into it (the
    // page's tests check them against each other).
    numbers: () => numbers,
    calls: [],
    benchStepRace: () => {
      if (!Module || busy || !Module._brn_bench_step_race) return null;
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
  // The texts as the browser keeps them; what they mean, their defaults and bounds are the
  // module's (its settings' schema reads and writes them through readSetting/writeSetting).
  const store = {
    get(key) { try { return window.localStorage.getItem('brenlatto.' + key); } catch (e) { return null; } },
    set(key, value) { try { window.localStorage.setItem('brenlatto.' + key, String(value)); } catch (e) { /* none kept */ } },
  };
  // 表示 as the page shows it: the module gives the remembered choice at the start.
  // `fit`: 画面に合わせる as the player chose it (null: not chosen, the picture scaled only
  // where a whole zoom fills the room poorly; on by default on a touch screen); `fitting`:
  // whether the picture is scaled now.
  const view = { zoom: null, fullScreen: false, speed: 1, interval: 100, shown: 1, fit: null, fitting: false };
  const touchScreen = window.matchMedia('(pointer: coarse)').matches;

  // ---- The language ---------------------------------------------------------------------
  // The module decides the language a visit starts in (?lang=, else the one chosen in
  // 表示 > 言語, else the browser's). Until it runs (and where it cannot run) the page's own
  // texts are in the browser's language.
  const systemLanguage = (navigator.languages && navigator.languages[0]) || navigator.language || '';
  let language = /^ja(-|$)/i.test(systemLanguage) ? 'ja' : 'en';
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
  // is dropped, as a desktop modal dialog drops it. Afterwards the picture and the menu are
  // brought up to date.
  function call(name, argTypes, args) {
    if (busy || ended || !Module) return Promise.resolve(undefined);
    busy = true;
    if (brenlatto.calls.length < 10000) brenlatto.calls.push([name, ...args]);
    let result;
    try {
      result = Module.ccall(name, 'number', argTypes, args);
    } catch (error) {
      busy = false;
      throw error;
    }
    if (result && typeof result.then === 'function') {
      return result.then((value) => { finishCall(); return value; });
    }
    finishCall();
    return Promise.resolve(result);
  }

  function finishCall() {
    busy = false;
    present();
    updateMenu();
    showContinue();
    remindAtYearEnd();
    labelTouchKeys();
    if (languagePending) giveLanguage();
  }

  // ---- The picture ---------------------------------------------------------------------
  let image = null;
  function showPicture(pointer) {
    const { width, height } = numbers.picture;
    if (!image) image = context.createImageData(width, height);
    image.data.set(Module.HEAPU8.subarray(pointer, pointer + width * height * 4));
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
    const picture = numbers ? numbers.picture : { width: canvas.width, height: canvas.height };
    const zoom = Math.floor(Math.min((width * ratio) / picture.width, (height * ratio) / picture.height));
    return Math.max(1, Math.min(numbers ? numbers.maxZoom : 1, zoom));
  }
  // The room the picture has in CSS pixels: the window less the safe-area insets (the
  // body's padding), the menu bar, the touch keys where they stand beside or under it, and
  // the banners that stay in the page.
  function room() {
    const body = window.getComputedStyle(document.body);
    const inset = (side) => parseFloat(body['padding' + side]) || 0;
    const keys = $('#touch-keys');
    const beside = window.getComputedStyle(keys).position === 'fixed';
    const banners = $('#fault').offsetHeight;
    return {
      width: window.innerWidth - inset('Left') - inset('Right') - (beside ? keys.offsetWidth : 0),
      height: window.innerHeight - inset('Top') - inset('Bottom') - $('#menubar').offsetHeight - banners -
        (beside ? 0 : keys.offsetHeight),
    };
  }
  function roomZoom() {
    const { width, height } = room();
    return fittingZoom(width, height);
  }
  // The picture at a whole zoom where that fills the room well; scaled to the room, every
  // game pixel a block of the nearest device pixels, where 画面に合わせる is on or where
  // the whole zoom would leave more than a quarter of the room unused (the zoom chosen in
  // 表示 stands as chosen).
  const kPoorFill = 0.75;
  function layout() {
    const space = room();
    const fits = fittingZoom(space.width, space.height);
    const automatic = view.fullScreen || view.zoom === null;
    const zoom = automatic ? fits : Math.min(view.zoom, fits);
    const ratio = window.devicePixelRatio || 1;
    const scale = Math.max(0, Math.min(space.width / canvas.width, space.height / canvas.height));
    const whole = (canvas.width * zoom) / ratio;
    const fit = scale > 0 && (view.fit === null ? automatic && whole < kPoorFill * canvas.width * scale : view.fit);
    view.shown = zoom;
    view.fitting = fit;
    canvas.dataset.zoom = String(zoom);
    canvas.dataset.fit = String(fit);
    const shownScale = fit ? Math.floor(scale * ratio * 1000) / (ratio * 1000) : zoom / ratio;
    canvas.style.width = canvas.width * shownScale + 'px';
    canvas.style.height = canvas.height * shownScale + 'px';
    updateMenu();
  }
  window.addEventListener('resize', layout);
  document.addEventListener('fullscreenchange', () => {
    if (!document.fullscreenElement && view.fullScreen) {
      view.fullScreen = false;
      if (Module) Module._brn_remember(0, 0);
    }
    layout();
  });

  // 表示's commands: the module says what each chooses and remembers it; the page shows it.
  function viewCommand(command) {
    const fits = roomZoom();
    const chosen = JSON.parse(Module.UTF8ToString(Module._brn_view_command(command, view.shown, view.fullScreen ? 1 : 0,
      view.speed, fits, document.documentElement.requestFullscreen ? 1 : 0, view.fitting ? 1 : 0)));
    if (chosen.view) showView(chosen.view, Object.keys(numbers.commands).some((name) => /^Zoom\d$/.test(name) &&
      numbers.commands[name] === command));
    if (chosen.language) setLanguage(chosen.language);
    return chosen.view !== null || chosen.language !== null;
  }
  // The view chosen; a zoom command's zoom stays the player's until another.
  function showView(chosen, zoomChosen) {
    if (zoomChosen) view.zoom = chosen.zoom;
    if (chosen.fitToScreen !== view.fitting) view.fit = chosen.fitToScreen;
    view.speed = chosen.speed;
    view.interval = Module._brn_race_interval(chosen.speed);
    if (chosen.fullScreen !== view.fullScreen) {
      view.fullScreen = chosen.fullScreen;
      const root = document.documentElement;
      if (view.fullScreen && !document.fullscreenElement && root.requestFullscreen) root.requestFullscreen().catch(() => {});
      if (!view.fullScreen && document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(() => {});
    }
    layout();
  }

  // ---- The race timer --------------------------------------------------------------------
  // Each frame runs as many whole steps as the time since the last one holds at the
  // chosen pace and carries the rest; while a dialog is open it does not run, and that
  // time is not made up.
  // A race pauses while the tab is hidden and when the player pauses it (the pause button,
  // P, Start on a gamepad); it goes on from where it stood, the paused time never made up.
  const timer = { running: false, last: 0, carry: 0, paused: false, hidden: false };
  function startTimer() { timer.running = true; timer.last = performance.now(); timer.carry = 0; showPause(); }
  function stopTimer() { timer.running = false; timer.paused = false; showPause(); }
  function racePaused() { return timer.paused || timer.hidden; }
  function showPause() {
    const racing = timer.running && !ended;
    document.body.classList.toggle('racing', racing);
    document.body.classList.toggle('paused', racing && timer.paused);
    const button = $('#pause-button');
    button.hidden = !racing;
    button.textContent = timer.paused ? say('再開') : say('一時停止');
    button.setAttribute('aria-pressed', String(timer.paused));
    $('#paused').hidden = !(racing && timer.paused);
    keepAwake(racing && !racePaused());
  }
  function setPaused(paused) {
    if (!timer.running || ended || timer.paused === paused) return;
    timer.paused = paused;
    if (!paused) timer.last = performance.now();
    showPause();
  }
  function togglePause() { setPaused(!timer.paused); }
  document.addEventListener('visibilitychange', () => {
    timer.hidden = document.visibilityState === 'hidden';
    if (!timer.hidden) timer.last = performance.now();
    showPause();
  });
  // While a race runs the screen stays on (Screen Wake Lock, where the browser has it).
  let wakeLock = null;
  function keepAwake(wanted) {
    if (!navigator.wakeLock) return;
    if (wanted && !wakeLock && document.visibilityState === 'visible') {
      wakeLock = navigator.wakeLock.request('screen').then((lock) => {
        lock.addEventListener('release', () => { wakeLock = null; });
        return lock;
      }, () => { wakeLock = null; return null; });
    } else if (!wanted && wakeLock) {
      const held = wakeLock;
      wakeLock = null;
      held.then((lock) => lock && lock.release()).catch(() => {});
    }
  }
  async function frame() {
    window.requestAnimationFrame(frame);
    pollGamepads();
    const now = performance.now();
    if (!timer.running || ended) return;
    if (busy || racePaused()) { timer.last = now; return; }
    const interval = view.interval;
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
  // The save folder is IndexedDB's (IDBFS): read from it before every load; written to it
  // after every write, rename and removal the game's file layer makes there, which tells
  // the page (folderChanged). The copies run one after the other; a change while one waits
  // to start is taken by it.
  let syncQueue = Promise.resolve();
  let syncWaiting = false;
  function syncFolder(populate) {
    syncQueue = syncQueue.then(() => new Promise((resolve) => {
      if (!populate) syncWaiting = false;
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
  // The first save asks the browser to keep the site's storage for good (the save list
  // says whether it agreed).
  let persistenceAsked = false;
  function askPersistence() {
    if (persistenceAsked || !navigator.storage || !navigator.storage.persist) return;
    persistenceAsked = true;
    navigator.storage.persist().catch(() => false);
  }
  function folderChanged(folder) {
    if (folder === kSaveFolder && storageOk) askPersistence();
    if (folder !== kSaveFolder || !storageOk || syncWaiting) return;
    syncWaiting = true;
    syncFolder(false);
  }
  function loadFromBrowser() { return syncFolder(true); }

  // Input that may load a save reads the folder first: the title's buttons, ロード and
  // ほかのセーブを開く.
  async function beforeLoad() {
    if (busy || ended || !Module) return false;
    busy = true;
    try { await loadFromBrowser(); } finally { busy = false; }
    return true;
  }
  function onTitle() { return Module && brenlatto.state().screen === numbers.screens.Title; }

  // ---- A game that survives the tab ------------------------------------------------------
  // The module keeps the game between race days in the resume save (its rules: when it is
  // written, what counts as a change); the page tells it when the tab is hidden or goes,
  // and offers つづきから on the title when there is one.
  function keepForLater() {
    if (Module && started && !busy && !ended) Module._brn_keep_for_later();
  }
  document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') keepForLater(); });
  window.addEventListener('pagehide', keepForLater);
  window.addEventListener('beforeunload', (event) => {
    if (!Module || !started || ended) return;
    keepForLater();
    if (busy || Module._brn_unkept_changes()) {
      event.preventDefault();
      event.returnValue = '';
    }
  });
  let continueClosed = false;
  function showContinue() {
    const offered = Boolean(Module && started && !busy && !ended && !continueClosed && onTitle() && Module._brn_can_continue());
    $('#continue').hidden = !offered;
  }
  $('#continue-button').addEventListener('click', async () => {
    $('#continue').hidden = true;
    if (!(await beforeLoad())) return;
    call('brn_continue', [], []);
  });
  $('#continue-close').addEventListener('click', () => { continueClosed = true; $('#continue').hidden = true; });
  // At each year's end, once: the export keeps a copy outside the browser.
  let yearEndsTold = 0;
  function remindAtYearEnd() {
    if (!Module || !started) return;
    const ends = brenlatto.state().yearEnds || 0;
    if (ends <= yearEndsTold) return;
    yearEndsTold = ends;
    $('#reminder').hidden = false;
  }
  $('#reminder-close').addEventListener('click', () => { $('#reminder').hidden = true; });

  // ---- Input -----------------------------------------------------------------------------
  async function gameKey(key) {
    unlockSound();
    if (busy || ended) return;
    if (onTitle() && !(await beforeLoad())) return;
    call('brn_key', ['number'], [key]);
  }
  const kPauseAction = 5; // the module's actions: the five game keys, then the pause
  function openDialog() { const top = topDialog(); return top ? top.dialog : document.querySelector('dialog[open]'); }
  window.addEventListener('keydown', (event) => {
    if (event.code === 'F11') {
      event.preventDefault();
      if (Module && numbers) viewCommand(numbers.commands.FullScreen);
      return;
    }
    const dialog = openDialog();
    if (dialog) { dialogKey(dialog, event); return; }
    if (menuKey(event)) return;
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    // The key by its place, as the player's bindings make it (the module's); the pause
    // is the page's own, which also stands still while the tab is hidden.
    if (!numbers || !Module) return;
    const action = Module.ccall('brn_input_action', 'number', ['string'], [event.code]);
    if (action < 0) return;
    event.preventDefault(); // arrows and Space never scroll
    if (action === kPauseAction) { if (timer.running) togglePause(); return; }
    closeMenus();
    inputKey(event.code);
  });
  async function inputKey(code) {
    unlockSound();
    if (busy || ended) return;
    if (onTitle() && !(await beforeLoad())) return;
    call('brn_input', ['string'], [code]);
  }

  // The menu bar from the keyboard: F10 or Alt opens its first menu, the arrows move
  // through the items and from menu to menu, Enter chooses, Escape closes. A key the menus
  // take never reaches the game, nor does one pressed on a focused menu title.
  let altAlone = false;
  window.addEventListener('keyup', (event) => {
    if ((event.key === 'Alt' || event.code === 'AltLeft' || event.code === 'AltRight') && altAlone && !openDialog()) {
      event.preventDefault();
      if (document.querySelector('.menu.open')) closeMenus(); else openMenu(0);
    }
    altAlone = false;
  });
  function openMenu(index) {
    const menus = [...document.querySelectorAll('#menubar .menu')];
    if (menus.length === 0) return;
    const menu = menus[(index + menus.length) % menus.length];
    closeMenus();
    updateMenu();
    menu.classList.add('open');
    const first = menu.querySelector('.menu-item:not([disabled])');
    (first || menu.querySelector('.menu-title')).focus();
  }
  function menuKey(event) {
    altAlone = event.key === 'Alt' && !event.repeat;
    if (event.code === 'F10') {
      event.preventDefault();
      if (document.querySelector('.menu.open')) closeMenus(); else openMenu(0);
      return true;
    }
    const open = document.querySelector('.menu.open');
    if (!open) {
      // A focused menu title takes Enter and Space as a button does; the game never sees them.
      return Boolean(event.target.closest && event.target.closest('#menubar'));
    }
    const menus = [...document.querySelectorAll('#menubar .menu')];
    const items = [...open.querySelectorAll('.menu-item:not([disabled])')];
    const at = items.indexOf(document.activeElement);
    switch (event.code) {
      case 'ArrowDown':
      case 'ArrowUp': {
        const step = event.code === 'ArrowDown' ? 1 : -1;
        if (items.length > 0) items[(at + step + items.length) % items.length].focus();
        break;
      }
      case 'ArrowLeft':
      case 'ArrowRight':
        openMenu(menus.indexOf(open) + (event.code === 'ArrowRight' ? 1 : -1));
        break;
      case 'Enter':
      case 'NumpadEnter':
      case 'Space':
        if (at >= 0) items[at].click();
        break;
      case 'Escape':
        closeMenus();
        document.activeElement.blur();
        break;
      default:
        if (event.key === 'Alt') return true;
        closeMenus();
        return false;
    }
    event.preventDefault();
    return true;
  }

  function gamePixel(event) {
    const rect = canvas.getBoundingClientRect();
    const x = Math.floor(((event.clientX - rect.left) * canvas.width) / rect.width + 1e-3);
    const y = Math.floor(((event.clientY - rect.top) * canvas.height) / rect.height + 1e-3);
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return null;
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
  // The touch keys say what each does on the screen shown, in the game's language (the
  // module's words); a key that does nothing there is hidden.
  let keyLabelsFor = '';
  function labelTouchKeys() {
    if (!Module || !started || busy) return;
    const state = brenlatto.state();
    const shownFor = `${state.screen}/${language}`;
    if (shownFor === keyLabelsFor) return;
    keyLabelsFor = shownFor;
    const labels = JSON.parse(Module.UTF8ToString(Module._brn_key_labels()));
    document.querySelectorAll('#touch-keys button[data-key]').forEach((button) => {
      const label = labels.find((entry) => entry.key === numbers.keys[button.dataset.key]);
      button.hidden = !label;
      $('.key-word', button).textContent = label ? label.text : '';
      if (label && label.name) $('.key-name', button).textContent = label.name;
      button.setAttribute('aria-label', label ? label.text : button.dataset.key);
    });
    layout();
  }
  // The screens' footer says "tap" while the player plays by touch.
  let touchForms = null;
  function useTouchForms(touch) {
    if (!Module || !started || busy || touch === touchForms) return;
    touchForms = touch;
    Module._brn_set_touch_forms(touch ? 1 : 0);
    present();
  }
  window.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'touch') { document.body.classList.remove('gamepad'); useTouchForms(true); }
    else if (event.pointerType === 'mouse') useTouchForms(false);
  }, true);
  $('#pause-button').addEventListener('click', togglePause);
  $('#paused').addEventListener('click', () => setPaused(false));
  document.querySelectorAll('#touch-keys button[data-key]').forEach((button) => {
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      if (numbers) gameKey(numbers.keys[button.dataset.key]);
    });
  });

  // ---- Gamepads ------------------------------------------------------------------------------
  // The Gamepad API's standard mapping, read at every frame: the d-pad or the left stick up
  // and down are 8 and K, A (the bottom face button) is I, the d-pad left and right or the
  // shoulder buttons are U and O, Start pauses a race. In a dialog up and down move through
  // it (and through a list's lines), A chooses, B is Escape. A press acts once, on its way
  // down; a gamepad in use hides the touch keys until the next touch.
  const kPadButtons = { 12: 'up', 13: 'down', 14: 'left', 15: 'right', 0: 'a', 1: 'b', 4: 'left', 5: 'right', 9: 'start' };
  const kPadGameKeys = { up: 'Eight', down: 'K', a: 'I', left: 'U', right: 'O' };
  const padHeld = new Map(); // gamepad index -> the set of its directions and buttons held
  function padDirections(pad) {
    const held = new Set();
    pad.buttons.forEach((button, k) => {
      if (kPadButtons[k] && (button.pressed || button.value > 0.5)) held.add(kPadButtons[k]);
    });
    const vertical = pad.axes.length > 1 ? pad.axes[1] : 0;
    const horizontal = pad.axes.length > 0 ? pad.axes[0] : 0;
    if (vertical < -0.5) held.add('up');
    if (vertical > 0.5) held.add('down');
    if (horizontal < -0.5) held.add('left');
    if (horizontal > 0.5) held.add('right');
    return held;
  }
  function pollGamepads() {
    if (!navigator.getGamepads) return;
    let pads;
    try { pads = navigator.getGamepads(); } catch (e) { return; }
    for (const pad of pads || []) {
      if (!pad || !pad.connected || (pad.mapping && pad.mapping !== 'standard')) continue;
      const held = padDirections(pad);
      const before = padHeld.get(pad.index) || new Set();
      padHeld.set(pad.index, held);
      for (const press of held) if (!before.has(press)) padPress(press);
    }
  }
  function padPress(press) {
    document.body.classList.add('gamepad');
    const top = topDialog();
    if (top) { padInDialog(top.dialog, press); return; }
    if (press === 'start') { togglePause(); return; }
    if (press === 'b') return;
    if (numbers) { closeMenus(); gameKey(numbers.keys[kPadGameKeys[press]]); }
  }
  // Up and down move the focus through the dialog's parts (a list's own lines first); A
  // presses the part that has the focus, or the default button; B answers as Escape does.
  function padInDialog(dialog, press) {
    const parts = [...dialog.querySelectorAll('button, input, select')]
      .filter((part) => !part.disabled && !part.readOnly && !part.hidden && part.offsetParent !== null && part.type !== 'hidden');
    const focused = dialog.contains(document.activeElement) ? document.activeElement : null;
    if (press === 'up' || press === 'down') {
      const step = press === 'down' ? 1 : -1;
      if (focused && focused.tagName === 'SELECT' && focused.size > 1) {
        const next = focused.selectedIndex + step;
        if (next >= 0 && next < focused.options.length) {
          focused.selectedIndex = next;
          focused.dispatchEvent(new Event('change', { bubbles: true }));
          return;
        }
      }
      const at = parts.indexOf(focused);
      const next = parts[(at + step + parts.length) % parts.length];
      if (next) next.focus();
    } else if (press === 'a') {
      const chosen = focused && focused.tagName !== 'SELECT' ? focused : dialog.querySelector('.default:not([disabled])');
      if (chosen) chosen.click();
    } else if (press === 'b') {
      dialogKey(dialog, { code: 'Escape', preventDefault() {} });
    }
  }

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
    const file = '/tmp/' + numbers.saveFile;
    const made = await call('brn_export_save', ['string'], [file]);
    if (!made) return;
    const bytes = Module.FS.readFile(file);
    Module.FS.unlink(file);
    download(bytes, numbers.saveFile, 'application/octet-stream');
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
  // The module's menu bar (shell/menu_model.h): its menus, items, texts in both languages
  // and states, asked for again after every change. The page only draws it: a submenu as a
  // heading and its items, a checkable item marked as a radio item.
  let menuModel = null;
  const menuElements = new Map(); // command -> the item's button
  function closeMenus() { document.querySelectorAll('.menu.open').forEach((menu) => menu.classList.remove('open')); }
  document.addEventListener('pointerdown', (event) => { if (!event.target.closest('#menubar')) closeMenus(); });

  function fetchMenuModel() {
    const fits = view.fullScreen ? numbers.maxZoom : roomZoom();
    return JSON.parse(Module.UTF8ToString(Module._brn_menu_bar(view.shown, view.fullScreen ? 1 : 0, view.speed, fits,
      document.documentElement.requestFullscreen ? 1 : 0, busy ? 1 : 0, ended ? 1 : 0, view.fitting ? 1 : 0)));
  }
  function addItem(popup, item) {
    const element = document.createElement('button');
    element.type = 'button';
    element.className = 'menu-item';
    element.textContent = item.text[language];
    element.dataset.command = String(item.command);
    if (item.name) element.dataset.name = item.name;
    if (item.checkable) element.setAttribute('role', item.exclusive ? 'menuitemradio' : 'menuitemcheckbox');
    element.addEventListener('click', () => { closeMenus(); menuCommand(item.command); });
    popup.appendChild(element);
    menuElements.set(item.command, element);
  }
  function addItems(popup, items) {
    for (const item of items) {
      if (item.kind === 'separator') {
        const line = document.createElement('div');
        line.className = 'menu-separator';
        popup.appendChild(line);
      } else if (item.kind === 'submenu') {
        const heading = document.createElement('div');
        heading.className = 'menu-heading';
        heading.textContent = item.text[language];
        popup.appendChild(heading);
        addItems(popup, item.items);
      } else {
        addItem(popup, item);
      }
    }
  }
  function addPopup(menu) {
    const element = document.createElement('div');
    element.className = 'menu';
    element.dataset.name = menu.name;
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'menu-title';
    button.textContent = menu.title[language];
    const popup = document.createElement('div');
    popup.className = 'menu-popup';
    button.addEventListener('click', () => {
      const open = element.classList.contains('open');
      closeMenus();
      if (!open) { updateMenu(); element.classList.add('open'); }
    });
    button.addEventListener('pointerenter', () => {
      if (document.querySelector('.menu.open') && !element.classList.contains('open')) { closeMenus(); updateMenu(); element.classList.add('open'); }
    });
    element.append(button, popup);
    $('#menubar').appendChild(element);
    addItems(popup, menu.items);
  }
  function buildMenus() {
    if (!Module) return;
    menuModel = fetchMenuModel();
    $('#menubar').textContent = '';
    menuElements.clear();
    menuModel.forEach(addPopup);
    showMenuStates(menuModel);
  }
  function showMenuStates(menus) {
    const show = (items) => items.forEach((item) => {
      if (item.kind === 'submenu') { show(item.items); return; }
      const element = menuElements.get(item.command);
      if (!element) return;
      element.disabled = !item.enabled;
      element.classList.toggle('checked', item.checked);
      if (item.checkable) element.setAttribute('aria-checked', String(item.checked));
    });
    menus.forEach((menu) => show(menu.items));
  }
  // The states after every change; while the module waits in a dialog none of its own
  // items can be given (the module says so too).
  function updateMenu() {
    if (!Module || !menuModel) return;
    menuModel = fetchMenuModel();
    showMenuStates(menuModel);
  }
  async function menuCommand(command) {
    if (viewCommand(command)) return;
    if (busy || ended) return;
    if (command === numbers.commands.ExportSave) { exportSave(); return; }
    if (command === numbers.commands.KeyBindings) { openKeyBindings(); return; }
    if (command === numbers.commands.ImportSave) { upload.click(); return; }
    if ((command === numbers.commands.Load || command === numbers.commands.OpenOtherSave) && !(await beforeLoad())) return;
    call('brn_menu', ['number'], [command]);
  }

  // 表示 > 言語: the menus are renamed and the page's texts rewritten at once, the picture
  // drawn again whole in the new language as soon as the module can take it (not while it
  // waits in a dialog); the dialogs take it as they next open.
  function setLanguage(code) {
    language = code;
    texts = textsOf[code];
    buildMenus();
    layout();
    sayPageTexts();
    fillNoticeLink();
    languagePending = true;
    giveLanguage();
  }
  function giveLanguage() {
    if (busy || ended || !Module || !started) return;
    languagePending = false;
    call('brn_set_language', ['number'], [numbers.languages.indexOf(language)]);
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
  // The open dialogs, the last on top: a question the module asks from a dialog (the level
  // question from the settings dialog) stands above it, takes the focus and the keys, and
  // the dialog under it takes no input until it is answered.
  const dialogStack = []; // {dialog, onAnswer}
  const topDialog = () => dialogStack[dialogStack.length - 1] || null;
  function openGameDialog(dialog, onAnswer) {
    closeMenus();
    const under = topDialog();
    if (under) under.dialog.inert = true;
    dialogStack.push({ dialog, onAnswer });
    dialog.classList.toggle('over', Boolean(under));
    dialog.style.zIndex = String(10 + dialogStack.length);
    dialog.inert = false;
    passPressThrough(dialog);
    fillTexts(dialog); // in the language of the moment
    updateMenu(); // no game item while the module waits
    dialog.show();
    dialog.scrollTop = 0;
    const focus = dialog.querySelector('.default:not([disabled])') || dialog.querySelector('button');
    if (focus) focus.focus();
  }
  function closeGameDialog(dialog) {
    const at = dialogStack.findIndex((entry) => entry.dialog === dialog);
    if (at >= 0) dialogStack.splice(at, 1);
    dialog.close();
    dialog.inert = false;
    const top = topDialog();
    if (top) {
      top.dialog.inert = false;
      const focus = top.dialog.querySelector('.default:not([disabled])') || top.dialog.querySelector('button');
      if (focus) focus.focus();
    }
  }
  function answerTop(answer) {
    const top = topDialog();
    if (top && top.onAnswer) top.onAnswer(answer);
  }
  // One tap or click makes one action: a dialog opened by a press (a tap on the picture or
  // on a touch key) lets that press's pointer sequence pass through it, its click and the
  // choice a list makes on it included; it takes the player's next press.
  let pointerDown = false;
  const passedThrough = new Set();
  function releasePressedDialogs() {
    passedThrough.forEach((dialog) => dialog.classList.remove('pass-through'));
    passedThrough.clear();
  }
  window.addEventListener('pointerdown', () => { pointerDown = true; }, true);
  for (const type of ['pointerup', 'pointercancel']) {
    window.addEventListener(type, () => {
      pointerDown = false;
      if (passedThrough.size > 0) setTimeout(releasePressedDialogs, 500); // a press that ends in no click
    }, true);
  }
  window.addEventListener('click', releasePressedDialogs); // after the press's own click
  function passPressThrough(dialog) {
    if (!pointerDown) return;
    dialog.classList.add('pass-through');
    passedThrough.add(dialog);
  }
  document.addEventListener('click', (event) => {
    const button = event.target.closest('dialog[open] button[data-answer]');
    const top = topDialog();
    if (button && top && button.closest('dialog') === top.dialog && !button.disabled) answerTop(button.dataset.answer);
  });
  // Enter gives the default button, Escape the dialog's cancel; the game never sees them.
  function dialogKey(dialog, event) {
    if (dialog === $('#key-bindings') && keyBindingsKey(event)) return;
    if (event.code === 'Escape') {
      event.preventDefault();
      const escape = dialog.querySelector('button[data-answer="cancel"]') || dialog.querySelector('.buttons button:last-child');
      if (escape) answerTop(escape.dataset.answer);
    } else if (event.code === 'Enter' || event.code === 'NumpadEnter') {
      if (event.target.tagName === 'BUTTON') return; // the button's own click
      event.preventDefault();
      const chosen = dialog.querySelector('.default:not([disabled])');
      if (chosen) chosen.click();
    }
  }

  // The dialogs are the module's models (shell/dialog_model.h) drawn into the page's
  // dialogs; each answers with the raw answer, as JSON: the button, what was typed, what
  // was selected. What an answer means is the module's.
  const fieldOf = (model, name) => model.fields.find((field) => field.name === name);
  const buttonOf = (model, answer) => model.buttons.find((button) => button.answer === answer);
  function answerJson(button, texts, selections) {
    return JSON.stringify({ button: button || '', texts: texts || {}, selections: selections || {} });
  }
  function fillOptions(select, entries, selected) {
    select.textContent = '';
    entries.forEach((text) => select.appendChild(new Option(text)));
    select.selectedIndex = selected;
  }
  // The dialog's caption and its buttons' texts, from the model.
  function fillModelTexts(dialog, model) {
    const caption = $('.caption span', dialog);
    if (caption) caption.textContent = model.caption;
    dialog.querySelectorAll('button[data-answer]').forEach((element) => {
      const button = buttonOf(model, element.dataset.answer);
      if (button && !element.classList.contains('close')) element.textContent = button.text;
    });
  }

  function message(model) {
    const box = $('#message-box');
    $('.message-text', box).textContent = model.text;
    $('.message-caption', box).textContent = model.caption;
    $('.message-icon', box).textContent = kMessageIcons[model.icon] || '';
    const row = $('.buttons', box);
    row.textContent = '';
    model.buttons.forEach((button) => {
      const element = document.createElement('button');
      element.type = 'button';
      element.dataset.answer = button.answer;
      element.textContent = button.text;
      if (button.isDefault) element.className = 'default';
      row.appendChild(element);
    });
    return new Promise((resolve) => {
      openGameDialog(box, (answer) => { closeGameDialog(box); resolve(answerJson(answer)); });
    });
  }
  // The help names the player's keys: each page the help window shows goes through the
  // module's HelpWithKeys once it is loaded; under the default keys it is as written.
  function nameHelpKeys(help) {
    if (!help) return;
    const watch = setInterval(() => {
      let body = null;
      try { body = help.closed ? null : help.document.body; } catch (e) { body = null; }
      if (help.closed) { clearInterval(watch); return; }
      if (!body || !Module || help.document.readyState === 'loading' || body.dataset.keysNamed) return;
      body.dataset.keysNamed = 'yes';
      const named = Module.ccall('brn_help_with_keys', 'string', ['string'], [body.innerHTML]);
      if (named !== body.innerHTML) body.innerHTML = named;
    }, 200);
  }
  // 表示 > キー設定…: the module's table of the player's keys; a place chosen (a tap, a
  // click, Enter) waits for the next key, which the module binds, swaps after asking, or
  // refuses with its own words. OK keeps the keys in the page's storage.
  let keyBindingsWaiting = null; // the place's button waiting for a key
  const keyBindingsCall = (name, types, args) => JSON.parse(Module.ccall(name, 'string', types || [], args || []));
  function drawKeyBindings(reply) {
    const dialog = $('#key-bindings');
    const model = reply.dialog;
    fillModelTexts(dialog, model);
    $('.hint', dialog).textContent = model.text;
    const table = fieldOf(model, 'bindings');
    const head = $('thead tr', dialog);
    const body = $('tbody', dialog);
    head.textContent = '';
    body.textContent = '';
    table.entries.forEach((text) => { const cell = document.createElement('th'); cell.textContent = text; head.appendChild(cell); });
    table.rows.forEach((columns, row) => {
      const line = document.createElement('tr');
      columns.forEach((text, column) => {
        const cell = document.createElement('td');
        if (column < 2) {
          cell.textContent = text;
        } else {
          const place = document.createElement('button');
          place.type = 'button';
          place.className = 'place';
          place.dataset.row = String(row);
          place.dataset.column = String(column);
          place.textContent = text || '-';
          place.addEventListener('click', () => waitForKey(place));
          cell.appendChild(place);
        }
        line.appendChild(cell);
      });
      body.appendChild(line);
    });
    keyBindingsWaiting = null;
  }
  function waitForKey(place) {
    if (keyBindingsWaiting) keyBindingsWaiting.classList.remove('waiting');
    keyBindingsWaiting = place;
    place.classList.add('waiting');
    place.textContent = '\u2026'; // waiting for a key
  }
  // A key for the dialog: the waiting place takes it; Escape stops the waiting.
  function keyBindingsKey(event) {
    const place = keyBindingsWaiting;
    if (!place) return false;
    event.preventDefault();
    event.stopPropagation();
    if (event.code === 'Escape') { drawKeyBindings(keyBindingsCall('brn_key_bindings_press', ['number', 'number', 'string'], [-1, -1, ''])); return true; }
    pressForPlace(Number(place.dataset.row), Number(place.dataset.column), event.code);
    return true;
  }
  async function pressForPlace(row, column, code) {
    keyBindingsWaiting = null;
    let reply = keyBindingsCall('brn_key_bindings_press', ['number', 'number', 'string'], [row, column, code]);
    if (reply.question) {
      const answer = JSON.parse(await message(reply.question)).button;
      if (reply.outcome === 'swap' && answer === 'yes') reply = keyBindingsCall('brn_key_bindings_swap');
    }
    drawKeyBindings(reply);
  }
  function openKeyBindings() {
    const dialog = $('#key-bindings');
    drawKeyBindings(keyBindingsCall('brn_key_bindings_open'));
    openGameDialog(dialog, (answer) => {
      if (answer === 'defaults') { drawKeyBindings(keyBindingsCall('brn_key_bindings_defaults')); return; }
      if (answer === 'ok') {
        Module.ccall('brn_key_bindings_ok', null, [], []);
        keyLabelsFor = ''; // the touch keys name the new keys
        labelTouchKeys();
      }
      keyBindingsWaiting = null;
      closeGameDialog(dialog);
      updateMenu();
    });
  }
  // The settings dialog stays open after OK while the module asks its question, and closes
  // when the module says so.
  let settingsAnswer = null;
  function openSettings(model) {
    const dialog = $('#settings-dialog');
    fillModelTexts(dialog, model);
    const levels = $('#level');
    const level = fieldOf(model, 'level');
    fillOptions(levels, level.entries, level.selected);
    const rules = $('#riding-rule');
    const rule = fieldOf(model, 'ridingRule');
    fillOptions(rules, rule.entries, rule.selected);
    // 有効 is the pass mode's first button, 無効 its second.
    $('#pass-mode').checked = fieldOf(model, 'passMode').selected === 0;
    const name = $('#player-name');
    name.value = fieldOf(model, 'playerName').text;
    openGameDialog(dialog, (answer) => {
      if (!settingsAnswer) return;
      const resolve = settingsAnswer;
      settingsAnswer = null;
      resolve(answerJson(answer, { playerName: name.value },
        { level: levels.selectedIndex, passMode: $('#pass-mode').checked ? 0 : 1, ridingRule: rules.selectedIndex }));
    });
    name.focus();
  }
  // The field shows what the game keeps of what is typed (the module's rule: code page
  // 932's bytes, never half a character, a character it cannot hold left out).
  $('#player-name').addEventListener('input', (event) => {
    const field = event.target;
    if (!Module) return;
    const pointer = Module._malloc(Module.lengthBytesUTF8(field.value) + 1);
    Module.stringToUTF8(field.value, pointer, Module.lengthBytesUTF8(field.value) + 1);
    const kept = Module.UTF8ToString(Module._brn_kept_name(pointer));
    Module._free(pointer);
    if (kept !== field.value) field.value = kept;
  });
  function waitSettings() { return new Promise((resolve) => { settingsAnswer = resolve; }); }
  function closeSettings() { closeGameDialog($('#settings-dialog')); }

  function horseBrowser(model) {
    const dialog = $('#horse-browser');
    fillModelTexts(dialog, model);
    const bands = $('#bands');
    const list = $('#horse-list');
    const band = fieldOf(model, 'band');
    const horses = fieldOf(model, 'horse');
    bands.textContent = '';
    const showBand = (k, selectFirst) => {
      fillOptions(list, horses.entrySets[k], selectFirst && horses.entrySets[k].length > 0 ? 0 : -1);
    };
    band.entries.forEach((text, k) => {
      const label = document.createElement('label');
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = 'band';
      radio.value = String(k);
      radio.checked = k === band.selected;
      radio.addEventListener('click', () => showBand(k, true));
      const caption = document.createElement('span');
      caption.textContent = text;
      label.append(radio, caption);
      bands.appendChild(label);
    });
    showBand(Math.max(0, band.selected), false);
    return new Promise((resolve) => {
      openGameDialog(dialog, (answer) => {
        closeGameDialog(dialog);
        const checked = bands.querySelector('input:checked');
        resolve(answerJson(answer, {}, { band: checked ? Number(checked.value) : -1, horse: list.selectedIndex }));
      });
    });
  }

  function mountDialog(model) {
    const dialog = $('#mount-dialog');
    fillModelTexts(dialog, model);
    const list = $('#mount-list');
    const candidate = fieldOf(model, 'candidate');
    fillOptions(list, candidate.entries, candidate.selected);
    const following = [['details', $('#mount-details')]].concat(['lastRace', 'raceBeforeLast', 'threeRacesBack']
      .map((name, k) => [name, dialog.querySelectorAll('.result')[k]]));
    following.forEach(([, field]) => { field.value = ''; });
    // 前走結果 fills the fields with what the model gives for the selection.
    $('#show-results').onclick = () => {
      following.forEach(([name, element]) => {
        const field = fieldOf(model, name);
        const k = list.selectedIndex >= 0 ? list.selectedIndex : field.shownWithoutSelection;
        element.value = (field.entrySets[k] || [''])[0];
      });
    };
    return new Promise((resolve) => {
      openGameDialog(dialog, (answer) => {
        closeGameDialog(dialog);
        resolve(answerJson(answer, {}, { candidate: list.selectedIndex }));
      });
    });
  }

  function askSaveName(model) {
    const dialog = $('#save-name');
    fillModelTexts(dialog, model);
    const field = $('#save-name-input');
    field.value = '';
    return new Promise((resolve) => {
      openGameDialog(dialog, (answer) => {
        closeGameDialog(dialog);
        resolve(answerJson(answer, { fileName: field.value }));
      });
      field.focus();
    });
  }

  function chooseSave(model) {
    const dialog = $('#save-list');
    fillModelTexts(dialog, model);
    const table = fieldOf(model, 'save');
    const head = $('thead tr', dialog);
    const body = $('tbody', dialog);
    const open = $('button[data-answer="open"]', dialog);
    head.textContent = '';
    body.textContent = '';
    table.entries.forEach((text) => { const cell = document.createElement('th'); cell.textContent = text; head.appendChild(cell); });
    let chosen = -1;
    table.rows.forEach((columns, k) => {
      const openable = table.rowEnabled[k];
      const row = document.createElement('tr');
      row.dataset.line = String(k);
      if (!openable) row.className = 'closed';
      columns.forEach((text) => { const cell = document.createElement('td'); cell.textContent = text; row.appendChild(cell); });
      row.addEventListener('click', () => {
        if (!openable) return;
        body.querySelectorAll('tr.chosen').forEach((other) => other.classList.remove('chosen'));
        row.classList.add('chosen');
        chosen = k;
        open.disabled = false;
      });
      row.addEventListener('dblclick', () => { if (openable) open.click(); });
      body.appendChild(row);
    });
    open.disabled = true;
    const storageState = $('.storage-state', dialog);
    storageState.textContent = '';
    if (navigator.storage && navigator.storage.persisted) {
      navigator.storage.persisted().then((kept) => {
        storageState.textContent = kept ? say('このブラウザはセーブを消さずに残すと約束しています。')
          : say('このブラウザは空き容量が足りないとき、セーブを消すことがあります。書き出しておくと安心です。');
        storageState.dataset.persisted = String(kept);
      }, () => {});
    }
    return new Promise((resolve) => {
      openGameDialog(dialog, (answer) => {
        closeGameDialog(dialog);
        resolve(answerJson(answer, {}, { save: chosen }));
      });
    });
  }

  // The replay's GIF is the module's, made by the desktop's writer: the page shows how far
  // it is, in a box that can stop it, and downloads the bytes.
  const replay = {
    cancelled: false,
    async progress(done, total) {
      const dialog = $('#replay-progress');
      if (!dialog.open) {
        this.cancelled = false;
        openGameDialog(dialog, () => { this.cancelled = true; });
      }
      $('progress', dialog).max = total;
      $('progress', dialog).value = done;
      await new Promise((resolve) => setTimeout(resolve, 0));
      return this.cancelled ? 0 : 1;
    },
    end(bytes, name) {
      const dialog = $('#replay-progress');
      if (dialog.open) closeGameDialog(dialog);
      if (bytes) download(bytes, name, 'image/gif');
    },
  };

  function closeWindow() {
    ended = true;
    stopTimer();
    closeMenus();
    updateMenu();
    $('#ended').hidden = false;
    layout();
    $('#restart').focus();
  }
  // The page says the game plays offline only once the service worker has kept every file
  // of the site (its install keeps them all or fails) and is in charge: once, as the
  // worker of this build first takes over.
  function sayWhenOffline(registration) {
    const worker = registration && (registration.installing || registration.waiting);
    if (!worker) return;
    const told = () => { if (worker.state === 'activated') $('#offline').hidden = false; };
    worker.addEventListener('statechange', told);
    told();
  }
  $('#offline-close').addEventListener('click', () => { $('#offline').hidden = true; });
  $('#restart').addEventListener('click', () => location.reload());

  // What the module calls (EM_JS in web_platform.cpp).
  const page = {
    showPicture,
    startTimer,
    stopTimer,
    playSound,
    openHelp: () => {
      const folder = languageFolder(language, 'help');
      nameHelpKeys(window.open((folder ? 'help/' + folder + '/' : 'help/') + 'index.html', '_blank'));
    },
    closeWindow,
    folderChanged,
    readSetting: (key) => store.get(key),
    writeSetting: (key, text) => store.set(key, text),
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
  // The folder of a language's pictures or help (the table of languages), '' for the
  // Japanese ones in bitmaps/ and help/ themselves.
  function languageFolder(code, kind) {
    const row = numbers && numbers.languageFolders[numbers.languages.indexOf(code)];
    return row ? row[kind] : (code === 'ja' ? '' : code);
  }
  // BITMAPn of the set of `code`: the Japanese set in bitmaps/, each other in its folder.
  async function decodeBitmap(code, n) {
    const folder = languageFolder(code, 'bitmaps');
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
    } catch (e) {
      storageOk = false;
      try { FS.unmount(kSaveFolder); } catch (ignored) { /* not mounted */ }
      FS.chmod(kSaveFolder, 0o555);
      showFault('storage', kStorageFault);
    }
  }

  // The notice's link names the menu item it gives: ファイル > セーブを書き出す.
  function fillNoticeLink() {
    if (texts && menuModel) $('#notice-download').textContent = menuModel[0].title[language] + ' > ' + texts.dialogs.exportSave;
  }
  function showNotice(seen) {
    fillNoticeLink();
    if (seen) return;
    const notice = $('#notice');
    notice.hidden = false;
    $('#notice-close').addEventListener('click', () => { notice.hidden = true; Module._brn_remember(1, -1); layout(); });
    $('#notice-download').addEventListener('click', (event) => { event.preventDefault(); exportSave(); });
  }

  const kStorageFault = 'このブラウザにはセーブを保存できません（プライベートウィンドウ、保存領域が満杯、または無効）。\nゲームは遊べますが、保存はできません。ファイル > セーブを書き出す でファイルにしてください。';
  const kFileFault = 'ゲームファイル %1 をサーバーから読み込めませんでした。\nゲームを始められません。セーブはそのまま残っています。';
  const kPictureFault = 'ゲームの画像 %1 をサーバーから読み込めませんでした。\nゲームを始められません。セーブはそのまま残っています。';
  let started = false; // brn_start has been called

  // A text for the module, in its memory; freed by the caller.
  function moduleString(text) {
    const size = Module.lengthBytesUTF8(text) + 1;
    const pointer = Module._malloc(size);
    Module.stringToUTF8(text, pointer, size);
    return pointer;
  }
  // What the module remembers for the player, and the language this visit starts in.
  function rememberedChoices() {
    const given = moduleString(params.get('lang') || '');
    const system = moduleString(systemLanguage);
    const remembered = JSON.parse(Module.UTF8ToString(Module._brn_remembered(given, system)));
    Module._free(given);
    Module._free(system);
    return remembered;
  }

  async function start() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function' || !WebAssembly.validate(kSimdModule)) {
      showFault('no-wasm', 'このブラウザは WebAssembly に対応していないため、ゲームを動かせません。\n新しいブラウザで開いてください。');
      return;
    }
    const module = await createBrenlatto({ page });
    numbers = JSON.parse(module.UTF8ToString(module._brn_numbers()));
    canvas.width = numbers.picture.width;
    canvas.height = numbers.picture.height;
    const remembered = (() => { Module = module; const choices = rememberedChoices(); Module = null; return choices; })();
    language = remembered.language;
    sayPageTexts();
    let files;
    let bitmaps;
    try {
      files = await Promise.all(numbers.dataFiles.map((name) => fetchBytes(name).catch(() => { throw new Error(name); })));
    } catch (error) {
      showFault('data', kFileFault, error.message);
      return;
    }
    try {
      // One decoding for each folder; a language whose set the site lacks shows its
      // fallback's (the module stands it in).
      const sets = {};
      bitmaps = await Promise.all(numbers.languages.map((code, k) => {
        const folder = numbers.languageFolders[k].bitmaps;
        if (!(folder in sets)) {
          sets[folder] = Promise.all(Array.from({ length: numbers.bitmaps }, (unused, n) => decodeBitmap(code, n)))
            .catch((error) => { if (numbers.languageFolders[k].fallback !== code) return null; throw error; });
        }
        return sets[folder];
      }));
    } catch (error) {
      showFault('data', kPictureFault, error.message);
      return;
    }
    fetchBytes(numbers.soundFile).then((bytes) => { sound.bytes = bytes.buffer; }, () => {});
    // Optional beside the three: the English names; without it the English game shows them in Japanese.
    const names = await fetchBytes(numbers.nameFile).catch(() => null);

    Module = module;
    page.module = Module;
    Module.page = page;
    view.zoom = remembered.zoom;
    view.fullScreen = remembered.fullScreen;
    view.fit = remembered.fitToScreen === null ? (touchScreen ? true : null) : remembered.fitToScreen;
    view.speed = remembered.speed;
    view.interval = Module._brn_race_interval(view.speed);
    textsOf = Object.fromEntries(numbers.languages.map((code, k) => [code, JSON.parse(Module.UTF8ToString(Module._brn_texts(k)))]));
    texts = textsOf[language];
    fillTexts();
    buildMenus();
    layout();
    const FS = Module.FS;
    FS.mkdir(kDataFolder);
    numbers.dataFiles.forEach((name, k) => FS.writeFile(kDataFolder + '/' + name, files[k]));
    if (names) FS.writeFile(kDataFolder + '/' + numbers.nameFile, names);
    bitmaps.forEach((set, k) => { if (set) set.forEach((pixels, n) => handBitmap(k, n, pixels)); });
    await mountSaveFolder();
    showNotice(remembered.storageNoticeSeen);
    layout();
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('sw.js').then(sayWhenOffline, () => {});
    }

    const seed = params.get('seed');
    const useSeed = seed !== null && /^-?\d+$/.test(seed);
    window.requestAnimationFrame(frame);
    started = true;
    languagePending = false; // the game starts in the page's language
    const running = await call('brn_start', ['string', 'string', 'number', 'number', 'number'],
      [kDataFolder, kSaveFolder, useSeed ? 1 : 0, useSeed ? Number(seed) : 0, numbers.languages.indexOf(language)]);
    buildMenus();
    useTouchForms(touchScreen);
    labelTouchKeys();
    if (!running) closeWindow();
    // The tests' ridden game: a key script (?keys=) the module plays at the race timer's ticks.
    if (params.get('keys') !== null) Module.ccall('brn_play_key_script', 'number', ['string'], [params.get('keys')]);
  }

  start().catch((error) => {
    showFault('data', 'ゲームを始められませんでした: %1', String(error && error.message ? error.message : error));
  });
})();
