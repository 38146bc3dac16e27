// The page side of the browser front end (web_frontend.cpp): the canvas and its fit to the
// window, the key queue (from a keyboard, a device keyboard or the on-screen keys) and the
// square-wave speaker. The program calls in here; nothing here calls into the program, since
// the program may be suspended in a wait or a tune whenever a browser event arrives.
// The toolchain's JavaScript optimiser reads only plain modern JavaScript: no destructuring.
(function () {
  'use strict';

  const kBoxWidth = 640, kBoxHeight = 400; // both modes fill the monitor's 640 x 400 box
  const kMaxHeldKeys = 4096;               // a paste cannot grow the queue without bound
  const kVolume = 0.15;                    // a square wave is loud: well below full scale
  const kSounding = 7 / 8;                 // repeated notes are heard apart
  const kLongestTune = 86400;              // seconds; keeps any timer finite
  const kTuneLog = 256;

  const canvas = document.getElementById('screen');
  const status = document.getElementById('status');
  const context = canvas.getContext('2d', { alpha: false });
  const query = new URLSearchParams(window.location.search);

  const keys = [];
  let waiter = null;  // resolves the pending key wait
  let audio = null;
  let ended = false;
  let image = null;

  // What the end-to-end test reads back; never needed for playing.
  const stats = {
    frames: 0, firstFrameAt: -1, waits: 0, waiting: false, keysTaken: 0,
    firstKeyAt: -1, lastKeyAt: -1, lastFrameAt: -1, lastPaintAt: -1, audioState: 'none',
    exitStatus: null, tunes: [], asyncifyMax: 0,
  };

  // The status line under the canvas takes room, so every change of it re-fits the page.
  function say(text) {
    if (!status || status.textContent === text) return;
    status.textContent = text;
    fit();
  }

  // Whole device pixels per page pixel keep every pixel the same size, so the text stays crisp.
  // They are used when they cover at least this share of the width or height that a fractional
  // scale would fill (about four fifths of its area); otherwise the page fills the room.
  const kCrispShare = 0.9;

  function pageScale(roomWidth, roomHeight, dpr) {
    const fill = Math.min(roomWidth / kBoxWidth, roomHeight / kBoxHeight);
    const steps = Math.floor(fill * dpr + 1e-9);
    const crisp = steps / dpr;
    return steps >= 1 && crisp >= kCrispShare * fill ? crisp : fill;
  }

  function outerHeight(el) {
    if (!el || !el.offsetHeight) return 0;
    const style = getComputedStyle(el);
    return el.offsetHeight + parseFloat(style.marginTop) + parseFloat(style.marginBottom);
  }

  // The room is the window less the page's padding, the lines under the canvas and, on touch
  // screens, the ESC and RETURN buttons (under the canvas, or beside it on a phone held
  // sideways). The debrief further down is scrolled to and takes no room.
  function fit() {
    const dpr = window.devicePixelRatio || 1;
    const deck = document.getElementById('deck');
    const buttons = document.getElementById('touchkeys');
    const beside = deck && getComputedStyle(deck).flexDirection === 'row';
    const gap = deck ? parseFloat(getComputedStyle(deck).rowGap) || 0 : 0;
    const keysWidth = buttons && buttons.offsetWidth ? buttons.offsetWidth + gap : 0;
    const keysHeight = buttons && buttons.offsetHeight ? buttons.offsetHeight + gap : 0;
    let spare = 16 + (beside ? 0 : keysHeight);
    for (const id of ['help', 'touchhelp', 'status', 'turnhint', 'jump', 'roomchoice']) spare += outerHeight(document.getElementById(id));
    const w = Math.max(1, document.documentElement.clientWidth - 16 - (beside ? keysWidth : 0));
    // The window's height, with or without the device keyboard: a page shrunk to the room above
    // the keyboard of a phone held sideways could not be read. The browser scrolls the typing
    // field, at the foot of the screen near the order line, into view instead.
    const h = Math.max(1, window.innerHeight - spare);
    const scale = pageScale(w, h, dpr);
    // Sizes on whole device pixels, so that the edges of the canvas are not smeared.
    const px = (n) => Math.max(1, Math.floor(n * scale * dpr + 1e-6)) / dpr;
    canvas.style.width = px(kBoxWidth) + 'px';
    canvas.style.height = px(kBoxHeight) + 'px';
    // The device keyboard's field sits on the ORDERS row, where the browser scrolls to show it.
    if (typing) {
      typing.style.bottom = 'auto';
      typing.style.top = Math.floor(px(kBoxHeight) * (kOrdersRow - 1) / kPageRows) + 'px';
    }
    followKeyboard();
  }

  // The device keyboard of a phone held sideways covers most of the screen. While it is open
  // the page follows the visual viewport (the part the keyboard leaves): it scrolls so that the
  // ORDERS row and the line under it stand just above the keyboard, with room added at the foot
  // of the page for the scroll.
  const kOrdersRow = 18, kPageRows = 25;
  const kKeyboardShare = 0.15; // less of the window covered is a toolbar, not a keyboard

  function followKeyboard() {
    const vv = window.visualViewport;
    if (!vv) return;
    const covered = window.innerHeight - vv.height;
    const open = covered > kKeyboardShare * window.innerHeight &&
                 document.documentElement.classList.contains('touch');
    document.body.style.paddingBottom = open ? Math.ceil(covered) + 'px' : '';
    if (!open) return;
    const r = canvas.getBoundingClientRect();
    const rowHeight = r.height / kPageRows;
    const rowTop = window.scrollY + r.top + rowHeight * (kOrdersRow - 1);
    const rowBottom = rowTop + 2 * rowHeight;
    const shownTop = window.scrollY + vv.offsetTop;
    if (rowTop >= shownTop && rowBottom <= shownTop + vv.height) return;
    window.scrollTo(0, Math.max(0, Math.ceil(rowBottom - vv.height - vv.offsetTop)));
  }

  // A change of device pixels alone (the window moved to another screen, the page zoomed) need
  // not fire a resize.
  function watchScale() {
    if (!window.matchMedia) return;
    const mq = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    const again = () => { fit(); watchScale(); };
    if (mq.addEventListener) mq.addEventListener('change', again, { once: true });
  }

  function showPage(bytes, width, height) {
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      image = null;
    }
    if (!image) image = context.createImageData(width, height);
    image.data.set(bytes);
    context.putImageData(image, 0, 0);
    const now = performance.now();
    if (stats.firstFrameAt < 0) stats.firstFrameAt = now;
    stats.frames++;
    stats.lastFrameAt = now;
    requestAnimationFrame(() => { stats.lastPaintAt = performance.now(); });
  }

  // How much of the saved-stack buffer the deepest wait so far has used.
  function noteAsyncifyUse() {
    if (typeof Asyncify === 'undefined' || !Asyncify.currData) return;
    const data = Asyncify.currData;
    const used = HEAP32[data >> 2] - (data + 12);
    if (used > stats.asyncifyMax) stats.asyncifyMax = used;
  }

  function takeKey() {
    if (!keys.length) return -1;
    stats.keysTaken++;
    return keys.shift();
  }

  function waitKey() {
    stats.waits++;
    if (keys.length) return Promise.resolve(takeKey());
    stats.waiting = true;
    return new Promise((resolve) => { waiter = resolve; });
  }

  function wake() {
    if (!waiter || !keys.length) return;
    noteAsyncifyUse();
    const resolve = waiter;
    waiter = null;
    stats.waiting = false;
    resolve(takeKey());
  }

  // The keys the program knows: printable ASCII, RETURN, ESC, backspace and delete. Keys with
  // Ctrl, Alt or Meta stay with the browser (reload, zoom, copy), except AltGr characters.
  function codeOf(e) {
    switch (e.key) {
      case 'Enter': return 13;
      case 'Escape': return 27;
      case 'Backspace': return 8;
      case 'Delete': return 127;
    }
    if (e.key.length !== 1) return -1;
    const c = e.key.charCodeAt(0);
    if (c < 32 || c > 126) return -1;
    const altGr = e.getModifierState && e.getModifierState('AltGraph');
    if ((e.ctrlKey || e.metaKey || e.altKey) && !altGr) return -1;
    return c;
  }

  function ensureAudio() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!audio && Context) {
      try { audio = new Context(); } catch (err) { audio = null; }
    }
    if (audio && audio.state === 'suspended') audio.resume().catch(() => {});
    if (audio) {
      stats.audioState = audio.state;
      audio.onstatechange = () => { stats.audioState = audio.state; };
    }
  }

  // Every key, from the keyboard, the device keyboard's field or a button, joins the one queue.
  function pressKey(code) {
    ensureAudio();
    if (ended) return;
    stats.lastKeyAt = performance.now();
    if (stats.firstKeyAt < 0) stats.firstKeyAt = stats.lastKeyAt;
    if (keys.length < kMaxHeldKeys) keys.push(code);
    wake();
  }

  // RETURN or a blank pressed while a link under the screen has the keyboard's focus follows
  // that link; every other key still goes to the program.
  function forLink(target, code) {
    return (code === 13 || code === 32) && !!(target && target.closest && target.closest('#debrief, #progress, #past, #watch, .watch-link'));
  }

  function onKeyDown(e) {
    if (e.isComposing) return;
    const code = codeOf(e);
    if (code < 0 || forLink(e.target, code)) return;
    e.preventDefault();
    // A device keyboard types only into the focused field and has no ESC: a key from anywhere
    // else, or an ESC, comes from a keyboard that needs no buttons.
    if (e.target !== typing || code === 27) sawKeyboard();
    pressKey(code);
    if (code === 13 && e.target === typing) restartTyping();
  }

  // ---- touch screens: the device keyboard and the ESC and RETURN buttons ----

  // The device keyboard types into an invisible field. Its text is compared with what it held
  // before: characters removed become backspaces, characters added become keys, so that
  // corrections, suggestions and composed words arrive as the keys that make them. The field
  // starts with one blank, so that a backspace on an empty line still reaches the program.
  const typing = document.getElementById('typing');
  const buttons = document.getElementById('touchkeys');
  const kTypingStart = ' ';
  const kTypingLongest = 256;
  let typed = kTypingStart;
  let touchScreen = !!(window.matchMedia && window.matchMedia('(pointer: coarse), (hover: none)').matches);
  let keyboardSeen = false;

  function showButtons() {
    const on = touchScreen && !keyboardSeen;
    if (document.documentElement.classList.contains('touch') === on) return;
    document.documentElement.classList.toggle('touch', on);
    fit();
  }

  function sawTouch() {
    if (touchScreen) return;
    touchScreen = true;
    showButtons();
  }

  function sawKeyboard() {
    if (keyboardSeen) return;
    keyboardSeen = true;
    showButtons();
  }

  function restartTyping() {
    if (!typing) return;
    typing.value = kTypingStart;
    typed = kTypingStart;
  }

  function typingCode(ch) {
    const c = ch.charCodeAt(0);
    if (ch === '\n' || ch === '\r') return 13;
    return c >= 32 && c <= 126 ? c : -1;
  }

  function onTyping(e) {
    const now = typing.value;
    let same = 0;
    while (same < typed.length && same < now.length && typed[same] === now[same]) same++;
    for (let i = same; i < typed.length; i++) pressKey(8);
    for (const ch of now.slice(same)) {
      const code = typingCode(ch);
      if (code >= 0) pressKey(code);
    }
    typed = now;
    const composing = e.isComposing || (e.inputType || '').indexOf('Composition') >= 0;
    if (!composing) tidyTyping();
  }

  // Outside a composition the field gets its starting blank back and never grows long.
  function tidyTyping() {
    if (typing.value.indexOf(kTypingStart) !== 0 || typing.value.length > kTypingLongest) restartTyping();
  }

  // Focused afresh on every tap: a field that kept the focus after its keyboard was put away
  // would not bring it back.
  function openKeyboard() {
    ensureAudio(); // a tap is the user's action that lets the sound start; the touch alone is not
    if (!typing || ended) return;
    restartTyping();
    if (document.activeElement === typing) typing.blur();
    typing.focus({ preventScroll: true });
  }

  function onButton(e) {
    const code = Number(e.currentTarget.getAttribute('data-key'));
    pressKey(code);
    if (code === 13) restartTyping();
  }

  function watchTouch() {
    canvas.addEventListener('pointerdown', (e) => {
      if (e.pointerType === 'touch' || e.pointerType === 'pen') sawTouch();
      ensureAudio();
    });
    // A tap (or click) on the screen opens the device keyboard.
    canvas.addEventListener('click', openKeyboard);
    if (typing) {
      typing.addEventListener('input', onTyping);
      typing.addEventListener('compositionend', tidyTyping);
    }
    for (const b of buttons ? buttons.querySelectorAll('button') : []) {
      // The buttons never take the focus, so the device keyboard stays open.
      b.addEventListener('pointerdown', (e) => { sawTouch(); e.preventDefault(); });
      b.addEventListener('mousedown', (e) => e.preventDefault());
      b.addEventListener('click', onButton);
    }
    if (window.matchMedia) {
      const mq = window.matchMedia('(pointer: coarse), (hover: none)');
      if (mq.addEventListener) mq.addEventListener('change', () => { if (mq.matches) sawTouch(); });
    }
    showButtons();
  }

  // Sounds the notes when the audio context runs; the tune takes its length either way.
  function playNotes(notes) {
    let total = 0;
    for (const n of notes) total += n[1];
    total = Math.min(Math.max(total, 0), kLongestTune);
    const sounded = !!audio && audio.state === 'running';
    if (sounded && notes.some((n) => n[0] > 0)) {
      const osc = audio.createOscillator();
      const gain = audio.createGain();
      osc.type = 'square';
      gain.gain.setValueAtTime(0, audio.currentTime);
      osc.connect(gain).connect(audio.destination);
      const start = audio.currentTime + 0.005;
      let t = start;
      for (const note of notes) {
        const hz = note[0], seconds = note[1];
        if (hz > 0) {
          osc.frequency.setValueAtTime(hz, t);
          gain.gain.setValueAtTime(kVolume, t);
          gain.gain.setValueAtTime(0, t + seconds * kSounding);
        }
        t += seconds;
      }
      osc.start(start);
      osc.stop(t);
      osc.onended = () => { osc.disconnect(); gain.disconnect(); };
    }
    stats.tunes.push({ at: performance.now(), notes: notes.map((n) => n.slice()), seconds: total, sounded });
    if (stats.tunes.length > kTuneLog) stats.tunes.shift();
    if (total <= 0) return Promise.resolve(); // still one turn of the browser's event loop
    return new Promise((resolve) => setTimeout(() => { noteAsyncifyUse(); resolve(); }, total * 1000));
  }

  function finished(code) {
    ended = true;
    stats.exitStatus = code;
    say(code === 0 ? 'The run has ended. Reload the page to start again.'
                   : 'The run has ended after an error. Reload the page to start again.');
  }

  function askedSeed() {
    const s = query.get('seed');
    if (s === null || !/^[0-9]{1,15}$/.test(s)) return -1;
    return Number(s);
  }

  function askedGreen() { return query.has('green'); }
  function askedDrill() { return query.has('drill'); }
  function askedMinute() {
    const m = query.get('minute');
    return m !== null && /^[0-9]{1,3}$/.test(m) ? Number(m) : -1;
  }

  // Texts the program asks for by number: 0 the record asked to be tried again, 5 the case asked
  // to start, the rest what the debrief's script keeps in the browser's storage (1 a record, 2 the
  // drill's schedule, 3 its rounds, 4 the names of the kept records).
  function pageText(which, name) {
    if (which === 0) return query.get('rewind') || '';
    if (which === 5) return query.get('case') || '';
    return typeof window.vantrelStoredText === 'function' ? window.vantrelStoredText(which, name) : '';
  }

  // The key lines end with a link to the rhythm drill, or back from it, with the same seed and
  // look in the address.
  for (const modes of document.querySelectorAll('.modes')) {
    const keep = new URLSearchParams();
    for (const name of ['seed', 'green']) if (query.has(name)) keep.set(name, query.get(name));
    const drill = new URLSearchParams(keep);
    drill.set('drill', '');
    const link = document.createElement('a');
    link.href = query.has('drill') ? '?' + keep.toString() : '?' + drill.toString();
    link.textContent = query.has('drill') ? 'back to the cases' : 'rhythm drill';
    link.className = 'mode-link';
    modes.appendChild(document.createTextNode(' \u00b7 '));
    modes.appendChild(link);
  }

  // A record to watch: chosen in the file picker (web_debrief.js), which keeps its text for this
  // tab and loads the page again with "?watch". Taken once: a reload after it plays normally.
  const kWatchKey = 'vantrel.watch';
  const watched = (function () {
    if (!query.has('watch')) return new Uint8Array(0);
    let text = null;
    try {
      text = window.sessionStorage.getItem(kWatchKey);
      window.sessionStorage.removeItem(kWatchKey);
    } catch (err) { text = null; }
    return typeof text === 'string' ? new TextEncoder().encode(text) : new Uint8Array(0);
  })();

  function watchBytes() { return watched; }

  function askedSpeed() {
    const n = Number(query.get('speed'));
    return isFinite(n) && n >= 0.1 && n <= 50 ? n : 1;
  }

  function watchRefused(why) { say('This record cannot be watched: ' + why.replace(/^vantrel: /, '')); }


  // The room is chosen before the run starts: ?room= names it, else the switch beside the
  // canvas as this browser last left it. A change of the switch is kept and starts a new run.
  const kRoomKey = 'vantrel-room';
  function storedRoom() {
    try { return window.localStorage.getItem(kRoomKey); } catch (err) { return null; }
  }
  function askedRoom() {
    const named = query.get('room') ?? storedRoom();
    return named === 'current' ? 1 : 0;
  }
  const roomSwitch = document.getElementById('room');
  if (roomSwitch) {
    roomSwitch.value = askedRoom() === 1 ? 'current' : 'classic';
    roomSwitch.addEventListener('change', () => {
      try { window.localStorage.setItem(kRoomKey, roomSwitch.value); } catch (err) { /* kept for this page only */ }
      const next = new URL(window.location.href);
      next.searchParams.delete('room');
      window.location.href = next.toString();
    });
  }
  if (askedRoom() === 1) document.title = 'Vantrel! - current room';

  Module['vantrel'] = { showPage, takeKey, waitKey, playNotes, finished, askedSeed, askedGreen,
                        askedRoom, askedSpeed, watchBytes, watchRefused, askedDrill, askedMinute,
                        pageText, notice: say, stats };
  Module['print'] = (text) => console.log(text);
  Module['printErr'] = (text) => console.warn(text);
  Module['onAbort'] = (what) => {
    ended = true;
    stats.exitStatus = -1;
    say('The program stopped: ' + what + '. Reload the page to start again.');
  };
  Module['onRuntimeInitialized'] = () => say(watched.length ? 'Watching a record: space pauses, RETURN plays to the next minute, ESC stops.' : '');

  window.addEventListener('keydown', onKeyDown);
  window.addEventListener('resize', fit);
  window.addEventListener('orientationchange', fit);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', followKeyboard);
  watchTouch();
  fit();
  watchScale();
  say('Loading\u2026');
})();
