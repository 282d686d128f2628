// The first visit over a phone's slow link and the repeat visit on a slow phone, in Debian's
// headless chromium (scripts/web-figures.sh): the link is the test suite's own server
// (site-server.js, 1.6 Mbit/s shared, 150 ms before each response), so the service worker's
// fetches go through it too; the repeat visit starts from the service worker's copy with the
// processor slowed four times.
'use strict';
const { chromium } = require('playwright-core');
const { startSiteServer, listedFiles } = require('./site-server');

const site = process.argv[2];
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

async function firstFrame(page, url) {
  const started = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => window.zelmoFirstFrameAt > 0, null, { timeout: 120_000, polling: 50 });
  const marks = await page.evaluate(() => performance.getEntriesByType('mark')
    .filter((m) => m.name.startsWith('zelmo:')).map((m) => `${m.name.slice(6)} ${(m.startTime / 1000).toFixed(2)}`).join(', '));
  return { wall: Date.now() - started, page: await page.evaluate(() => window.zelmoFirstFrameAt), marks };
}

(async () => {
  const server = await startSiteServer({ root: site, link: { bitsPerSecond: 1.6e6, latencyMs: 150 } });
  const browser = await chromium.launch({ executablePath: process.env.ZELMO_CHROMIUM || '/usr/bin/chromium',
    args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader'] });
  try {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    const first = await firstFrame(page, server.url + '?lang=en');
    const firstBytes = server.sent();
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The offline copy finishes over the same link before the repeat visit.
    await page.waitForFunction(async (count) => (await caches.keys()).length > 0 &&
      (await (await caches.open((await caches.keys())[0])).keys()).length >= count, listedFiles(site).length, { timeout: 120_000 });
    await page.close();
    const again = await context.newPage();
    const cdp = await context.newCDPSession(again);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    const repeat = await firstFrame(again, server.url + '?lang=en');
    console.log(`first visit, 1.6 Mbit/s and 150 ms: first frame after ${(first.wall / 1000).toFixed(1)} s ` +
      `(${(firstBytes / 1e6).toFixed(2)} MB sent before it, ${(server.sent() / 1e6).toFixed(2)} MB with the offline copy)`);
    console.log(`repeat visit, CPU x4: first frame after ${(repeat.wall / 1000).toFixed(2)} s ` +
      `(${(repeat.page / 1000).toFixed(2)} s from the navigation's start)`);
    console.log(`  first visit: ${first.marks}`);
    console.log(`  repeat visit: ${repeat.marks}`);
  } finally {
    await browser.close();
    await server.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
