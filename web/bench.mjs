// Frame time of the page in headless Chromium on a phone-sized canvas
// (540 x 960 CSS pixels at device scale 2: 1080 x 1920 pixels) while the bot
// plays, with SDL's WebGL renderer (SwiftShader: no GPU here) and with its
// software renderer. Prints, for each, the time inside the game's frame (the
// main loop's callback) and the frame rate the page kept.
// Usage: node web/bench.mjs build-web/site [FRAMES]
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const site = process.argv[2] || 'build-web/site';
const frames = Number(process.argv[3] || 1200);
const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: process.env.HUELOOP_CHROMIUM || '/usr/bin/chromium',
  chromiumSandbox: process.getuid() !== 0,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking'],
});

async function measure(renderer) {
  const ctx = await browser.newContext({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 2 });
  const page = await ctx.newPage();
  // The bot plays; the renderer is SDL's choice unless told.
  await page.route(url, async (route) => {
    const html = await (await route.fetch()).text();
    const setup = `<script>
      Module.arguments = ['--data-dir', '/data', '--autoplay', '--seed', '5'];
      Module.preRun = [function () { ${renderer === 'software' ? "Module.ENV.SDL_RENDER_DRIVER = 'software';" : ''} }];
      Module.bench = { inside: [], starts: [] };
      Module.preMainLoop = function () { Module.bench.t = performance.now(); Module.bench.starts.push(Module.bench.t); };
      Module.postMainLoop = function () { Module.bench.inside.push(performance.now() - Module.bench.t); };
    </script>`;
    await route.fulfill({ body: html.replace('<script async src="hueloop.js">', setup + '<script async src="hueloop.js">'),
                          contentType: 'text/html' });
  });
  await page.goto(url);
  // Past the launch (its first frames load the content), then the frames counted.
  await page.waitForFunction(() => Module.bench && Module.bench.inside.length > 120, null, { timeout: 0 });
  await page.evaluate(() => { Module.bench.inside = []; Module.bench.starts = []; });
  await page.waitForFunction((n) => Module.bench.inside.length >= n, frames, { timeout: 0, polling: 500 });
  const { inside, starts } = await page.evaluate(() => Module.bench);
  const gl = await page.evaluate(() => {
    const c = document.createElement('canvas').getContext('webgl2');
    const info = c && c.getExtension('WEBGL_debug_renderer_info');
    return info ? c.getParameter(info.UNMASKED_RENDERER_WEBGL) : 'none';
  });
  await ctx.close();
  const sorted = [...inside].sort((a, b) => a - b), at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const seconds = (starts[starts.length - 1] - starts[0]) / 1000;
  return { renderer, gl, frames: inside.length, median: at(0.5), p95: at(0.95), max: sorted[sorted.length - 1],
           fps: (starts.length - 1) / seconds };
}

for (const renderer of ['webgl', 'software']) {
  const r = await measure(renderer);
  console.log(`${r.renderer}: ${r.frames} frames, inside a frame ${r.median.toFixed(2)} ms median, ${r.p95.toFixed(2)} ms at the 95th ` +
              `percentile, ${r.max.toFixed(1)} ms at most; ${r.fps.toFixed(1)} frames a second (WebGL: ${r.gl})`);
}
await browser.close();
server.close();
