// Plays the browser build in headless Chromium the way a user would and compares every page the
// canvas shows, pixel for pixel, with the picture a headless run of the same keys draws: on a
// desktop window, on a phone, a tablet and a laptop (the page's fit, the device keyboard, the
// on-screen keys), through a fibrillation and an agonal minute, and with a debrief handed to the
// page under the canvas (the button that scrolls to it, past cases reopened as debriefs); a phone
// asked to turn and followed above its keyboard; a long debrief read on a phone and printed. Run
// by web_chromium.sh, which builds the page, serves it on 127.0.0.1 and finds the tools:
//   node web_chromium.mjs URL PROGRAM DATA_DIR WORK_DIR NODE_MODULES_DIR CHROMIUM
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';

const [url, program, dataDir, work, modules, chromiumPath] = process.argv.slice(2);
// Set by web_chromium.sh when the sources hold the case recorder, which hands a debrief over.
const recorderBuilt = process.env.VANTREL_WEB_RECORDER === '1';
const { chromium } = createRequire(path.join(modules, 'x.js'))('playwright-core');

let failures = 0;
let step = 'start';
const fail = (what) => { failures++; console.log(`FAIL [${step}]: ${what}`); };
const check = (ok, what) => { if (!ok) fail(what); return ok; };
const figures = [];

// The picture a headless run of the key script draws, as base64 PNG.
let refCount = 0;
function reference(keys, seed = 1, more = []) {
  const file = path.join(work, `ref${refCount++}.png`);
  const r = spawnSync(program, ['--headless', '--seed', String(seed), '--data', dataDir, '--keys', keys,
                                '--screenshot', file, ...more], { encoding: 'utf8' });
  if (!fs.existsSync(file)) throw new Error(`no reference picture for ${keys}: ${r.stderr}`);
  return { png: fs.readFileSync(file).toString('base64'), text: r.stdout, err: r.stderr };
}

// Lit pixels of the canvas against the reference picture (640 x 400: each page row twice, each
// 40-column pixel 2 wide), and the canvas size.
async function compare(page, png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const rc = document.createElement('canvas');
    rc.width = img.width;
    rc.height = img.height;
    const rctx = rc.getContext('2d');
    rctx.drawImage(img, 0, 0);
    const ref = rctx.getImageData(0, 0, rc.width, rc.height).data;
    const screen = document.getElementById('screen');
    const got = screen.getContext('2d').getImageData(0, 0, screen.width, screen.height).data;
    const sx = rc.width / screen.width, sy = rc.height / screen.height;
    let mismatches = 0, lit = 0;
    for (let y = 0; y < screen.height; y++) {
      for (let x = 0; x < screen.width; x++) {
        const a = got[(y * screen.width + x) * 4] > 127 || got[(y * screen.width + x) * 4 + 1] > 127;
        const b = ref[(y * sy * rc.width + x * sx) * 4] > 127;
        if (a) lit++;
        if (a !== b) mismatches++;
      }
    }
    return { width: screen.width, height: screen.height, mismatches, lit };
  }, png);
}

const stats = (page) => page.evaluate(() => {
  const s = Module.vantrel.stats;
  return { frames: s.frames, waits: s.waits, waiting: s.waiting, keysTaken: s.keysTaken,
           lastKeyAt: s.lastKeyAt, lastFrameAt: s.lastFrameAt, lastPaintAt: s.lastPaintAt,
           firstFrameAt: s.firstFrameAt, exitStatus: s.exitStatus, tunes: s.tunes,
           asyncifyMax: s.asyncifyMax, firstKeyAt: s.firstKeyAt };
});

// Waits until the program sits in a key wait that began after `waitsBefore` waits.
async function settle(page, waitsBefore, ms = 15000) {
  await page.waitForFunction((n) => {
    const s = Module.vantrel.stats;
    return s.exitStatus !== null || (s.waiting && s.waits > n);
  }, waitsBefore, { timeout: ms });
}

// Presses the keys (each a Playwright key name or text, or a function that acts on the page),
// waits for the next key wait and compares the canvas with the headless picture of `script`.
async function expectPage(page, name, script, press, expectWidth, seed = 1) {
  step = name;
  const before = await stats(page);
  for (const k of press) {
    if (typeof k === 'function') await k(page);
    else if (k.length === 1 || ['Enter', 'Escape', 'Backspace'].includes(k)) await page.keyboard.press(k);
    else await page.keyboard.type(k);
  }
  await settle(page, before.waits);
  const ref = reference(script, seed);
  const c = await compare(page, ref.png);
  check(c.width === expectWidth && c.height === 200,
        `canvas is ${c.width} x ${c.height}, expected ${expectWidth} x 200`);
  check(c.lit > 0, 'the canvas is blank');
  check(c.mismatches === 0, `${c.mismatches} pixels differ from the headless picture; it shows:\n${ref.text}`);
  return ref.text;
}

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

const kBrowserArgs = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                      '--disable-background-networking', '--disable-component-update', '--disable-sync'];

async function main() {
  const browser = await chromium.launch({ executablePath: chromiumPath, headless: true, args: kBrowserArgs });
  try {
    const desktop = await browser.newContext({ viewport: { width: 1400, height: 900 } });
    await playRun(desktop);
    await timeTheOpening(desktop);
    await desktop.close();
    for (const device of kDevices) await playOnDevice(browser, device);
    await measureSizes(browser);
    await compareStrips(browser);
    await showDebriefs(browser);
    await debriefAfterCase(browser);
    await phoneHints(browser);
    await debriefOnPhoneAndPaper(browser);
    await watchInBrowser(browser);
    await chooseRoom(browser);
    await rewindFromTheDebrief(browser);
    await drillInThePage(browser);
    await progressInThePage(browser);
  } finally {
    await browser.close();
  }
}

// The room switch beside the canvas: classic at first; choosing the current room starts a new
// run in it, names it in the title and is remembered by the browser for the next visit.
async function chooseRoom(browser) {
  step = 'room switch';
  const context = await browser.newContext({ viewport: { width: 1400, height: 900 } });
  const page = await openPage(context, '?seed=1');
  const before = await page.evaluate(() => ({ room: document.getElementById('room').value, title: document.title }));
  check(before.room === 'classic' && before.title === 'Vantrel!', `a first visit shows ${JSON.stringify(before)}`);
  await Promise.all([page.waitForNavigation(), page.selectOption('#room', 'current')]);
  await page.waitForFunction(() => window.Module && Module.vantrel && Module.vantrel.stats.frames > 0);
  const after = await page.evaluate(() => ({ room: document.getElementById('room').value, title: document.title,
                                             kept: window.localStorage.getItem('vantrel-room'),
                                             asked: Module.vantrel.askedRoom() }));
  check(after.room === 'current' && /current room/.test(after.title) && after.kept === 'current' && after.asked === 1,
        `after choosing the current room: ${JSON.stringify(after)}`);
  const again = await openPage(context, '?seed=1');
  const remembered = await again.evaluate(() => document.getElementById('room').value);
  check(remembered === 'current', `the next visit shows the ${remembered} room`);
  const named = await openPage(context, '?seed=1&room=classic');
  check(await named.evaluate(() => Module.vantrel.askedRoom()) === 0, '?room=classic does not name the classic room');
  figures.push('room switch: current chosen, named in the title, remembered for the next visit');
  await context.close();
}

// A whole run: opening graphic, title, menus, a case, an order, the escape menu, the end.
async function playRun(context) {
  const page = await context.newPage();
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  page.on('pageerror', (e) => fail(`page error: ${e.message}`));
  // A slow fallback load, a refused audio context or a missing file all show up here.
  page.on('console', (m) => {
    if (/willReadFrequently/.test(m.text())) return; // the test's own pixel readbacks
    if (m.type() === 'warning' || m.type() === 'error') fail(`console ${m.type()}: ${m.text()}`);
  });

  step = 'load';
  const start = Date.now();
  await page.goto(url + '?seed=1');
  await page.waitForFunction(() => window.Module && Module.vantrel && Module.vantrel.stats.frames > 0);
  let s = await stats(page);
  figures.push(`first frame (opening graphic) ${s.firstFrameAt.toFixed(0)} ms after navigation`);
  const c = await page.evaluate(() => {
    const el = document.getElementById('screen');
    const r = el.getBoundingClientRect();
    return { w: el.width, h: el.height, cssW: r.width, cssH: r.height,
             rendering: getComputedStyle(el).imageRendering,
             help: document.getElementById('help').textContent };
  });
  check(c.w === 320 && c.h === 200, `the opening graphic is drawn in ${c.w} x ${c.h}, expected 320 x 200`);
  check(Math.abs(c.cssW / c.cssH - 1.6) < 0.01, `the page is shown ${c.cssW} x ${c.cssH}, not 8:5`);
  check(c.cssW === 1280, `at 1400 x 900 the page should be 1280 px wide (2 x 4 per pixel), is ${c.cssW}`);
  check(c.rendering === 'pixelated', `image-rendering is ${c.rendering}`);
  check(/RETURN/.test(c.help) && /ESC/.test(c.help), 'the key line under the canvas is missing');

  // The beeps keep their time before any key: the first key press is what opens the speaker.
  await page.waitForFunction(() => Module.vantrel.stats.tunes.length >= 3, null, { timeout: 5000 });
  s = await stats(page);
  const beeps = s.tunes.slice(0, 3);
  for (const t of beeps) {
    check(t.notes.length === 2 && Math.abs(t.notes[0][0] - 392) < 0.5 && t.notes[0][1] === 0.25 &&
          t.notes[1][0] === 0 && t.notes[1][1] === 0.5, `beep ${JSON.stringify(t.notes)}`);
    check(!t.sounded, 'a tune sounded before the first key press');
  }
  const gap = (beeps[2].at - beeps[0].at) / 2000;
  check(gap > 0.7 && gap < 0.85, `beeps ${gap.toFixed(3)} s apart, expected 0.75 s`);

  // RETURN during the beeps cuts the opening short (a typed-ahead key seen by a poll); the title
  // page then waits for its own RETURN.
  await expectPage(page, 'title', '{NOW}{RET}', ['Enter'], 320);
  s = await stats(page);
  figures.push(`title page ${(s.lastFrameAt - s.lastKeyAt).toFixed(1)} ms after the key that cuts the opening short`);
  await expectPage(page, 'main menu', '{NOW}{RET}{RET}', ['Enter'], 640);
  await expectPage(page, 'reminder', '{NOW}{RET}{RET}E', ['E'], 640);
  await expectPage(page, 'history', '{NOW}{RET}{RET}E{RET}', ['Enter'], 640);
  const base = '{NOW}{RET}{RET}E{RET}{RET}';
  const monitor = await expectPage(page, 'order prompt', base, ['Enter'], 640);
  check(/ORDERS:/.test(monitor), 'no order prompt');

  // Key to echo, one key at a time; then the rest of the order typed in one burst, faster than
  // the program takes it.
  step = 'echo';
  const latencies = [], paints = [];
  for (const k of 'start') {
    const before = await stats(page);
    await page.keyboard.press(k);
    await settle(page, before.waits);
    // The paint after the echo's frame, not one still due for the frame before it.
    await page.waitForFunction(() => Module.vantrel.stats.lastPaintAt > Module.vantrel.stats.lastFrameAt);
    const after = await stats(page);
    latencies.push(after.lastFrameAt - after.lastKeyAt);
    paints.push(after.lastPaintAt - after.lastKeyAt);
  }
  figures.push(`key to echo: drawn after ${median(latencies).toFixed(2)} ms (median, max ${Math.max(...latencies).toFixed(2)}), on screen after ${median(paints).toFixed(1)} ms (median, max ${Math.max(...paints).toFixed(1)})`);
  const typed = await expectPage(page, 'typed order', base + 'start an ix{BS}v',
                                 [' an ix', 'Backspace', 'v'], 640);
  check(/ORDERS: {2}start an iv</.test(typed), `the order is not echoed:\n${typed}`);
  const reply = await expectPage(page, 'order reply', base + 'start an ix{BS}v{RET}', ['Enter'], 640);
  check(/Head Nurse: Starting IV/.test(reply), 'no reply to the order');

  // ESC abandons the wait for good and jumps to the escape menu; R resumes with a new minute.
  const escape = await expectPage(page, 'escape menu', base + 'start an ix{BS}v{RET}{ESC}', ['Escape'], 640);
  check(/R {2}= RESUME/.test(escape), 'no escape menu');
  await expectPage(page, 'resume', base + 'start an ix{BS}v{RET}{ESC}R', ['R'], 640);
  await expectPage(page, 'escape again', base + 'start an ix{BS}v{RET}{ESC}R{ESC}', ['Escape'], 640);

  step = 'end';
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => Module.vantrel.stats.exitStatus !== null, null, { timeout: 5000 });
  s = await stats(page);
  check(s.exitStatus === 0, `the run ended with status ${s.exitStatus}`);
  const status = await page.evaluate(() => document.getElementById('status').textContent);
  check(/ended/.test(status), `no word of the end under the canvas: "${status}"`);
  const audio = await page.evaluate(() => Module.vantrel.stats.audioState);
  const later = s.tunes.filter((t) => t.at > s.firstKeyAt);
  check(later.length > 0, 'no tune after the first key');
  if (audio === 'running') check(later.every((t) => t.sounded), 'a tune after the first key was silent');
  figures.push(`audio after the first key: ${audio}; ${later.filter((t) => t.sounded).length} of ${later.length} later tunes sounded`);
  figures.push(`deepest wait used ${s.asyncifyMax} bytes of the saved-stack buffer`);
  check(s.asyncifyMax > 0 && s.asyncifyMax < 65536 / 4,
        `the deepest wait used ${s.asyncifyMax} bytes of the 64 KiB saved-stack buffer`);

  step = 'network';
  const origin = new URL(url).origin;
  const foreign = requests.filter((r) => !r.startsWith(origin) && !r.startsWith('data:'));
  check(foreign.length === 0, `requests outside the page: ${foreign.join(' ')}`);
  const names = [...new Set(requests.filter((r) => r.startsWith(origin))
                                    .map((r) => new URL(r).pathname))].sort();
  check(JSON.stringify(names) === JSON.stringify(['/', '/vantrel.js', '/vantrel.wasm']),
        `the page loaded ${names.join(' ')}`);
  figures.push(`whole run in the browser: ${((Date.now() - start) / 1000).toFixed(1)} s`);
  await page.close();
}

// Where the canvas stands against the room the page leaves it: the window less the page's
// padding and everything else on the page (the lines under it, the on-screen keys under or
// beside it).
async function measureFit(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const main = document.querySelector('main');
    const deck = document.getElementById('deck');
    const r = canvas.getBoundingClientRect();
    const doc = document.documentElement;
    const style = getComputedStyle(main);
    const pad = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
    const keys = document.getElementById('touchkeys');
    return {
      w: r.width, h: r.height, right: r.right, bottom: r.bottom, dpr: window.devicePixelRatio,
      freeW: doc.clientWidth - pad - (deck.offsetWidth - r.width),
      freeH: window.innerHeight - (main.offsetHeight - r.height),
      pageH: main.offsetHeight, viewW: doc.clientWidth, viewH: window.innerHeight,
      keys: keys.offsetWidth > 0, beside: getComputedStyle(deck).flexDirection === 'row',
    };
  });
}

// The fit rule: whole device pixels per page pixel when they fill at least 90 % of the room's
// width or height, else the room filled; the page kept whole in the window at 8:5.
function checkFit(f, what) {
  const fill = Math.min(f.freeW / 640, f.freeH / 400);
  const steps = Math.floor(fill * f.dpr + 1e-6);
  const crisp = steps >= 1 && steps / f.dpr >= 0.9 * fill;
  const scale = f.w / 640;
  const share = Math.max(f.w / f.freeW, f.h / f.freeH);
  check(Math.abs(f.w / f.h - 1.6) < 0.01, `${what}: shown ${f.w} x ${f.h}, not 8:5`);
  check(f.right <= f.viewW + 0.5 && f.pageH <= f.viewH + 0.5,
        `${what}: the page (${f.w} x ${f.h}, ${f.pageH} tall) does not fit in ${f.viewW} x ${f.viewH}`);
  check(share >= 0.9, `${what}: shown ${f.w} x ${f.h}, ${(100 * share).toFixed(1)} % of the free ${f.freeW.toFixed(0)} x ${f.freeH.toFixed(0)}`);
  if (crisp) {
    check(Math.abs(scale - steps / f.dpr) < 1e-3,
          `${what}: ${steps} device pixels per pixel fill the room well, but the scale is ${scale}`);
  } else {
    check(scale >= fill - 1 / (640 * f.dpr) - 1e-3 && scale <= fill + 1e-3,
          `${what}: the room asks for a scale of ${fill.toFixed(4)}, shown at ${scale.toFixed(4)}`);
  }
  return { share, crisp };
}

// The page keeps the monitor's 8:5 picture at any window size and zoom, with whole device pixels
// per page pixel where they fill the room, else the room filled.
async function checkSizes(context, page) {
  const cdp = await context.newCDPSession(page);
  const cases = [
    { width: 1400, height: 900, scale: 1, css: 1280 },  // 2 per pixel fill 94 % of the width
    { width: 1000, height: 720, scale: 1, css: 984 },   // 1 per pixel would fill 65 %: the width
                                                        // (at 700 the rows under the canvas, the
                                                        // room switch among them, make it the height)
    { width: 1400, height: 900, scale: 1.25, css: null },
    { width: 1399, height: 900, scale: 2, css: 1280 },  // emulation fires no resize for the scale alone
    { width: 500, height: 400, scale: 1, css: null },
  ];
  for (const k of cases) {
    step = `size ${k.width} x ${k.height} at ${k.scale}`;
    await cdp.send('Emulation.setDeviceMetricsOverride',
                   { width: k.width, height: k.height, deviceScaleFactor: k.scale, mobile: false });
    await page.waitForFunction((k) => window.innerWidth === k.width && window.devicePixelRatio === k.scale, k);
    await page.waitForTimeout(50);
    const f = await measureFit(page);
    checkFit(f, step);
    if (k.css !== null) check(f.w === k.css, `shown ${f.w} px wide, expected ${k.css}`);
  }
  await cdp.send('Emulation.clearDeviceMetricsOverride');
  await cdp.detach();
}

// Without a key the opening graphic beeps 19 times (0.75 s each) before the title page; green
// phosphor on request; the page fits any window.
async function timeTheOpening(context) {
  step = 'opening timed';
  const page = await context.newPage();
  page.on('pageerror', (e) => fail(`page error: ${e.message}`));
  await page.goto(url + '?green'); // and no seed: the clock seeds the run
  await checkSizes(context, page);
  step = 'opening timed';
  await settle(page, 0, 30000);
  const s = await stats(page);
  const title = s.lastFrameAt;
  figures.push(`title page without a key: ${(title / 1000).toFixed(2)} s after navigation`);
  check(s.tunes.length === 19, `${s.tunes.length} beeps, expected 19`);
  const length = (s.tunes[18].at - s.tunes[0].at) / 18000;
  check(length > 0.74 && length < 0.80, `beeps ${length.toFixed(3)} s apart, expected 0.75 s`);
  const colour = await page.evaluate(() => {
    const el = document.getElementById('screen');
    const d = el.getContext('2d').getImageData(0, 0, el.width, el.height).data;
    for (let i = 0; i < d.length; i += 4) if (d[i] || d[i + 1] || d[i + 2]) return [d[i], d[i + 1], d[i + 2]];
    return null;
  });
  check(colour && colour[1] > 200 && colour[0] < 100 && colour[2] < 150,
        `green phosphor asked for, a lit pixel is ${JSON.stringify(colour)}`);
  const c = await compare(page, reference('').png);
  check(c.mismatches === 0, `${c.mismatches} pixels of the title page differ from the headless picture`);
  await page.close();
}

// Page errors and console warnings fail the test (the test's own pixel readbacks aside, and the
// browser's word that it refused a script where the test asks it to).
function watchErrors(page, refused) {
  page.on('pageerror', (e) => fail(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (/willReadFrequently/.test(m.text())) return;
    if (refused && /^Blocked script execution in 'about:srcdoc'/.test(m.text())) {
      refused.count++;
      return;
    }
    if (m.type() === 'warning' || m.type() === 'error') fail(`console ${m.type()}: ${m.text()}`);
  });
}

async function openPage(context, query, refused) {
  const page = await context.newPage();
  watchErrors(page, refused);
  await page.goto(url + query);
  await page.waitForFunction(() => window.Module && Module.vantrel && Module.vantrel.stats.frames > 0);
  return page;
}

const kDevices = [
  { name: 'phone', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  { name: 'tablet', viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  { name: 'laptop', viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false },
];

function deviceContext(browser, d) {
  return browser.newContext({ viewport: d.viewport, deviceScaleFactor: d.deviceScaleFactor,
                              isMobile: d.isMobile, hasTouch: d.hasTouch });
}

// The first screens and an order on a phone, a tablet and a laptop. On the touch screens every key
// comes from a tap on the on-screen keys or from the device keyboard's field (text committed,
// a word composed and corrected, a backspace), never from a key event with a keyboard position;
// the laptop types on its keyboard. Every page matches the headless picture of the same keys.
async function playOnDevice(browser, d) {
  const context = await deviceContext(browser, d);
  const page = await openPage(context, '?seed=1');
  step = `${d.name}: fit`;
  checkFit(await measureFit(page), d.name);
  const shown = await page.evaluate(() => document.getElementById('key-esc').offsetWidth > 0);
  check(shown === d.hasTouch, `${d.name}: the ESC and RETURN buttons are ${shown ? 'shown' : 'hidden'}`);

  step = `${d.name}: tap`;
  if (d.hasTouch) await page.tap('#screen');
  else await page.click('#screen');
  const focused = await page.evaluate(() => document.activeElement && document.activeElement.id);
  check(focused === 'typing', `a tap on the screen leaves the focus on ${focused}, not the typing field`);

  const cdp = await context.newCDPSession(page);
  const touch = d.hasTouch;
  const ret = touch ? (p) => p.tap('#key-ret') : 'Enter';
  const esc = touch ? (p) => p.tap('#key-esc') : 'Escape';
  const text = (t) => (touch ? (p) => p.keyboard.insertText(t) : t);
  const compose = (t) => () => cdp.send('Input.imeSetComposition', { text: t, selectionStart: t.length, selectionEnd: t.length });
  // What a device keyboard does for a backspace: the field loses its last character; in an
  // empty field nothing happens and no event comes.
  const erase = (p) => p.evaluate(() => {
    const field = document.getElementById('typing');
    if (field.value === '') return;
    field.value = field.value.slice(0, -1);
    field.dispatchEvent(new InputEvent('input', { inputType: 'deleteContentBackward', bubbles: true }));
  });
  const width = 640;
  await expectPage(page, `${d.name}: title`, '{NOW}{RET}', [ret], 320);
  await expectPage(page, `${d.name}: main menu`, '{NOW}{RET}{RET}', [ret], width);
  await expectPage(page, `${d.name}: reminder`, '{NOW}{RET}{RET}E', [text('E')], width);
  await expectPage(page, `${d.name}: history`, '{NOW}{RET}{RET}E{RET}', [ret], width);
  const prompt = '{NOW}{RET}{RET}E{RET}{RET}';
  await expectPage(page, `${d.name}: order prompt`, prompt, [ret], width);
  // A backspace on the empty line after a RETURN still reaches the program.
  const before = (await stats(page)).keysTaken;
  await expectPage(page, `${d.name}: backspace on an empty line`, prompt + '{BS}', [touch ? erase : 'Backspace'], width);
  const oneKey = (await stats(page)).keysTaken - before;
  check(oneKey === 1, `a backspace on an empty line reached the program as ${oneKey} keys`);
  const base = prompt + '{BS}';
  const order = touch ? [text('start an '), compose('ix'), compose('iv'), () => cdp.send('Input.insertText', { text: 'iv' })]
                      : ['start an ix', 'Backspace', 'v'];
  const typed = await expectPage(page, `${d.name}: typed order`, base + 'start an ix{BS}v', order, width);
  check(/ORDERS: {2}start an iv</.test(typed), `the order is not echoed:\n${typed}`);
  const reply = await expectPage(page, `${d.name}: order reply`, base + 'start an ix{BS}v{RET}', [ret], width);
  check(/Head Nurse: Starting IV/.test(reply), 'no reply to the order');
  const still = await page.evaluate(() => document.activeElement && document.activeElement.id);
  check(still === 'typing', `after the RETURN button the focus is on ${still}: the device keyboard would close`);
  const escape = await expectPage(page, `${d.name}: escape menu`, base + 'start an ix{BS}v{RET}{ESC}', [esc], width);
  check(/R {2}= RESUME/.test(escape), 'no escape menu');
  const resumed = base + 'start an ix{BS}v{RET}{ESC}R';
  await expectPage(page, `${d.name}: resume`, resumed, [text('R')], width);
  if (touch) {
    // Three backspaces on a two-letter line: the third finds the line empty and still arrives,
    // and so does the next one after a letter.
    const taken = (await stats(page)).keysTaken;
    await expectPage(page, `${d.name}: backspaces`, resumed + 'xy{BS}{BS}{BS}', [text('xy'), erase, erase, erase], width);
    const keysIn = (await stats(page)).keysTaken - taken;
    check(keysIn === 5, `two letters and three backspaces reached the program as ${keysIn} keys`);
    await expectPage(page, `${d.name}: typed after backspaces`, resumed + 'xy{BS}{BS}{BS}o{BS}{BS}k',
                     [text('o'), erase, erase, text('k')], width);
  }

  if (d.name === 'phone') {
    step = 'phone: turned sideways';
    await page.setViewportSize({ width: d.viewport.height, height: d.viewport.width });
    await page.waitForTimeout(100);
    const f = await measureFit(page);
    checkFit(f, step);
    check(f.keys && f.beside, 'held sideways, the on-screen keys are not beside the screen');
    await page.setViewportSize(d.viewport);
    await page.waitForTimeout(100);
    checkFit(await measureFit(page), 'phone: upright again');
  }
  if (touch) {
    // A key typed outside the device keyboard's field: a hardware keyboard is there and the
    // buttons go.
    step = `${d.name}: hardware keyboard`;
    await page.evaluate(() => document.activeElement.blur());
    await expectPage(page, step, resumed + 'xy{BS}{BS}{BS}o{BS}{BS}kh', ['h'], width);
    const f = await measureFit(page);
    check(!f.keys, 'the on-screen keys stay after a hardware key');
    checkFit(f, step);
  }
  await cdp.detach();
  await context.close();
}

// The drawn page at the sizes people use, and the fit rule over every width from 320 to 3840.
async function measureSizes(browser) {
  const sizes = [
    { name: '320 x 568 phone', viewport: { width: 320, height: 568 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    { name: '390 x 844 phone', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    { name: '844 x 390 phone sideways', viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    { name: '768 x 1024 tablet', viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    { name: '1280 x 800 laptop', viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false },
    { name: '1920 x 1080 desktop', viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false },
    { name: '3840 x 2160 desktop', viewport: { width: 3840, height: 2160 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false },
  ];
  for (const d of sizes) {
    step = `size ${d.name}`;
    const context = await deviceContext(browser, d);
    const page = await openPage(context, '?seed=1');
    const f = await measureFit(page);
    const r = checkFit(f, d.name);
    figures.push(`page at ${d.name} (DPR ${d.deviceScaleFactor}): drawn ${f.w.toFixed(1)} x ${f.h.toFixed(1)} CSS px, ` +
                 `${(100 * r.share).toFixed(0)} % of the free room, ${r.crisp ? `${Math.round(f.w * f.dpr / 640)} device px per pixel` : 'scaled to fill'}`);
    await context.close();
  }
  for (const touch of [false, true]) {
    const context = await browser.newContext({ viewport: { width: 320, height: 480 }, hasTouch: touch, isMobile: touch,
                                               deviceScaleFactor: touch ? 2 : 1 });
    const page = await openPage(context, '?seed=1');
    for (let width = 320; width <= 3840; width += 160) {
      for (const ratio of [0.5625, 1, 2]) {
        const height = Math.max(320, Math.round(width * ratio));
        step = `sweep ${width} x ${height}${touch ? ' touch' : ''}`;
        await page.setViewportSize({ width, height });
        await page.waitForFunction((w) => document.documentElement.clientWidth === w, width);
        await page.evaluate(() => new Promise((r) => requestAnimationFrame(r)));
        checkFit(await measureFit(page), step);
      }
    }
    await context.close();
  }
}

// The headless key script as key presses: each key waits until the program waits again, so no key
// sits in the queue when a screen empties it.
function scriptKeys(script) {
  const names = { '{RET}': 'Enter', '{ESC}': 'Escape', '{BS}': 'Backspace', '{DEL}': 'Delete', '{{': '{' };
  const out = [];
  for (let i = 0; i < script.length;) {
    if (script.startsWith('{NOW}', i)) { i += 5; continue; }
    const token = Object.keys(names).find((t) => script.startsWith(t, i));
    if (token) { out.push(names[token]); i += token.length; } else { out.push(script[i++]); }
  }
  return out;
}

async function playScript(page, script) {
  for (const key of scriptKeys(script)) {
    const before = await stats(page);
    await page.keyboard.press(key);
    await settle(page, before.waits);
  }
}

// The first seed whose run of `keys` stands in the rhythm `code` (read off the debug screen).
function seedInRhythm(keys, code) {
  for (let seed = 1; seed <= 300; seed++) {
    const r = spawnSync(program, ['--headless', '--seed', String(seed), '--data', dataDir, '--keys',
                                  keys + 'debug{RET}{SHOW}'], { encoding: 'utf8' });
    const m = [...r.stdout.matchAll(/ry%= *(-?\d+)/g)];
    if (m.length && Number(m[m.length - 1][1]) === code) return seed;
  }
  return null;
}

// The strips drawn from random draws: a fibrillation minute and an agonal minute look the same
// in the browser as in the native program.
async function compareStrips(browser) {
  const strips = [
    { name: 'fibrillation minute', rhythm: 1, keys: '{NOW}{RET}{RET}SBA{RET}{RET}' },
    // A shock of more than 8 J/kg damages a child's heart; with epinephrine the asystole then
    // gives way to an agonal rhythm. Only a quick road to that strip, not a management.
    { name: 'agonal minute', rhythm: 4,
      keys: '{NOW}{RET}{RET}SDC{RET}{RET}start an iv{RET}{RET}defib 360{RET}{RET}defib 100{RET}{RET}' +
            'epinephrine 0.1 mg iv{RET}' },
  ];
  const context = await deviceContext(browser, kDevices[2]);
  for (const s of strips) {
    step = s.name;
    const seed = seedInRhythm(s.keys, s.rhythm);
    if (!check(seed !== null, `no seed of 1 to 300 reaches the ${s.name}`)) continue;
    const page = await openPage(context, `?seed=${seed}`);
    await playScript(page, s.keys);
    const ref = reference(s.keys, seed);
    check(/Elapsed time/.test(ref.text), `the ${s.name} is not a minute of a case:\n${ref.text}`);
    const c = await compare(page, ref.png);
    check(c.width === 640 && c.lit > 0, `canvas ${c.width} x ${c.height} with ${c.lit} lit pixels`);
    check(c.mismatches === 0, `${c.mismatches} pixels of the ${s.name} (seed ${seed}) differ from the headless picture`);
    figures.push(`${s.name}: seed ${seed}, ${c.lit} lit pixels, ${c.mismatches} differ`);
    await page.close();
  }
  await context.close();
}

// A record and a debrief handed to the page as the program hands them over. The debrief holds
// typed markup as text and a script of its own, which must not run.
const kRecord = JSON.stringify({
  schema: 1, case_file: 'EASY.A', started: '2026-12-22 07:04:31', front_end: 'browser',
  minutes: [{ minute: 0, rhythm: 1, rhythm_name: 'ventricular fibrillation' }],
  orders: [{ minute: 0, text: '<script>alert(1)</script>' }],
  ended: 'transfer', outcome: 'Survived to the coronary care unit.',
});
const kDebrief = '<!doctype html><html><head><meta charset="utf-8"><style>body{font:14px sans-serif}' +
  '.tall{height:900px}</style></head><body><h1>Debrief: EASY.A</h1>' +
  '<p id="typed">Typed: &lt;script&gt;alert(1)&lt;/script&gt;</p>' +
  '<svg width="200" height="50"><rect width="200" height="50" fill="#ccc"/></svg>' +
  '<script>window.parent.debriefScriptRan = true; document.body.dataset.ran = "yes";</script>' +
  '<div class="tall">timeline</div><p id="last">end of the debrief</p></body></html>';

const canvasHash = (page) => page.evaluate(() => {
  const el = document.getElementById('screen');
  const d = el.getContext('2d').getImageData(0, 0, el.width, el.height).data;
  let h = 2166136261;
  for (let i = 0; i < d.length; i++) h = Math.imul(h ^ d[i], 16777619) >>> 0;
  return `${el.width}x${el.height}:${h}`;
});

const keptRecords = (page) => page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('vantrel.record.')).length);

// The debrief under the canvas, its save links, the list of kept cases and its clearing; the
// canvas and the keys as they were.
async function showDebriefs(browser) {
  const context = await deviceContext(browser, kDevices[2]);
  const refused = { count: 0 };
  const page = await openPage(context, '?seed=1', refused);
  await expectPage(page, 'debrief: title', '{NOW}{RET}', ['Enter'], 320);
  step = 'debrief: shown';
  const before = await canvasHash(page);
  const hidden = await page.evaluate(() => [document.getElementById('debrief').hidden, document.getElementById('past').hidden]);
  check(hidden[0] && hidden[1], 'a debrief or a list of cases shows before any case');
  await page.evaluate((a) => window.vantrelShowDebrief(a[0], a[1]), [kRecord, kDebrief]);
  await page.waitForFunction(() => {
    const f = document.getElementById('debrief-page');
    return f.contentDocument && f.contentDocument.getElementById('last');
  });
  await page.waitForTimeout(100);
  const view = await page.evaluate(() => {
    const canvas = document.getElementById('screen').getBoundingClientRect();
    const frame = document.getElementById('debrief-page');
    const doc = frame.contentDocument;
    const rows = [...document.querySelectorAll('#past-list tr')].map((r) => [...r.cells].map((c) => c.textContent));
    return {
      canvasBottom: canvas.bottom, frameTop: frame.getBoundingClientRect().top,
      frameHeight: frame.getBoundingClientRect().height, contentHeight: doc.documentElement.getBoundingClientRect().height,
      typed: doc.getElementById('typed').textContent, ran: window.debriefScriptRan === true || doc.body.dataset.ran === 'yes',
      scripts: doc.querySelectorAll('script').length, sandbox: frame.getAttribute('sandbox'),
      record: { href: document.getElementById('save-record').href, name: document.getElementById('save-record').download },
      debrief: { href: document.getElementById('save-debrief').href, name: document.getElementById('save-debrief').download },
      rows, pastShown: !document.getElementById('past').hidden,
    };
  });
  check(view.frameTop >= view.canvasBottom, `the debrief (top ${view.frameTop}) is not below the canvas (bottom ${view.canvasBottom})`);
  check(Math.abs(view.frameHeight - view.contentHeight) <= 2 && view.frameHeight > 900,
        `the debrief's frame is ${view.frameHeight} px tall for ${view.contentHeight} px of debrief`);
  check(view.typed === 'Typed: <script>alert(1)</script>', `typed markup shows as "${view.typed}"`);
  check(!view.ran && !/allow-scripts/.test(view.sandbox) && refused.count === 1,
        `the debrief's own script ran (sandbox "${view.sandbox}", ${refused.count} refusals)`);
  check(view.record.name === 'vantrel-EASY.A-2026-12-22-07-04-31.json', `the record saves as ${view.record.name}`);
  check(view.debrief.name === 'vantrel-EASY.A-2026-12-22-07-04-31.html', `the debrief saves as ${view.debrief.name}`);
  const saved = await page.evaluate(async (links) => Promise.all(links.map(async (l) => (await fetch(l)).text())),
                                    [view.record.href, view.debrief.href]);
  check(saved[0] === kRecord && saved[1] === kDebrief, 'the saved files are not the texts handed over');
  check(view.pastShown && JSON.stringify(view.rows) ===
        JSON.stringify([['2026-12-22 07:04', 'EASY.A', 'Survived to the coronary care unit.', 'save']]),
        `the list of kept cases: ${JSON.stringify(view.rows)}`);
  check(await canvasHash(page) === before, 'the debrief changed the canvas');
  // The keys still go to the program.
  await expectPage(page, 'debrief: keys reach the program', '{NOW}{RET}{RET}', ['Enter'], 640);

  // Records from the storage may be anything: malformed or mistyped ones show "?" and keep
  // their place; the newest is on top; a reload shows the list again.
  step = 'debrief: records read back';
  await page.evaluate(() => {
    localStorage.setItem('vantrel.record.000000000000001.000000', '{"case": {"file": "EASY.B"');
    localStorage.setItem('vantrel.record.000000000000002.000000', '{"case": {"file": 7, "started": []}, "end": null}');
    localStorage.setItem('vantrel.record.000000000000003.000000', '[1, 2]');
    // The record's own layout: the case's fields at the top; a case left has no outcome.
    localStorage.setItem('vantrel.record.000000000000004.000000', JSON.stringify(
      { schema: 1, case_file: 'PEDI.C', started: '2026-12-21 18:02:09', ended: 'left', outcome: '' }));
    localStorage.setItem('vantrel.record.000000000000005.000000', JSON.stringify(
      { schema: 1, case_file: 'EASY.B', started: '2026-12-21 19:30:00', ended: 'transfer',
        outcome: 'Transferred to the coronary care unit.', case: 'not an object' }));
    localStorage.setItem('someone.else', 'kept');
  });
  const second = JSON.stringify({ case: { file: 'DIFF.M', started: 'yesterday' }, end: { outcome_text: 'Died.' } });
  await page.evaluate((a) => window.vantrelShowDebrief(a[0], a[1]), [second, '<p>second</p>']);
  await page.waitForFunction(() => {
    const f = document.getElementById('debrief-page');
    return f.contentDocument && f.contentDocument.body && /second/.test(f.contentDocument.body.textContent);
  });
  await page.waitForTimeout(100);
  const short = await page.evaluate(() => document.getElementById('debrief-page').getBoundingClientRect().height);
  check(short > 0 && short < 100, `a short debrief is shown in a frame ${short} px tall`);
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.vantrel && Module.vantrel.stats.frames > 0);
  const rows = await page.evaluate(() => [...document.querySelectorAll('#past-list tr')].map((r) => [...r.cells].slice(0, 3).map((c) => c.textContent)));
  check(JSON.stringify(rows) === JSON.stringify([
    ['yesterday', 'DIFF.M', 'Died.'], ['2026-12-22 07:04', 'EASY.A', 'Survived to the coronary care unit.'],
    ['2026-12-21 19:30', 'EASY.B', 'Transferred to the coronary care unit.'], ['2026-12-21 18:02', 'PEDI.C', 'left'],
    ['?', '?', '?'], ['?', '7', '?'], ['?', '?', '?']]), `the list read back: ${JSON.stringify(rows)}`);
  check(await page.evaluate(() => document.getElementById('debrief').hidden), 'after a reload a debrief shows before any case');
  // The cases kept with their debriefs open them again; records kept without one only save.
  step = 'debrief: a past case reopened';
  const opens = await page.evaluate(() => [...document.querySelectorAll('#past-list tr td:nth-child(2)')].map((c) => !!c.querySelector('a')));
  check(JSON.stringify(opens) === JSON.stringify([true, true, false, false, false, false, false]),
        `the cases that open their debrief: ${JSON.stringify(opens)}`);
  await page.click('#past-list tr:nth-child(2) td:nth-child(2) a');
  await page.waitForFunction(() => {
    const f = document.getElementById('debrief-page');
    return f.contentDocument && f.contentDocument.getElementById('last');
  });
  const reopened = await page.evaluate(() => ({
    title: document.getElementById('debrief-title').textContent, shown: !document.getElementById('debrief').hidden,
    typed: document.getElementById('debrief-page').contentDocument.getElementById('typed').textContent,
    saves: document.getElementById('save-debrief').download, focus: document.activeElement === document.body,
  }));
  check(reopened.shown && reopened.title === 'Debrief of 2026-12-22 07:04 EASY.A' &&
        reopened.typed === 'Typed: <script>alert(1)</script>' && reopened.saves === 'vantrel-EASY.A-2026-12-22-07-04-31.html',
        `the past case reopened: ${JSON.stringify(reopened)}`);
  await page.waitForFunction(() => document.activeElement === document.body);
  // Each kept record saves as the file it was, from the list and from the debrief's own link.
  for (const link of ['#past-list tr:first-child td:nth-child(4) a', '#save-record']) {
    if (link === '#save-record') await page.evaluate((a) => window.vantrelShowDebrief(a[0], a[1]), [kRecord, kDebrief]);
    const [download] = await Promise.all([page.waitForEvent('download'), page.click(link)]);
    const file = fs.readFileSync(await download.path(), 'utf8');
    const expected = link === '#save-record' ? ['vantrel-EASY.A-2026-12-22-07-04-31.json', kRecord]
                                             : ['vantrel-DIFF.M-yesterday.json', second];
    check(download.suggestedFilename() === expected[0] && file === expected[1],
          `${link} saved ${download.suggestedFilename()}: ${file.slice(0, 80)}`);
  }
  // After a click on a link, RETURN goes to the program again, not to the link.
  await page.waitForFunction(() => document.activeElement === document.body);
  await expectPage(page, 'debrief: RETURN after a saved file', '{NOW}{RET}', ['Enter'], 320);

  // The newest 100 are kept.
  step = 'debrief: bounded';
  await page.evaluate((a) => { for (let i = 0; i < 110; i++) window.vantrelShowDebrief(a[0], a[1]); }, [kRecord, kDebrief]);
  const kept = await keptRecords(page);
  check(kept === 100, `${kept} records kept after 118`);
  const oldest = await page.evaluate(() => localStorage.getItem('vantrel.record.000000000000001.000000'));
  check(oldest === null, 'the oldest record was not the one to go');
  const pages = await page.evaluate(() => {
    const names = Object.keys(localStorage);
    const debriefs = names.filter((k) => k.startsWith('vantrel.debrief.'));
    return { debriefs: debriefs.length, orphans: debriefs.filter((k) => !names.includes('vantrel.record.' + k.slice(16))).length };
  });
  check(pages.debriefs === 100 && pages.orphans === 0, `debriefs kept beside the records: ${JSON.stringify(pages)}`);

  // A full storage: the oldest of ours make room, nobody else's entry goes; a record too large
  // for the storage is not kept, costs no other record, and the page says so.
  step = 'debrief: full storage';
  await page.evaluate(() => {
    let size = 1 << 24;
    let filler = '';
    for (; size >= 1024; size >>= 1) {
      try {
        localStorage.setItem('someone.filler', filler + 'x'.repeat(size));
        filler += 'x'.repeat(size);
      } catch (err) { /* too much: try half */ }
    }
  });
  const big = JSON.stringify({ case: { file: 'EASY.C', started: 'now' }, pad: 'y'.repeat(20000) });
  await page.evaluate((a) => window.vantrelShowDebrief(a[0], a[1]), [big, kDebrief]);
  const full = await page.evaluate(() => ({
    others: localStorage.getItem('someone.else'), filler: (localStorage.getItem('someone.filler') || '').length,
    stats: window.vantrelDebriefStats, top: document.querySelector('#past-list tr td:nth-child(2)').textContent }));
  check(full.others === 'kept' && full.filler > 0, 'an entry that is not a record was removed');
  check(full.top === 'EASY.C', `a record that fits after the oldest go was not kept (list starts with ${full.top})`);
  const countBefore = await keptRecords(page);
  const huge = JSON.stringify({ case: { file: 'EASY.D' }, pad: 'z'.repeat(3000000) });
  await page.evaluate((a) => window.vantrelShowDebrief(a[0], a[1]), [huge, kDebrief]);
  const after = await page.evaluate(() => document.getElementById('past-note').textContent);
  check(await keptRecords(page) === countBefore, 'a record too large for the storage cost other records');
  check(/could not keep/.test(after), `no word of the record that could not be kept: "${after}"`);

  // A storage that refuses for another reason than room (a private window, say) costs no record.
  step = 'debrief: storage refused';
  const refusedBefore = await keptRecords(page);
  const refusal = await page.evaluate((a) => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function () { throw new DOMException('refused', 'SecurityError'); };
    try { window.vantrelShowDebrief(a[0], a[1]); } finally { Storage.prototype.setItem = setItem; }
    return document.getElementById('past-note').textContent;
  }, [kRecord, kDebrief]);
  check(await keptRecords(page) === refusedBefore && /could not keep/.test(refusal),
        `a refused storage: ${refusedBefore} records before, ${await keptRecords(page)} after, note "${refusal}"`);

  // Clear removes every record, and only records.
  step = 'debrief: clear';
  await page.click('#past-clear');
  const cleared = await page.evaluate(() => ({ past: document.getElementById('past').hidden, others: localStorage.getItem('someone.else') }));
  check(await keptRecords(page) === 0, 'clear left records behind');
  check(await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('vantrel.debrief.')).length) === 0,
        'clear left debriefs behind');
  check(cleared.past && cleared.others === 'kept', `after clear: ${JSON.stringify(cleared)}`);
  await context.close();
}

// A case played to its end: with the case recorder built in, its debrief shows under the canvas;
// either way the canvas shows what the headless program draws.
async function debriefAfterCase(browser) {
  step = 'debrief after a case';
  const keys = '{NOW}{RET}{RET}E{RET}{RET}quit{RET}{RET}{RET}';
  const context = await deviceContext(browser, kDevices[2]);
  const page = await openPage(context, '?seed=1');
  await playScript(page, keys);
  const ref = reference(keys);
  check(/Try same patient over again/.test(ref.text), `the keys do not end the case:\n${ref.text}`);
  const c = await compare(page, ref.png);
  check(c.mismatches === 0, `${c.mismatches} pixels of the replay question differ from the headless picture`);
  if (!recorderBuilt) {
    const shown = await page.evaluate(() => window.vantrelDebriefStats.debriefs);
    check(shown === 0, `${shown} debriefs shown by a build without the case recorder`);
    figures.push('debrief after a case: this build has no case recorder, so none is shown');
  } else {
    await page.waitForFunction(() => window.vantrelDebriefStats.debriefs > 0, null, { timeout: 5000 })
      .catch(() => fail('no debrief after the case'));
    const view = await page.evaluate(() => {
      const frame = document.getElementById('debrief-page');
      const doc = frame.contentDocument;
      return {
        below: frame.getBoundingClientRect().top >= document.getElementById('screen').getBoundingClientRect().bottom,
        chart: !!(doc && doc.querySelector('svg')), links: document.getElementById('save-record').download,
        rows: document.querySelectorAll('#past-list tr').length,
        frame: frame.getBoundingClientRect().height,
        content: doc ? doc.documentElement.getBoundingClientRect().height : 0,
      };
    });
    check(view.below && view.chart && /\.json$/.test(view.links) && view.rows === 1 &&
          Math.abs(view.frame - view.content) <= 2, `the debrief after the case: ${JSON.stringify(view)}`);
    figures.push(`debrief after a case: shown under the canvas, ${view.frame.toFixed(0)} px tall, saves as ${view.links}`);
    const again = await compare(page, ref.png);
    check(again.mismatches === 0, 'the debrief changed the canvas');

    // On a laptop the debrief is all below the fold: a button under the canvas, above the
    // fold, scrolls to it and leaves the keys with the program.
    step = 'debrief after a case: the button';
    await page.waitForTimeout(100);
    const jump = await page.evaluate(() => {
      const b = document.getElementById('to-debrief');
      const r = b.getBoundingClientRect();
      return { shown: b.offsetHeight > 0, top: r.top, bottom: r.bottom, fold: window.innerHeight, text: b.textContent,
               debriefTop: document.getElementById('debrief').getBoundingClientRect().top,
               canvasBottom: document.getElementById('screen').getBoundingClientRect().bottom,
               hint: document.getElementById('turnhint').offsetHeight };
    });
    check(jump.shown && jump.text === 'Debrief \u2193' && jump.top >= jump.canvasBottom && jump.bottom <= jump.fold,
          `the button: ${JSON.stringify(jump)}`);
    check(jump.debriefTop >= jump.fold, `the debrief starts at ${jump.debriefTop}, above the fold at ${jump.fold}`);
    check(jump.hint === 0, 'a laptop is asked to turn the phone');
    await page.click('#to-debrief');
    await page.waitForTimeout(200);
    const after = await page.evaluate(() => ({
      top: document.getElementById('debrief').getBoundingClientRect().top, fold: window.innerHeight,
      focus: document.activeElement === document.body,
    }));
    check(after.top >= -1 && after.top < after.fold / 4 && after.focus, `after the button: ${JSON.stringify(after)}`);
    check((await compare(page, ref.png)).mismatches === 0, 'the button changed the canvas');
    // The case just kept opens again from the list.
    await page.click('#past-list tr:first-child td:nth-child(2) a');
    await page.waitForTimeout(200);
    const again2 = await page.evaluate(() => ({
      title: document.getElementById('debrief-title').textContent,
      chart: !!document.getElementById('debrief-page').contentDocument.querySelector('svg.chart'),
    }));
    check(/^Debrief of \d{4}-\d\d-\d\d \d\d:\d\d [A-Z]+\.[A-Z]$/.test(again2.title) && again2.chart, `the case reopened: ${JSON.stringify(again2)}`);
  }
  await context.close();
}

// A phone held upright is asked to turn; held sideways with its keyboard open, the page follows
// the visual viewport so that the ORDERS row and the line under it stand above the keyboard. The
// keyboard is played by a visual viewport of the test's own, which the page cannot tell apart.
async function phoneHints(browser) {
  const phone = kDevices[0];
  step = 'phone: the hint to turn it';
  const context = await deviceContext(browser, phone);
  await context.addInitScript(() => {
    const listeners = [];
    let keyboard = null;
    const fake = {
      get width() { return window.innerWidth; },
      get height() { return keyboard === null ? window.innerHeight : window.innerHeight - keyboard; },
      offsetTop: 0, offsetLeft: 0, pageTop: 0, pageLeft: 0, scale: 1,
      addEventListener: (type, f) => { if (type === 'resize') listeners.push(f); },
      removeEventListener: () => {},
    };
    Object.defineProperty(window, 'visualViewport', { configurable: true, get: () => fake });
    window.testKeyboard = (covered) => { keyboard = covered; for (const f of listeners) f(); };
  });
  const page = await openPage(context, '?seed=1');
  const hint = () => page.evaluate(() => {
    const h = document.getElementById('turnhint');
    return { shown: h.offsetHeight > 0, text: h.textContent, bottom: h.getBoundingClientRect().bottom, fold: window.innerHeight };
  });
  const upright = await hint();
  check(upright.shown && /sideways/.test(upright.text) && upright.bottom <= upright.fold,
        `held upright: ${JSON.stringify(upright)}`);
  checkFit(await measureFit(page), 'phone upright with the hint');
  await page.setViewportSize({ width: phone.viewport.height, height: phone.viewport.width });
  await page.waitForTimeout(100);
  check(!(await hint()).shown, 'held sideways, the phone is still asked to turn');
  checkFit(await measureFit(page), 'phone sideways without the hint');

  step = 'phone: sideways with the keyboard open';
  const rows = () => page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    const row = r.height / 25;
    return { top: r.top + 17 * row, bottom: r.top + 19 * row, shown: window.visualViewport.height, scrolled: window.scrollY };
  });
  const closed = await rows();
  const covered = Math.round(closed.shown * 0.55);
  check(closed.bottom > closed.shown - covered, `the ORDERS row (${closed.bottom}) would not be covered by a keyboard`);
  await page.evaluate((c) => window.testKeyboard(c), covered);
  await page.waitForTimeout(100);
  const open = await rows();
  check(open.top >= -0.5 && open.bottom <= open.shown + 0.5,
        `with the keyboard open the ORDERS row stands at ${open.top.toFixed(0)}-${open.bottom.toFixed(0)} of ${open.shown} px shown`);
  await page.evaluate(() => window.testKeyboard(null));
  await page.waitForTimeout(100);
  check(await page.evaluate(() => document.body.style.paddingBottom === ''), 'the room for the keyboard stays after it closed');
  figures.push(`phone sideways: the ORDERS row scrolled ${open.scrolled.toFixed(0)} px to stand above a keyboard over ${covered} px`);
  await context.close();
}

// The debrief of a long case (45 minutes, three orders a minute): on a phone its chart's labels
// are readable and the page no wider than the phone; on paper, order and reply lines are one
// size and the whole prints on at most two pages of A4 and of Letter.
async function debriefOnPhoneAndPaper(browser) {
  step = 'debrief of a long case';
  const folder = path.join(work, 'long-case');
  let keys = '{NOW}x{RET}n{RET}{RET}defib 200{RET}iv{RET}epi 1 mg{RET}lidocaine 100 mg{RET}';
  for (let i = 0; i < 44; i++) keys += 'defib 360{RET}abg{RET}{RET}epi 1 mg{RET}';
  keys += 'transfer{RET}{RET}{RET}n{ESC}{ESC}';
  const run = spawnSync(program, ['--headless', '--seed', '2', '--data', dataDir, '--record', folder, '--keys', keys],
                        { encoding: 'utf8' });
  const names = fs.existsSync(folder) ? fs.readdirSync(folder) : [];
  const htmlName = names.find((n) => n.endsWith('.html') && n !== 'index.html');
  const jsonName = names.find((n) => n.endsWith('.json'));
  if (!check(run.status === 0 && htmlName && jsonName, `no record of the long case: ${run.stderr}`)) return;
  const html = fs.readFileSync(path.join(folder, htmlName), 'utf8');
  const record = JSON.parse(fs.readFileSync(path.join(folder, jsonName), 'utf8'));
  const last = record.minutes[record.minutes.length - 1].minute;
  check(last >= 40, `the long case ended at minute ${last}`);

  const context = await deviceContext(browser, kDevices[0]);
  const page = await context.newPage();
  await page.setContent(html);
  step = 'debrief of a long case: on a phone';
  const phone = await page.evaluate(() => {
    const svg = document.querySelector('svg.chart');
    const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
    const texts = [...svg.querySelectorAll('text')];
    const minutes = texts.filter((t) => t.getAttribute('text-anchor') === 'middle' && /^\d+$/.test(t.textContent))
      .map((t) => Number(t.textContent));
    return { label: Math.min(...texts.map((t) => parseFloat(getComputedStyle(t).fontSize))) * scale,
             minutes, wide: document.documentElement.scrollWidth, view: window.innerWidth };
  });
  check(phone.label >= 11, `the chart's labels are ${phone.label.toFixed(1)} px on a 390 px phone`);
  check(phone.wide <= phone.view, `the page is ${phone.wide} px wide on a ${phone.view} px phone`);
  check(phone.minutes[phone.minutes.length - 1] <= last + 1 && phone.minutes[phone.minutes.length - 1] > last - 5,
        `the time axis ends at ${phone.minutes[phone.minutes.length - 1]} for a case whose last minute is ${last}`);

  step = 'debrief of a long case: on paper';
  await page.emulateMedia({ media: 'print' });
  const sizes = await page.evaluate(() => {
    const size = (sel) => [...document.querySelectorAll(sel)].map((e) => getComputedStyle(e).fontSize);
    return { orders: [...new Set(size('.timeline td b'))], replies: [...new Set(size('.timeline td span.small'))],
             results: [...new Set(size('.timeline td div.small'))] };
  });
  check(sizes.orders.length === 1 && sizes.replies.length === 1 && sizes.orders[0] === sizes.replies[0] &&
        sizes.results.every((r) => r === sizes.orders[0]), `printed type sizes: ${JSON.stringify(sizes)}`);
  for (const format of ['A4', 'Letter']) {
    const pdf = await page.pdf({ format, margin: { top: '10mm', bottom: '10mm', left: '10mm', right: '10mm' } });
    const count = (pdf.toString('latin1').match(/\/Type\s*\/Page[^s]/g) || []).length;
    check(count >= 1 && count <= 2, `the debrief of a ${last}-minute case prints on ${count} ${format} pages`);
    figures.push(`debrief of a ${last}-minute case with ${record.orders.length} orders: ${count} ${format} page(s)`);
  }
  await context.close();
}

// A record chosen in the page's file picker plays on the canvas to the learner's last page, the
// same pixels as the learner's own run; a record that cannot be trusted is refused in one line
// and the run starts as usual.
async function watchInBrowser(browser) {
  step = 'watch a record';
  const folder = path.join(work, 'watch-record');
  const keys = '{NOW}x{RET}n{RET}{RET}defib 200{RET}epinephrine{RET}{RET}iv{RET}' + '{RET}'.repeat(19) + 'transfer{RET}';
  const run = spawnSync(program, ['--headless', '--seed', '2', '--data', dataDir, '--record', folder, '--keys', keys],
                        { encoding: 'utf8' });
  const name = fs.existsSync(folder) ? fs.readdirSync(folder).find((n) => n.endsWith('.json')) : null;
  if (!check(run.status === 3 && name, `no record to watch (status ${run.status}): ${run.stderr}`)) return;
  const file = path.join(folder, name);
  const ref = reference(keys, 2);
  check(/FINAL OUTCOME/.test(ref.text), `the learner's run does not end the case:\n${ref.text}`);
  const context = await deviceContext(browser, kDevices[2]);
  const page = await openPage(context, '?seed=1');
  check(await page.evaluate(() => document.getElementById('watch').hidden), 'the watch section shows before it is asked for');
  await page.click('#help .watch-link');
  check(!(await page.evaluate(() => document.getElementById('watch').hidden)), 'the link does not show the watch section');
  await page.selectOption('#watch-speed', '10');
  const started = Date.now();
  await Promise.all([page.waitForNavigation(), page.setInputFiles('#watch-file', file)]);
  await page.waitForFunction(() => window.Module && Module.vantrel && Module.vantrel.stats.frames > 0);
  const said = await page.evaluate(() => ({ status: document.getElementById('status').textContent, url: location.search }));
  check(/Watching a record/.test(said.status) && /watch/.test(said.url) && /speed=10/.test(said.url), `watching: ${JSON.stringify(said)}`);
  await page.waitForFunction(() => Module.vantrel.stats.waiting || Module.vantrel.stats.exitStatus !== null, null, { timeout: 90000 })
    .catch(() => fail('the watch did not reach the end of the record'));
  const seconds = (Date.now() - started) / 1000;
  const c = await compare(page, ref.png);
  check(c.lit > 0 && c.mismatches === 0, `${c.mismatches} pixels of the watched last page differ from the learner's:\n${ref.text}`);
  figures.push(`watch in the browser: a ${JSON.parse(fs.readFileSync(file, 'utf8')).minutes.length}-minute record at speed 10 in ${seconds.toFixed(1)} s`);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => Module.vantrel.stats.exitStatus !== null, null, { timeout: 5000 })
    .catch(() => fail('a key at the end of the record did not end the watch'));
  check(await page.evaluate(() => Module.vantrel.stats.exitStatus) === 0, 'the watch ended with an error');

  step = 'watch a record it cannot trust';
  const bad = path.join(work, 'not-a-record.json');
  fs.writeFileSync(bad, '{"schema": 1, "case_file": "EASY.A"');
  await page.goto(url + '?seed=1');
  await page.waitForFunction(() => window.Module && Module.vantrel && Module.vantrel.stats.frames > 0);
  await page.click('#help .watch-link');
  await Promise.all([page.waitForNavigation(), page.setInputFiles('#watch-file', bad)]);
  await page.waitForFunction(() => window.Module && Module.vantrel && Module.vantrel.stats.frames > 0);
  await page.waitForTimeout(200);
  const refused = await page.evaluate(() => document.getElementById('status').textContent);
  check(/^This record cannot be watched: the record: /.test(refused) && !/\n/.test(refused), `refused: "${refused}"`);
  await expectPage(page, 'watch refused: the run starts', '{NOW}{RET}', ['Enter'], 320);
  await context.close();
}

// A case played a few minutes and quit; its debrief offers a link per minute; the one for minute
// 2 opens the same patient at minute 2, as a headless --rewind of the same record draws it, and
// the new attempt's debrief says where it branched.
async function rewindFromTheDebrief(browser) {
  step = 'rewind from the debrief';
  if (!recorderBuilt) return;
  const keys = '{NOW}{RET}{RET}E{RET}{RET}{RET}{RET}{RET}quit{RET}{RET}{RET}';
  const context = await deviceContext(browser, kDevices[2]);
  const page = await openPage(context, '?seed=1');
  await playScript(page, keys);
  await page.waitForFunction(() => window.vantrelDebriefStats.debriefs > 0, null, { timeout: 5000 })
    .catch(() => fail('no debrief after the case'));
  const offered = await page.evaluate(() => [...document.querySelectorAll('#rewind-minutes a')]
    .map((a) => a.textContent));
  check(JSON.stringify(offered) === JSON.stringify(['0', '1', '2', '3']),
        `the debrief offers to try again from minutes ${JSON.stringify(offered)}`);
  const record = await page.evaluate(() => {
    for (let i = 0; i < localStorage.length; i++) {
      const n = localStorage.key(i);
      if (n.indexOf('vantrel.record.') === 0) return localStorage.getItem(n);
    }
    return '';
  });
  const file = path.join(work, 'browser-record.json');
  fs.writeFileSync(file, record);
  const before = await stats(page);
  await Promise.all([page.waitForNavigation(), page.click('#rewind-minutes a:nth-child(3)')]);
  await page.waitForFunction(() => window.Module && Module.vantrel && Module.vantrel.stats.frames > 0);
  await settle(page, 0);
  const ref = reference('', 1, ['--rewind', file, '--minute', '2']);
  check(/Elapsed time: 2 min/.test(ref.text) && /ORDERS:/.test(ref.text), `the headless rewind shows:
${ref.text}`);
  const c = await compare(page, ref.png);
  check(c.mismatches === 0 && c.lit > 0, `${c.mismatches} pixels of minute 2 differ from the headless rewind`);
  figures.push(`rewind from the debrief: minute 2 drawn as headless, ${c.mismatches} pixels differ (${before.frames} frames before)`);
  await playScript(page, 'quit{RET}{RET}');
  await page.waitForFunction(() => window.vantrelDebriefStats.debriefs > 0, null, { timeout: 5000 })
    .catch(() => fail('no debrief after the rewound attempt'));
  // The debrief's frame loads its page after the count goes up: wait for its text.
  const branched = await page.waitForFunction(() => {
    const frame = document.getElementById('debrief-page');
    const doc = frame ? frame.contentDocument : null;
    return doc && doc.body && /Tried again from minute 2/.test(doc.body.textContent);
  }, null, { timeout: 5000 }).then(() => true, () => false);
  check(branched, 'the attempt\'s debrief does not say where it branched');
  await context.close();
}

// The rhythm drill in the page: the link to it, a strip and an answer as the headless drill draws
// them, the way back, and the round kept in the browser's storage.
async function drillInThePage(browser) {
  step = 'drill in the page';
  const context = await deviceContext(browser, kDevices[2]);
  const plain = await openPage(context, '?seed=1');
  const link = await plain.evaluate(() => {
    const a = document.querySelector('#help .mode-link');
    return a ? [a.textContent, a.getAttribute('href')] : [];
  });
  check(link[0] === 'rhythm drill' && /drill/.test(link[1]) && /seed=1/.test(link[1]), `the drill link: ${link}`);
  await plain.close();
  const page = await openPage(context, '?seed=1&drill');
  await settle(page, 0);
  let ref = reference('', 1, ['--drill']);
  let c = await compare(page, ref.png);
  check(/What does the monitor show/.test(ref.text), `the headless drill shows:
${ref.text}`);
  check(c.mismatches === 0 && c.lit > 0, `${c.mismatches} pixels of the first strip differ from the headless drill`);
  await playScript(page, '2');
  ref = reference('2', 1, ['--drill']);
  c = await compare(page, ref.png);
  check(c.mismatches === 0, `${c.mismatches} pixels of the answer differ from the headless drill`);
  const back = await page.evaluate(() => document.querySelector('#help .mode-link').textContent);
  check(back === 'back to the cases', `the way back reads "${back}"`);
  await playScript(page, '{ESC}{ESC}');
  const s = await stats(page);
  check(s.exitStatus === 0, `the drill ended with status ${s.exitStatus}`);
  const kept = await page.evaluate(() => {
    let rounds = 0;
    for (let i = 0; i < localStorage.length; i++)
      if (localStorage.key(i).indexOf('vantrel.drill.round.') === 0) rounds++;
    const schedule = JSON.parse(localStorage.getItem('vantrel.drill.schedule') || 'null');
    return { rounds, kinds: schedule && Array.isArray(schedule.kinds) ? schedule.kinds.length : -1 };
  });
  check(kept.rounds === 1 && kept.kinds === 1, `kept in the browser: ${JSON.stringify(kept)}`);
  // The round kept shows on the progress under the screen, as the program lists it.
  const listed = await page.waitForFunction(() => {
    const doc = document.getElementById('progress-page').contentDocument;
    const rows = doc ? [...doc.querySelectorAll('tr')].map((r) => r.textContent) : [];
    return !document.getElementById('progress').hidden && /Rhythm drill/.test(doc.body.textContent) &&
           rows.filter((r) => /of 1 \(\d+ %\), left before its end/.test(r)).length === 1;
  }, null, { timeout: 5000 }).then(() => true, () => false);
  check(listed, 'the progress does not list the drill round kept');
  figures.push(`drill in the page: first strip and answer as headless; kept ${JSON.stringify(kept)}`);
  await context.close();
}

// Two cases played to their end and kept: the page then shows their progress as the program
// works it out (the case's attempts and charts, the series' share recovered, what to practise
// next), and its button starts the case named first, as --next does with a records folder that
// holds the same two records.
async function progressInThePage(browser) {
  step = 'progress in the page';
  if (!recorderBuilt) return;
  const keys = '{NOW}{RET}{RET}E{RET}{RET}quit{RET}{RET}{RET}';
  const context = await deviceContext(browser, kDevices[2]);
  const first = await openPage(context, '?seed=1');
  check(await first.evaluate(() => document.getElementById('progress').hidden), 'progress shows before any case is kept');
  for (let round = 0; round < 2; round++) {
    const page = round === 0 ? first : await openPage(context, '?seed=1');
    await playScript(page, keys);
    await page.waitForFunction(() => window.vantrelDebriefStats.kept > 0, null, { timeout: 5000 })
      .catch(() => fail(`case ${round + 1} was not kept`));
    await page.close();
  }
  const page = await openPage(context, '?seed=1');
  await page.waitForFunction(() => window.vantrelDebriefStats.progress > 0, null, { timeout: 5000 })
    .catch(() => fail('no progress handed to the page'));
  await page.waitForTimeout(200);
  const view = await page.evaluate(() => {
    const frame = document.getElementById('progress-page');
    const doc = frame.contentDocument;
    const rows = doc ? [...doc.querySelectorAll('tr')].map((r) => [...r.cells].map((c) => c.textContent)) : [];
    const records = [];
    for (let i = 0; i < localStorage.length; i++)
      if (localStorage.key(i).indexOf('vantrel.record.') === 0) records.push(localStorage.getItem(localStorage.key(i)));
    return {
      shown: !document.getElementById('progress').hidden, rows, records,
      charts: doc ? doc.querySelectorAll('svg').length : 0, text: doc ? doc.body.textContent : '',
      next: window.vantrelDebriefStats.next, button: document.getElementById('practise-next').textContent,
      buttonShown: !document.getElementById('practise-next').hidden,
      frame: frame.getBoundingClientRect().height, content: doc ? doc.documentElement.getBoundingClientRect().height : 0,
    };
  });
  check(view.records.length === 2, `${view.records.length} records kept after two cases`);
  const played = JSON.parse(view.records[0]).case_file;
  const caseRow = view.rows.find((r) => r.length === 7 && r[0] === played);
  const seriesRow = view.rows.find((r) => r.length === 4 && r[0] === played.slice(0, 4));
  check(view.shown && caseRow && caseRow[1] === '2' && view.charts > 0 && Math.abs(view.frame - view.content) <= 2,
        `the progress of ${played}: ${JSON.stringify({ shown: view.shown, caseRow, charts: view.charts, frame: view.frame, content: view.content })}`);
  check(seriesRow && seriesRow[1] === '1', `the series' share: ${JSON.stringify(seriesRow)}`);
  check(/The button Practise next above starts the first/.test(view.text) && !/vantrel --next/.test(view.text),
        'the progress does not say that the button starts the first case');

  // The same two records in a records folder: --next picks the same case, and the button's page
  // shows what a headless --next draws.
  const folder = path.join(work, 'progress-records');
  fs.mkdirSync(folder, { recursive: true });
  view.records.forEach((text, i) => fs.writeFileSync(path.join(folder, `kept-${i}.json`), text));
  const ref = reference('', 1, ['--record', folder, '--next']);
  const native = (/practising ([A-Z]+\.[A-Z]):/.exec(ref.err) || [])[1];
  check(view.buttonShown && native && view.next[0] === native && view.button === 'Practise next: ' + native,
        `practise next: the page says ${JSON.stringify(view.next)} and "${view.button}", --next ${native}`);
  await Promise.all([page.waitForNavigation(), page.click('#practise-next')]);
  check(new URL(page.url()).searchParams.get('case') === native, `the button loads ${page.url()}`);
  await page.waitForFunction(() => window.Module && Module.vantrel && Module.vantrel.stats.frames > 0);
  await settle(page, 0);
  const c = await compare(page, ref.png);
  check(c.mismatches === 0 && c.lit > 0, `${c.mismatches} pixels of ${native} differ from the headless --next:\n${ref.text}`);
  figures.push(`progress in the page: ${played} twice, practise next ${JSON.stringify(view.next)}, the button starts ${native} as --next draws it`);

  // The progress is worked out before the first frame: with the page's 100 records kept (copies
  // of the two), the first frame comes this long after navigation.
  step = 'progress: 100 records';
  await page.evaluate((texts) => {
    for (let i = 0; i < 98; i++)
      localStorage.setItem('vantrel.record.' + String(i).padStart(15, '0') + '.000000', texts[i % 2]);
  }, view.records);
  const full = await openPage(context, '?seed=1');
  await full.waitForFunction(() => window.vantrelDebriefStats.progress > 0, null, { timeout: 5000 })
    .catch(() => fail('no progress handed to the page with 100 records'));
  const firstFrame = await full.evaluate(() => Module.vantrel.stats.firstFrameAt);
  const hundred = await full.evaluate((name) => {
    const doc = document.getElementById('progress-page').contentDocument;
    const row = doc ? [...doc.querySelectorAll('tr')].find((r) => r.cells.length === 7 && r.cells[0].textContent === name) : null;
    return row ? row.cells[1].textContent : '';
  }, played);
  check(hundred === '100', `100 kept attempts of the case show as ${hundred}`);
  figures.push(`progress in the page: first frame ${firstFrame.toFixed(0)} ms after navigation with 100 records kept (${(view.records[0].length / 1024).toFixed(0)} KB each)`);
  await full.close();

  // A case the catalogue does not have is refused in a line, and the program starts as usual.
  const odd = await openPage(context, '?seed=1&case=EASY.Z');
  await odd.waitForTimeout(200);
  const line = await odd.evaluate(() => document.getElementById('status').textContent);
  check(/no case EASY\.Z/.test(line), `an unknown case: "${line}"`);
  await expectPage(odd, 'progress: an unknown case, the run starts', '{NOW}{RET}', ['Enter'], 320);
  await context.close();
}

try {
  await main();
} catch (e) {
  fail(e && e.stack ? e.stack : String(e));
}
for (const f of figures) console.log(`figure: ${f}`);
console.log(failures === 0 ? 'web test passed' : `${failures} failure(s)`);
process.exit(failures === 0 ? 0 : 1);
