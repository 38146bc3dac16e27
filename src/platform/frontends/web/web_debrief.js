// The debrief under the canvas: the program hands over each finished case record (JSON) and its
// debrief (a whole HTML document) through window.vantrelShowDebrief. The page shows the debrief
// in a frame that runs no scripts, with a button under the canvas that scrolls to it, offers both
// as files, and keeps both in the browser's storage for a list of past cases, each of which
// opens its debrief again. Nothing here touches the canvas or the key queue, and nothing calls
// into the program.
// The toolchain's JavaScript optimiser reads only plain modern JavaScript: no destructuring.
(function () {
  'use strict';

  const kPrefix = 'vantrel.record.'; // one storage entry per record, named by when it was kept
  const kPagePrefix = 'vantrel.debrief.'; // its debrief, under the same stamp
  const kKept = 100;                 // the newest records kept; older ones make room
  const kLongestField = 80;          // characters of a field shown in the list
  const kLargest = 1000000;          // characters; a larger record would empty the list for nothing

  const section = document.getElementById('debrief');
  const frame = document.getElementById('debrief-page');
  const saveRecord = document.getElementById('save-record');
  const saveDebrief = document.getElementById('save-debrief');
  const past = document.getElementById('past');
  const list = document.getElementById('past-list');
  const note = document.getElementById('past-note');
  const clear = document.getElementById('past-clear');
  const rewind = document.getElementById('rewind');
  const rewindMinutes = document.getElementById('rewind-minutes');
  const kDrillPrefix = 'vantrel.drill.round.'; // the drill's rounds, named by when they were kept
  const kDrillSchedule = 'vantrel.drill.schedule';
  const kDrillKept = 200;
  const title = document.getElementById('debrief-title');
  const jump = document.getElementById('jump');
  const toDebrief = document.getElementById('to-debrief');
  const progress = document.getElementById('progress');
  const progressFrame = document.getElementById('progress-page');
  const practise = document.getElementById('practise-next');
  let links = [];     // the files offered for the debrief shown
  let keptLinks = []; // the files offered from the list
  let serial = 0;

  // What the end-to-end test reads back.
  const shown = { debriefs: 0, kept: 0, notKept: 0, progress: 0, next: [] };

  // A record read back may be anything: a field is shown only where it is a plain string or a
  // number; "?" stands for anything else.
  function field(record, path) {
    let v = record;
    for (const name of path) {
      if (!v || typeof v !== 'object' || Array.isArray(v) ||
          !Object.prototype.hasOwnProperty.call(v, name)) return '?';
      v = v[name];
    }
    if (typeof v === 'number' && isFinite(v)) return String(v);
    if (typeof v !== 'string' || !v.trim()) return '?';
    const text = v.trim();
    return text.length > kLongestField ? text.slice(0, kLongestField - 1) + '\u2026' : text;
  }

  // The first of the places a field may stand in that holds one: the record keeps its case's
  // fields at the top (case_file, started, outcome); a nested form (case.file, case.started,
  // end.outcome_text) reads as well.
  function either(record, paths) {
    for (const path of paths) {
      const v = field(record, path);
      if (v !== '?') return v;
    }
    return '?';
  }

  const caseFile = (record) => either(record, [['case_file'], ['case', 'file']]);
  const started = (record) => either(record, [['started'], ['case', 'started']]);
  // A case left before its end has no outcome; how it ended says as much.
  const outcome = (record) => either(record, [['outcome'], ['end', 'outcome_text'], ['ended'], ['end', 'how']]);

  function parsed(text) {
    try { return JSON.parse(text); } catch (err) { return null; }
  }

  // "2026-12-22T07:04:31..." reads as "2026-12-22 07:04"; any other text as it stands.
  function when(record) {
    const t = started(record);
    const m = /^(\d{4}-\d\d-\d\d)[T ](\d\d:\d\d)/.exec(t);
    return m ? m[1] + ' ' + m[2] : t;
  }

  // File names from the case's name and start only, in letters, digits, dots and dashes.
  function fileName(record, extension) {
    const parts = [caseFile(record), started(record)]
      .filter((p) => p !== '?')
      .join('-')
      .replace(/[^A-Za-z0-9.]+/g, '-')
      .replace(/^[-.]+|[-.]+$/g, '')
      .slice(0, 60);
    return 'vantrel-' + (parts || 'case') + extension;
  }

  function offer(link, text, type, name, urls) {
    const url = URL.createObjectURL(new Blob([text], { type: type }));
    urls.push(url);
    link.href = url;
    link.download = name;
  }

  function storage() {
    try { return window.localStorage || null; } catch (err) { return null; }
  }

  // The stored names that begin with `prefix`, sorted; none when the storage cannot be read.
  function namesWith(store, prefix) {
    const names = [];
    try {
      for (let i = 0; i < store.length; i++) {
        const name = store.key(i);
        if (name && name.indexOf(prefix) === 0) names.push(name);
      }
    } catch (err) { return []; }
    return names.sort();
  }

  function keptNames(store) { return namesWith(store, kPrefix); }

  // A record goes with its debrief.
  function forget(store, name) {
    try {
      store.removeItem(name);
      if (name.indexOf(kPrefix) === 0) store.removeItem(kPagePrefix + name.slice(kPrefix.length));
    } catch (err) { /* nothing more to do */ }
  }

  function full(err) {
    return !!err && (err.name === 'QuotaExceededError' || err.name === 'NS_ERROR_DOM_QUOTA_REACHED' ||
                     err.code === 22 || err.code === 1014);
  }

  // Stores `text` under `name`; the oldest records in `names` make room when the storage is full.
  // Only a full storage costs old records: any other refusal, or a text too large to be kept at
  // all, leaves the list as it was.
  function putItem(shelf, names, name, text) {
    for (;;) {
      try {
        shelf.setItem(name, text);
        return true;
      } catch (err) {
        if (!full(err) || !names.length || text.length > kLargest) return false;
        forget(shelf, names.shift());
      }
    }
  }

  // "Try again from here": a link per minute of the record kept under `name`, to this page
  // asking the program to rewind it to that minute (the seed and the look kept).
  function showRewind(record, name) {
    rewindMinutes.textContent = '';
    const minutes = record && Array.isArray(record.minutes) ? record.minutes : [];
    const here = new URLSearchParams(window.location.search);
    for (const m of minutes) {
      const minute = m && typeof m === 'object' ? m.minute : null;
      if (!Number.isInteger(minute) || minute < 0 || minute > 999) continue;
      const ask = new URLSearchParams();
      for (const keepName of ['seed', 'green']) if (here.has(keepName)) ask.set(keepName, here.get(keepName));
      ask.set('rewind', name);
      ask.set('minute', String(minute));
      const link = document.createElement('a');
      link.href = '?' + ask.toString();
      link.textContent = String(minute);
      rewindMinutes.appendChild(link);
    }
    rewind.hidden = !name || rewindMinutes.childNodes.length === 0;
  }

  // The texts the program asks for (web_page.js): 1 a kept record by its name, 2 the drill's
  // schedule, 3 the drill's rounds, oldest first, each followed by a byte 30, 4 the names of the
  // kept records, oldest first, likewise.
  function storedText(which, name) {
    const store = storage();
    if (!store) return '';
    try {
      if (which === 1) return typeof name === 'string' && name.indexOf(kPrefix) === 0 ? store.getItem(name) || '' : '';
      if (which === 2) return store.getItem(kDrillSchedule) || '';
      if (which === 3) {
        let all = '';
        for (const n of drillNames(store)) all += (store.getItem(n) || '') + '\x1e';
        return all;
      }
      if (which === 4) return keptNames(store).map((n) => n + '\x1e').join('');
    } catch (err) { return ''; }
    return '';
  }

  function drillNames(store) { return namesWith(store, kDrillPrefix); }

  // A drill round and the schedule after it; the oldest rounds make room beyond the newest 200.
  function keepDrill(round, schedule) {
    const store = storage();
    if (!store) return;
    const names = drillNames(store);
    while (names.length >= kDrillKept) forget(store, names.shift());
    const stamp = String(Date.now()).padStart(15, '0') + '.' + String(serial++).padStart(6, '0');
    try {
      store.setItem(kDrillPrefix + stamp, round);
      store.setItem(kDrillSchedule, schedule);
    } catch (err) { /* the schedule is rebuilt from the rounds that were kept */ }
  }

  // Keeps the whole record, then its debrief; a record kept without its debrief (no room for
  // both) is still listed and saved. The name the record is kept under, or null.
  function keep(json, html) {
    const shelf = storage();
    if (!shelf) return null;
    const names = keptNames(shelf);
    while (names.length >= kKept) forget(shelf, names.shift());
    const stamp = String(Date.now()).padStart(15, '0') + '.' + String(serial++).padStart(6, '0');
    if (!putItem(shelf, names, kPrefix + stamp, json)) return null;
    if (html) putItem(shelf, names, kPagePrefix + stamp, html);
    return kPrefix + stamp;
  }

  function cell(row, text) {
    const td = document.createElement('td');
    td.textContent = text;
    row.appendChild(td);
    return td;
  }

  function keptPage(store, name) {
    let page = null;
    try { page = store.getItem(kPagePrefix + name.slice(kPrefix.length)); } catch (err) { page = null; }
    return typeof page === 'string' && page ? page : null;
  }

  // The list of kept cases, newest first; every text goes in as text, never as markup.
  function showKept() {
    const store = storage();
    const names = store ? keptNames(store).reverse() : [];
    for (const url of keptLinks) URL.revokeObjectURL(url);
    keptLinks = [];
    list.textContent = '';
    for (const name of names) {
      let text = null;
      try { text = store.getItem(name); } catch (err) { text = null; }
      if (typeof text !== 'string') continue;
      const record = parsed(text);
      const row = document.createElement('tr');
      cell(row, when(record));
      const page = keptPage(store, name);
      if (page) {
        const open = document.createElement('a');
        open.href = '#';
        open.textContent = caseFile(record);
        open.title = 'open the debrief';
        open.addEventListener('click', (e) => {
          e.preventDefault();
          showPage(text, page, when(record) + ' ' + caseFile(record));
          section.scrollIntoView({ block: 'start' });
        });
        cell(row, '').appendChild(open);
      } else {
        cell(row, caseFile(record));
      }
      cell(row, outcome(record));
      const save = document.createElement('a');
      save.href = '#';
      save.textContent = 'save';
      save.addEventListener('click', () => {
        if (save.download) return;
        offer(save, text, 'application/json', fileName(record, '.json'), keptLinks);
      });
      cell(row, '').appendChild(save);
      list.appendChild(row);
    }
    past.hidden = names.length === 0 && !note.textContent;
  }

  // A frame is as tall as its page (the debrief, the progress), so the page scrolls as one.
  function sizeFrameOf(f) {
    try {
      const doc = f.contentDocument;
      if (!doc || !doc.documentElement) return;
      // The root element's box is as tall as the page, whatever the frame's own height.
      const tall = Math.ceil(doc.documentElement.getBoundingClientRect().height);
      if (tall > 0) f.style.height = tall + 'px';
    } catch (err) { /* the frame keeps its own scroll bar */ }
  }

  function sizeFrame() { sizeFrameOf(frame); }

  // The progress of the cases kept, as the program works it out from them, and a button that
  // starts the first case to practise next: the page loads again asking for it, with the seed
  // and the look kept. Shown once this browser keeps a case or a drill round.
  function showProgress(html, nextLines) {
    const store = storage();
    const next = nextLines.split('\n').filter((n) => /^[A-Z]{4}\.[A-Z]$/.test(n));
    shown.progress++;
    shown.next = next;
    const any = !!store && (keptNames(store).length > 0 || drillNames(store).length > 0);
    if (!any || !html) {
      progress.hidden = true;
      return;
    }
    if (next.length) {
      const here = new URLSearchParams(window.location.search);
      const ask = new URLSearchParams();
      for (const keepName of ['seed', 'green']) if (here.has(keepName)) ask.set(keepName, here.get(keepName));
      ask.set('case', next[0]);
      practise.dataset.href = '?' + ask.toString();
      practise.textContent = 'Practise next: ' + next[0];
    }
    practise.hidden = next.length === 0;
    progress.hidden = false; // first, so that the frame has a width to lay the page out in
    progressFrame.srcdoc = html;
  }

  // Shows a debrief in the frame with its two files; `which` names a past case, or is empty for
  // the case just ended.
  function showPage(json, html, which) {
    for (const url of links) URL.revokeObjectURL(url);
    links = [];
    const record = parsed(json);
    offer(saveRecord, json, 'application/json', fileName(record, '.json'), links);
    offer(saveDebrief, html, 'text/html', fileName(record, '.html'), links);
    title.textContent = which ? 'Debrief of ' + which : 'Debrief of the last case';
    section.hidden = false; // first, so that the frame has a width to lay the debrief out in
    frame.srcdoc = html;
  }

  function showDebrief(json, html) {
    showPage(json, html, '');
    shown.debriefs++;
    if (jump.hidden) {
      jump.hidden = false;
      window.dispatchEvent(new Event('resize')); // the canvas makes room for the button
    }
    const name = keep(json, html);
    showRewind(parsed(json), name);
    if (name) {
      shown.kept++;
      note.textContent = '';
    } else {
      shown.notKept++;
      note.textContent = 'This browser could not keep the record of the last case; save it to keep it.';
    }
    showKept();
  }

  window.vantrelShowDebrief = function (jsonText, htmlText) {
    showDebrief(typeof jsonText === 'string' ? jsonText : '', typeof htmlText === 'string' ? htmlText : '');
  };
  window.vantrelShowProgress = function (htmlText, nextText) {
    showProgress(typeof htmlText === 'string' ? htmlText : '', typeof nextText === 'string' ? nextText : '');
  };
  window.vantrelDebriefStats = shown;
  window.vantrelStoredText = storedText;
  window.vantrelKeepDrill = function (round, schedule) {
    if (typeof round === 'string' && typeof schedule === 'string') keepDrill(round, schedule);
  };

  // A link clicked with the mouse or a finger gives the focus back, so that the next RETURN
  // goes to the program rather than to the link again.
  for (const part of [section, past, document.getElementById('watch')]) {
    if (!part) continue;
    part.addEventListener('click', (e) => {
      const link = e.target && e.target.closest ? e.target.closest('a') : null;
      if (link && e.detail > 0) setTimeout(() => link.blur(), 0);
    });
  }
  // The button never takes the focus: the next RETURN still goes to the program.
  toDebrief.addEventListener('mousedown', (e) => e.preventDefault());
  toDebrief.addEventListener('click', () => section.scrollIntoView({ block: 'start' }));
  frame.addEventListener('load', sizeFrame);
  window.addEventListener('resize', sizeFrame);
  progressFrame.addEventListener('load', () => sizeFrameOf(progressFrame));
  window.addEventListener('resize', () => sizeFrameOf(progressFrame));
  practise.addEventListener('click', () => {
    if (practise.dataset.href) window.location.search = practise.dataset.href;
  });
  clear.addEventListener('click', (e) => {
    e.preventDefault();
    const store = storage();
    if (store) for (const name of keptNames(store)) forget(store, name);
    note.textContent = '';
    progress.hidden = true; // the progress of the cases just removed; a new one comes with the next case
    showKept();
  });
  // The links offer their files only once a debrief has been handed over.
  for (const link of [saveRecord, saveDebrief]) {
    link.addEventListener('click', (e) => { if (!link.download) e.preventDefault(); });
  }
  showKept();

  // A record chosen to watch: its text is kept for this tab and the page loads again to watch it
  // (the program reads it once as it starts; see web_page.js).
  const watchFile = document.getElementById('watch-file');
  const watchSpeed = document.getElementById('watch-speed');
  const watchNote = document.getElementById('watch-note');
  const watchPart = document.getElementById('watch');
  for (const link of document.querySelectorAll('.watch-link')) {
    link.addEventListener('click', (e) => {
      e.preventDefault();
      if (e.detail > 0) setTimeout(() => link.blur(), 0);
      watchPart.hidden = false;
      watchPart.scrollIntoView({ block: 'start' });
    });
  }
  watchFile.addEventListener('change', () => {
    const file = watchFile.files && watchFile.files[0];
    if (!file) return;
    if (file.size > 8 * 1024 * 1024) {
      watchNote.textContent = 'That file is larger than a case record can be.';
      return;
    }
    file.text().then((text) => {
      try {
        window.sessionStorage.setItem('vantrel.watch', text);
      } catch (err) {
        watchNote.textContent = 'This browser could not hold the record to watch it.';
        return;
      }
      const speed = Number(watchSpeed.value) || 1;
      window.location.search = '?watch&speed=' + speed;
    }, () => { watchNote.textContent = 'The file could not be read.'; });
  });
})();
