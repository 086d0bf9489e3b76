// The page in headless Chromium, as a player meets it: the first lesson
// played by mouse on a 540 x 960 screen and by touch on a screen of device
// scale 3, the chain and the painted picture checked in the pixels, and the
// progress found again after a reload. Every wait is on the game's own state.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';
import { join } from 'node:path';
import { mkdirSync } from 'node:fs';
import { serve } from '../serve.mjs';
import { web } from './paths.mjs';
import { decodePng } from './png.mjs';

const shots = join(web, 'shots');
let server, browser, url;

before(async () => {
  server = await serve(join(web, 'site'));
  url = `http://127.0.0.1:${server.address().port}/`;
  mkdirSync(shots, { recursive: true });
  browser = await chromium.launch({
    executablePath: process.env.HUELOOP_CHROMIUM || '/usr/bin/chromium',
    // Chromium's sandbox refuses to start as root.
    chromiumSandbox: process.getuid() !== 0,
    args: ['--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--autoplay-policy=no-user-gesture-required'],
  });
});
after(async () => {
  await browser?.close();
  server?.close();
});

// The game's end-state lines, as a map from name to value.
async function state(page) {
  const text = await page.evaluate(() => (window.Module && Module.calledRun ? UTF8ToString(Module._hueloop_state()) : ''));
  return Object.fromEntries(text.split('\n').filter(Boolean).map((l) => [l.slice(0, l.indexOf(' ')), l.slice(l.indexOf(' ') + 1)]));
}

// Waits until the game's state passes the check (run in the page, on each
// animation frame). Two minutes without it fail with the state it was in.
async function until(page, check, arg) {
  try {
    await waitState(page, check, arg);
  } catch (e) {
    const s = await state(page).catch(() => ({}));
    const next = await page.evaluate(() => UTF8ToString(Module._hueloop_next_chain())).catch(() => '?');
    throw new Error(`never ${check} (${JSON.stringify(arg)}): ${JSON.stringify(s)} next "${next}"\n${e.message}`);
  }
}

async function waitState(page, check, arg) {
  await page.waitForFunction(
    ({ check, arg }) => {
      if (!window.Module || !Module.calledRun) return false;
      const text = UTF8ToString(Module._hueloop_state());
      const s = Object.fromEntries(text.split('\n').filter(Boolean).map((l) => [l.slice(0, l.indexOf(' ')), l.slice(l.indexOf(' ') + 1)]));
      return new Function('s', 'arg', 'Module', `return (${check})`)(s, arg, Module) || false;
    },
    { check, arg }, { timeout: 120_000, polling: 'raf' });
}

// Lets the game draw this many frames.
async function frames(page, n) {
  const from = Number((await state(page)).frames);
  await until(page, 'Number(s.frames) >= arg', from + n);
}

// The canvas's view of the game: where its 9:16 picture sits, in CSS pixels.
async function view(page) {
  return page.evaluate(() => {
    const c = document.getElementById('canvas');
    const W = c.width, H = c.height;
    const w = W * 16 > H * 9 ? Math.floor((H * 9) / 16) : W, h = W * 16 > H * 9 ? H : Math.floor((W * 16) / 9);
    const r = c.getBoundingClientRect(), sx = r.width / W, sy = r.height / H;
    return { x: r.left + Math.floor((W - w) / 2) * sx, y: r.top + Math.floor((H - h) / 2) * sy, w: w * sx, h: h * sy,
             pixelsW: W, pixelsH: H, scale: 1 / sx };
  });
}

// The chain to draw, in CSS pixels.
async function nextChain(page) {
  await until(page, 'UTF8ToString(Module._hueloop_next_chain()) !== ""');
  const v = await view(page);
  const raw = await page.evaluate(() => UTF8ToString(Module._hueloop_next_chain()));
  return raw.split(' ').map((p) => {
    const [x, y] = p.split(',').map(Number);
    return [v.x + x / v.scale, v.y + v.h - y / v.scale];
  });
}

// The pointer's road through the chain, a few points between two dots.
function road(chain) {
  const points = [chain[0]];
  for (let i = 1; i < chain.length; ++i)
    for (let k = 1; k <= 4; ++k)
      points.push([chain[i - 1][0] + ((chain[i][0] - chain[i - 1][0]) * k) / 4, chain[i - 1][1] + ((chain[i][1] - chain[i - 1][1]) * k) / 4]);
  return points;
}

function pointer(page, ctx, mode) {
  if (mode === 'mouse')
    return {
      down: async ([x, y]) => { await page.mouse.move(x, y); await page.mouse.down(); },
      move: ([x, y]) => page.mouse.move(x, y),
      up: () => page.mouse.up(),
    };
  let cdp;
  const touch = async (type, p) => {
    cdp ??= await ctx.newCDPSession(page);
    await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ x: p[0], y: p[1], id: 1 }] : [] });
  };
  let last;
  return {
    down: (p) => touch('touchStart', (last = p)),
    move: (p) => touch('touchMove', (last = p)),
    up: () => touch('touchEnd'),
  };
}

async function screenshot(page, name) {
  const png = await page.screenshot({ path: join(shots, `${name}.png`) });
  return decodePng(png);
}

// The share of the pixels between two neighbouring dots of a chain, in a band
// a fifth of their distance high, that are the chain's light blue (not the
// dark rim of the lesson's thin hint line).
function chainBand(img, from, to, dpr) {
  let blue = 0, all = 0;
  const spacing = Math.hypot(to[0] - from[0], to[1] - from[1]);
  for (let t = 0.35; t <= 0.65; t += 0.05)
    for (let o = -0.1; o <= 0.1; o += 0.02) {
      const x = Math.round((from[0] + (to[0] - from[0]) * t) * dpr), y = Math.round((from[1] + (to[1] - from[1]) * t + o * spacing) * dpr);
      const i = (y * img.width + x) * 4;
      blue += img.data[i + 2] > img.data[i] + 25 && img.data[i] > 150;
      ++all;
    }
  return blue / all;
}
const saturation = ([r, g, b]) => Math.max(r, g, b) - Math.min(r, g, b);

// Pixels of the picture's frame (the upper part of the view) that changed.
function changedPicturePixels(before, after, v, dpr) {
  let changed = 0;
  const x0 = Math.round((v.x + v.w * 0.2) * dpr), x1 = Math.round((v.x + v.w * 0.8) * dpr);
  const y0 = Math.round((v.y + v.h * 0.17) * dpr), y1 = Math.round((v.y + v.h * 0.47) * dpr);
  for (let y = y0; y < y1; y += 2)
    for (let x = x0; x < x1; x += 2) {
      const i = (y * before.width + x) * 4;
      const d = Math.abs(before.data[i] - after.data[i]) + Math.abs(before.data[i + 1] - after.data[i + 1]) +
                Math.abs(before.data[i + 2] - after.data[i + 2]);
      if (d > 60 && saturation([after.data[i], after.data[i + 1], after.data[i + 2]]) > 40) ++changed;
    }
  return changed;
}

// The game's saves settled (the same for half a second of frames) and
// written back to the browser's storage.
async function stored(page) {
  let saves;
  do {
    saves = (await state(page)).saves;
    await frames(page, 30);
  } while ((await state(page)).saves !== saves);
  await until(page, '!Module.hueloopWriting()');
}

for (const [mode, dpr] of [['mouse', 1], ['touch', 3]]) {
  test(`the first lesson by ${mode} at device scale ${dpr}, kept over a reload`, { timeout: 600_000 }, async () => {
    const ctx = await browser.newContext({ viewport: { width: 540, height: 960 }, deviceScaleFactor: dpr,
                                           hasTouch: mode === 'touch', isMobile: mode === 'touch' });
    const page = await ctx.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(url);
    const input = pointer(page, ctx, mode);

    // The canvas fills the screen at the device's pixel ratio.
    await until(page, 's.view === "level"');
    const v = await view(page);
    assert.deepEqual([v.pixelsW, v.pixelsH], [540 * dpr, 960 * dpr]);

    // The lesson's chains, then the level's own board to its win, each chain
    // the one the game's bot would draw.
    let first = true, last = '';
    for (let chains = 0; ; ++chains) {
      assert.ok(chains < 40, 'the level ends');
      await until(page, 's.view !== "level" || !["", arg].includes(UTF8ToString(Module._hueloop_next_chain()))', last);
      if ((await state(page)).view !== 'level') break;
      last = await page.evaluate(() => UTF8ToString(Module._hueloop_next_chain()));
      const chain = await nextChain(page);
      const before = first ? await screenshot(page, `${mode}-0-before`) : null;
      const points = road(chain);
      await input.down(points[0]);
      for (const p of points.slice(1)) {
        await input.move(p);
        await frames(page, 2);
      }
      if (first) {
        // The held chain is drawn between its dots, broad where the lesson's
        // hint was a thin line.
        await frames(page, 10);
        const held = await screenshot(page, `${mode}-1-chain`);
        for (let i = 1; i < chain.length; ++i) {
          const now = chainBand(held, chain[i - 1], chain[i], dpr), was = chainBand(before, chain[i - 1], chain[i], dpr);
          assert.ok(now > 0.6 && now - was > 0.25, `between dots ${i - 1} and ${i}: ${now.toFixed(2)} of the band in the chain's colour, ${was.toFixed(2)} before`);
        }
      }
      // The released dots fly up and paint the picture (one place: a tap).
      const picture = (await state(page)).picture;
      await input.up();
      if (chain.length > 1) await until(page, 's.picture !== arg || s.view !== "level"', picture);
      if (first) {
        await frames(page, 120);
        const painted = await screenshot(page, `${mode}-2-painted`);
        const changed = changedPicturePixels(before, painted, v, dpr);
        assert.ok(changed > 200, `${changed} pixels of the picture painted`);
        first = false;
      }
    }
    await until(page, 's.view === "win"');
    await stored(page);
    const done = await state(page);
    await screenshot(page, `${mode}-3-won`);
    assert.notEqual(done.progress, '0/0/0', 'the win moved the progress on');

    // Reloaded, the game goes on from the next level, not the first one.
    await page.reload();
    await until(page, 'Number(s.frames) > 30');
    const again = await state(page);
    await screenshot(page, `${mode}-4-reloaded`);
    assert.equal(again.progress, done.progress);
    assert.equal(again.saves, done.saves);
    assert.deepEqual(errors, []);
    await ctx.close();
  });
}

test('a damaged store in the browser starts the game afresh, and saves again', { timeout: 600_000 }, async () => {
  const ctx = await browser.newContext({ viewport: { width: 540, height: 960 } });
  const page = await ctx.newPage();
  const warnings = [], errors = [];
  page.on('console', (m) => warnings.push(m.text()));
  page.on('pageerror', (e) => errors.push(e.message));
  // A record no file system can hold, where the page keeps the data folder.
  await page.route(`${url}blank`, (route) => route.fulfill({ body: '<!doctype html><title>-</title>', contentType: 'text/html' }));
  await page.goto(`${url}blank`);
  await page.evaluate(() => new Promise((ok, fail) => {
    const open = indexedDB.open('/data', 21);
    open.onupgradeneeded = () => open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
    open.onerror = () => fail(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction('FILE_DATA', 'readwrite');
      tx.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0, contents: new Uint8Array(3) }, '/data/progress.dat');
      tx.oncomplete = () => { open.result.close(); ok(); };
      tx.onerror = () => fail(tx.error);
    };
  }));

  await page.goto(url);
  await until(page, 's.view === "level" && UTF8ToString(Module._hueloop_next_chain()) !== ""');
  assert.equal((await state(page)).progress, '0/0/0');
  assert.ok(warnings.some((w) => /cannot be read.*starting afresh/.test(w)), warnings.join('\n'));
  await until(page, 'Number(s.saves.split("/")[0]) > 0');
  await stored(page);
  const saves = (await state(page)).saves;

  warnings.length = 0;
  await page.reload();
  await until(page, 'Number(s.frames) > 1');
  assert.ok(!warnings.some((w) => /cannot be read|is damaged/.test(w)), warnings.join('\n'));
  assert.equal((await state(page)).saves.split('/')[0], saves.split('/')[0]);
  assert.deepEqual(errors, []);
  await ctx.close();
});
