// Figures of the web build in Debian's headless chromium on this machine: time to the first
// frame, frame work in a six-seat match, memory in a Japanese match (scripts/web-figures.sh).
'use strict';
const { chromium } = require('playwright-core');
const { spawn } = require('child_process');
const path = require('path');

const site = process.argv[2];
const port = 8960 + Math.floor(Math.random() * 30);
const base = `http://127.0.0.1:${port}/`;
const ratio = Number(process.env.ZELMO_FIGURES_RATIO || 3);
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: ratio, isMobile: true, hasTouch: true };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const screen = (page) => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._zelmo_describe_screen())));

async function firstFrame(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.zelmoFirstFrameAt > 0, null, { timeout: 60000 });
  return page.evaluate(() => window.zelmoFirstFrameAt);
}

async function settled(page, test) {
  for (let i = 0; i < 200; ++i) {
    const s = await screen(page);
    if (test(s)) { await sleep(400); return screen(page); }
    await sleep(100);
  }
  throw new Error('screen never came');
}

async function toSetup(page) {
  const menu = await settled(page, (s) => s.buttons.length > 0 && !s.board);
  const play = menu.buttons.reduce((a, b) => (b.size[0] > a.size[0] ? b : a));
  await page.touchscreen.tap(...play.at);
  return settled(page, (s) => s.buttons.some((b) => b.size[0] > 2 * b.size[1]));
}

async function startMatch(page, seats) {
  let setup = await toSetup(page);
  // Every seat becomes a computer: tap it until the caption under it reads "AI".
  if (seats === 6) {
    const caption = (shown, seat) => {
      const below = shown.texts.filter((t) => Math.abs(t.at[0] - seat.at[0]) < 20 && t.at[1] > seat.at[1] && t.at[1] - seat.at[1] < 40);
      return below.length ? below[0].text : '';
    };
    const seatButtons = setup.buttons.filter((b) => b.size[0] > 50 && b.size[0] < 70 && b.at[1] > 250 && b.at[1] < 550);
    const unique = seatButtons.filter((b, i) => seatButtons.findIndex((c) => c.at[0] === b.at[0] && c.at[1] === b.at[1]) === i);
    for (const seat of unique) {
      for (let tap = 0; tap < 5 && caption(setup, seat) !== 'AI'; ++tap) {
        await page.touchscreen.tap(...seat.at);
        await sleep(250);
        setup = await screen(page);
      }
    }
  }
  await page.touchscreen.tap(...setup.buttons.find((b) => b.size[0] > 2 * b.size[1]).at);
  return settled(page, (s) => s.board && s.board.state === 1);
}

async function frameFigures(page, seconds) {
  await sleep(seconds * 1000);
  const work = await page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._zelmo_frame_work())));
  const interval = await page.evaluate(() => new Promise((resolve) => {
    const times = [];
    const tick = (t) => { times.push(t); if (times.length < 121) requestAnimationFrame(tick); else resolve((times[120] - times[0]) / 120); };
    requestAnimationFrame(tick);
  }));
  return { ...work, frameIntervalMs: interval };
}

(async () => {
  const server = spawn('python3', [path.join(__dirname, 'serve.py'), String(port), site], { stdio: 'ignore' });
  await sleep(800);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--enable-precise-memory-info'] });
  try {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    const cold = await firstFrame(page, base + '?lang=en');
    const entries = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => `${e.name.split('/').pop()} ${Math.round(e.startTime)}-${Math.round(e.responseEnd)}`));
    console.log('loads: ' + entries.join(', '));
    await page.evaluate(() => navigator.serviceWorker.ready);
    const warm = await firstFrame(page, base + '?lang=en');
    console.log(`first frame: ${Math.round(cold)} ms from navigation on a first visit, ${Math.round(warm)} ms from the offline copy`);

    await startMatch(page, 6);
    const six = await frameFigures(page, 3);
    const shown = await screen(page);
    const seats = new Set(shown.board.pieces.map((p) => p[0])).size;
    console.log(`six-seat match (${seats} seats with pieces, ${390 * ratio}x${844 * ratio}): frame work mean ${six.meanMs.toFixed(2)} ms, max ${six.maxMs.toFixed(2)} ms over ${six.frames} frames; frames every ${six.frameIntervalMs.toFixed(2)} ms`);
    await context.close();

    const jaContext = await browser.newContext(phone);
    const ja = await jaContext.newPage();
    await firstFrame(ja, base + '?lang=ja');
    await startMatch(ja, 2);
    await sleep(3000);
    const memory = await ja.evaluate(() => ({ wasm: Module.HEAP8.length, js: performance.memory ? performance.memory.usedJSHeapSize : 0 }));
    const session = await jaContext.newCDPSession(ja);
    const metrics = (await session.send('Performance.getMetrics').catch(() => ({ metrics: [] }))).metrics || [];
    const heap = (metrics.find((m) => m.name === 'JSHeapUsedSize') || {}).value || 0;
    const mb = (bytes) => (bytes / 1048576).toFixed(1);
    console.log(`Japanese match: wasm memory ${mb(memory.wasm)} MB, JavaScript heap ${mb(memory.js || heap)} MB, together ${mb(memory.wasm + (memory.js || heap))} MB`);
    await jaContext.close();
  } finally {
    await browser.close();
    server.kill();
  }
})().catch((error) => { console.error(error); process.exit(1); });
