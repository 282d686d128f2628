// Frame work of computer matches at two levels in one run, in Debian's headless chromium on this
// machine: every frame of a stretch of each match is counted (frames over 10, 16 and 20 ms and
// the longest), so a level whose search slices push frames over the bar shows against one that
// hardly searches. Usage: node level-frames.js SITE [SECONDS] (scripts/web-figures.sh --levels).
'use strict';
const { chromium } = require('playwright-core');
const { spawn } = require('child_process');
const os = require('os');
const path = require('path');

const site = process.argv[2];
const seconds = Number(process.argv[3] || 40);
const port = 8990 + Math.floor(Math.random() * 9);
const base = `http://127.0.0.1:${port}/`;
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const screen = (page) => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._zelmo_describe_screen())));

async function settled(page, test) {
  for (let i = 0; i < 300; ++i) {
    const s = await screen(page);
    if (test(s)) { await sleep(400); return screen(page); }
    await sleep(100);
  }
  throw new Error('screen never came');
}

const textAt = (s, text) => (s.texts.find((t) => t.text === text) || {}).at;

// From the menu: every seat in `computers` a computer, every other seat empty, the level chosen.
async function startMatch(page, computers, level) {
  const menu = await settled(page, (s) => s.buttons.length > 0 && !s.board);
  const play = menu.buttons.reduce((a, b) => (b.size[0] > a.size[0] ? b : a));
  await page.touchscreen.tap(...play.at);
  let setup = await settled(page, (s) => s.buttons.some((b) => b.size[0] > 2 * b.size[1]));
  const seatButtons = setup.buttons.filter((b) => b.size[0] > 50 && b.size[0] < 70 && b.at[1] > 250 && b.at[1] < 550);
  const seats = seatButtons.filter((b, i) => seatButtons.findIndex((c) => c.at[0] === b.at[0] && c.at[1] === b.at[1]) === i);
  const caption = (shown, seat) => {
    const below = shown.texts.filter((t) => Math.abs(t.at[0] - seat.at[0]) < 20 && t.at[1] > seat.at[1] && t.at[1] - seat.at[1] < 40);
    return below.length ? below[0].text : '';
  };
  // The seats in reading order of the setup: by height, then from the left.
  seats.sort((a, b) => a.at[1] - b.at[1] || a.at[0] - b.at[0]);
  for (let i = 0; i < seats.length; ++i) {
    const want = computers.includes(i) ? 'AI' : 'Empty';
    for (let tap = 0; tap < 5 && caption(setup, seats[i]) !== want; ++tap) {
      await page.touchscreen.tap(...seats[i].at);
      await sleep(250);
      setup = await screen(page);
    }
  }
  for (let tap = 0; tap < 5 && !textAt(setup, level); ++tap) {
    const shown = ['Easy', 'Normal', 'Hard', 'Expert'].map((name) => textAt(setup, name)).find(Boolean);
    await page.touchscreen.tap(...shown);
    await sleep(250);
    setup = await screen(page);
  }
  if (!textAt(setup, level)) throw new Error(`no ${level} in the setup`);
  await page.touchscreen.tap(...setup.buttons.find((b) => b.size[0] > 2 * b.size[1]).at);
  return settled(page, (s) => s.board && s.board.state === 1);
}

async function measure(browser, computers, level) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(base + '?lang=en');
  await page.waitForFunction(() => window.zelmoFirstFrameAt > 0, null, { timeout: 60000 });
  await startMatch(page, computers, level);
  await page.evaluate(() => Module._zelmo_frame_work_reset());
  await sleep(seconds * 1000);
  const work = await page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._zelmo_frame_work())));
  const round = (await screen(page)).texts.map((t) => t.text).find((t) => /^\d+$/.test(t));
  await context.close();
  return { seats: computers.length, level, round, all: work.since, thinking: work.thinking };
}

(async () => {
  const server = spawn('python3', [path.join(__dirname, 'serve.py'), String(port), site], { stdio: 'ignore' });
  await sleep(800);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader'] });
  try {
    console.log(`load before: ${os.loadavg().map((l) => l.toFixed(2)).join(' ')}`);
    for (const computers of [[0, 5], [0, 1, 2, 3, 4, 5]]) {
      for (const level of ['Normal', 'Expert']) console.log(JSON.stringify(await measure(browser, computers, level)));
    }
    console.log(`load after: ${os.loadavg().map((l) => l.toFixed(2)).join(' ')}`);
  } finally {
    await browser.close();
    server.kill();
  }
})();
