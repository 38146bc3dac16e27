// Plays the browser build in headless Chromium the way a user would and compares every page the
// canvas shows, pixel for pixel, with the picture a headless run of the same keys draws. Run by
// web_chromium.sh, which builds the page, serves it on 127.0.0.1 and finds the tools:
//   node web_chromium.mjs URL PROGRAM DATA_DIR WORK_DIR NODE_MODULES_DIR CHROMIUM
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';

const [url, program, dataDir, work, modules, chromiumPath] = process.argv.slice(2);
const { chromium } = createRequire(path.join(modules, 'x.js'))('playwright-core');

let failures = 0;
let step = 'start';
const fail = (what) => { failures++; console.log(`FAIL [${step}]: ${what}`); };
const check = (ok, what) => { if (!ok) fail(what); return ok; };
const figures = [];

// The picture a headless run of the key script draws, as base64 PNG.
let refCount = 0;
function reference(keys) {
  const file = path.join(work, `ref${refCount++}.png`);
  const r = spawnSync(program, ['--headless', '--seed', '1', '--data', dataDir, '--keys', keys,
                                '--screenshot', file], { encoding: 'utf8' });
  if (!fs.existsSync(file)) throw new Error(`no reference picture for ${keys}: ${r.stderr}`);
  return { png: fs.readFileSync(file).toString('base64'), text: r.stdout };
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

// Presses the keys (each a Playwright key name or text), waits for the next key wait and
// compares the canvas with the headless picture of `script`.
async function expectPage(page, name, script, press, expectWidth) {
  step = name;
  const before = await stats(page);
  for (const k of press) {
    if (k.length === 1 || ['Enter', 'Escape', 'Backspace'].includes(k)) await page.keyboard.press(k);
    else await page.keyboard.type(k);
  }
  await settle(page, before.waits);
  const ref = reference(script);
  const c = await compare(page, ref.png);
  check(c.width === expectWidth && c.height === 200,
        `canvas is ${c.width} x ${c.height}, expected ${expectWidth} x 200`);
  check(c.lit > 0, 'the canvas is blank');
  check(c.mismatches === 0, `${c.mismatches} pixels differ from the headless picture; it shows:\n${ref.text}`);
  return ref.text;
}

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

async function main() {
  const profile = fs.mkdtempSync(path.join(work, 'profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    viewport: { width: 1400, height: 900 },
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    await playRun(context);
    await timeTheOpening(context);
  } finally {
    await context.close();
  }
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
    await page.waitForFunction((t) => Module.vantrel.stats.lastPaintAt > t, before.lastFrameAt);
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

// The page keeps the monitor's 8:5 picture at any window size and zoom, with whole device pixels
// per page pixel where they fit (crisp), else shrunk to fit.
async function checkSizes(context, page) {
  const cdp = await context.newCDPSession(page);
  const cases = [
    { width: 1400, height: 900, scale: 1, css: 1280 },
    { width: 1000, height: 700, scale: 1, css: 640 },
    { width: 1400, height: 900, scale: 1.25, css: 1024 },
    { width: 1399, height: 900, scale: 2, css: 1280 }, // emulation fires no resize for the scale alone
    { width: 500, height: 400, scale: 1, css: null },
  ];
  for (const k of cases) {
    step = `size ${k.width} x ${k.height} at ${k.scale}`;
    await cdp.send('Emulation.setDeviceMetricsOverride',
                   { width: k.width, height: k.height, deviceScaleFactor: k.scale, mobile: false });
    await page.waitForFunction((k) => window.innerWidth === k.width && window.devicePixelRatio === k.scale, k);
    await page.waitForTimeout(50);
    const r = await page.evaluate(() => {
      const b = document.getElementById('screen').getBoundingClientRect();
      return { w: b.width, h: b.height, right: b.right, bottom: b.bottom };
    });
    check(Math.abs(r.w / r.h - 1.6) < 0.01, `shown ${r.w} x ${r.h}, not 8:5`);
    if (k.css !== null) check(r.w === k.css, `shown ${r.w} px wide, expected ${k.css}`);
    else check(r.w < 640 && r.right <= k.width && r.bottom <= k.height, `shown ${r.w} x ${r.h}: does not fit`);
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

try {
  await main();
} catch (e) {
  fail(e && e.stack ? e.stack : String(e));
}
for (const f of figures) console.log(`figure: ${f}`);
console.log(failures === 0 ? 'web test passed' : `${failures} failure(s)`);
process.exit(failures === 0 ? 0 : 1);
