// The page side of the browser front end (web_frontend.cpp): the canvas, the keyboard queue and
// the square-wave speaker. The program calls in here; nothing here calls into the program, since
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

  function say(text) { if (status) status.textContent = text; }

  // Whole device pixels per page pixel where they fit, so that the page stays crisp at any zoom;
  // smaller windows get the page shrunk with its proportions kept.
  function fit() {
    const dpr = window.devicePixelRatio || 1;
    const help = document.getElementById('help');
    const spare = (help ? help.offsetHeight : 0) + (status ? status.offsetHeight : 0) + 24;
    const w = Math.max(1, document.documentElement.clientWidth - 16);
    const h = Math.max(1, window.innerHeight - spare);
    const steps = Math.floor(Math.min(w * dpr / kBoxWidth, h * dpr / kBoxHeight));
    const scale = steps >= 1 ? steps / dpr : Math.min(w / kBoxWidth, h / kBoxHeight);
    canvas.style.width = (kBoxWidth * scale) + 'px';
    canvas.style.height = (kBoxHeight * scale) + 'px';
  }

  // A change of device pixels alone (the window moved to another screen) is no resize.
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

  function onKeyDown(e) {
    if (e.isComposing) return;
    const code = codeOf(e);
    if (code < 0) return;
    e.preventDefault();
    ensureAudio();
    if (ended) return;
    stats.lastKeyAt = performance.now();
    if (stats.firstKeyAt < 0) stats.firstKeyAt = stats.lastKeyAt;
    if (keys.length < kMaxHeldKeys) keys.push(code);
    wake();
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

  Module['vantrel'] = { showPage, takeKey, waitKey, playNotes, finished, askedSeed, askedGreen, stats };
  Module['print'] = (text) => console.log(text);
  Module['printErr'] = (text) => console.warn(text);
  Module['onAbort'] = (what) => {
    ended = true;
    stats.exitStatus = -1;
    say('The program stopped: ' + what + '. Reload the page to start again.');
  };
  Module['onRuntimeInitialized'] = () => say('');

  window.addEventListener('keydown', onKeyDown);
  canvas.addEventListener('pointerdown', ensureAudio);
  window.addEventListener('resize', fit);
  fit();
  watchScale();
  say('Loading\u2026');
})();
