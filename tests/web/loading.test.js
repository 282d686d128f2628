// What a first visit loads, and when: the first frame needs the script, the wasm and the start
// package alone; the pictures of the panels and the match, the other languages' faces and the
// sounds come after it, and the page shows the progress of all of them.
'use strict';
const { test, expect } = require('@playwright/test');
const fs = require('fs');
const os = require('os');
const path = require('path');
const z = require('./zelmo-page');
const { startSiteServer, copySite, listedFiles, sentSize } = require('./site-server');

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

async function withSite(browser, options, body) {
  const site = copySite(fs.mkdtempSync(path.join(os.tmpdir(), 'zelmo-site-')));
  const server = await startSiteServer({ root: site, ...options });
  const context = await browser.newContext({ ...phone, baseURL: server.url, ...(options.context || {}) });
  try {
    await body({ site, server, context, page: await context.newPage() });
  } finally {
    await context.close();
    await server.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
}

// Regression: the whole game (3.5 MB compressed) came before the first frame, 18.9 s on a
// 1.6 Mbit/s link.
test('the first frame comes before the sounds and the match\'s pictures, with under 2 MB carried', async ({ browser }) => {
  await withSite(browser, { hold: ['/zelmo-sounds.data', '/zelmo-pictures.data'] }, async ({ site, server, page }) => {
    const consoleWatch = z.watchConsole(page);
    await z.openGame(page);
    expect(server.sent()).toBeLessThan(2e6);
    const loads = await page.evaluate(() => window.zelmoLoader.loads);
    const unfinished = loads.filter((load) => !load.done).map((load) => load.name);
    expect(unfinished).toEqual(expect.arrayContaining(['zelmo-sounds.data', 'zelmo-pictures.data']));
    const first = server.responses().map((r) => r.url.split('?')[0]);
    expect(first).not.toContain('/zelmo-sounds.data');

    // The menu is there; Play waits for the setup's pictures and says so.
    await z.tapPlay(page);
    await z.waitForScreen(page, 'the loading notice', (s) => z.hasText(s, 'Loading…'));
    expect(await z.textsWith(page, 'OK')).toEqual([]);
    server.release();
    await z.waitForScreen(page, 'the setup', (s) => z.hasText(s, 'OK'));
    await page.evaluate(() => window.zelmoLaterLoaded);
    // Every file came once, the offline copy's too.
    await page.waitForFunction(async () => {
      const names = await caches.keys();
      return names.length === 1 && (await (await caches.open(names[0])).keys()).length > 0;
    }, null, { timeout: 30_000 });
    await page.evaluate(() => navigator.serviceWorker.ready);
    const listed = listedFiles(site);
    await expect.poll(() => server.responses().length, { timeout: 30_000 }).toBeGreaterThanOrEqual(listed.length);
    const shipped = listed.reduce((sum, name) => sum + sentSize(site, name), 0);
    expect(server.sent()).toBeLessThan(1.05 * shipped + 10_000);
    expect(consoleWatch.lines.filter((l) => /before it has arrived/.test(l.text))).toEqual([]);
    z.expectNoErrors(consoleWatch);
  });
});

// Regression: the bar followed zelmo.data alone, and said "Loading…" in English.
test('the loading screen counts the script, the wasm and every package, in the browser\'s language', async ({ browser }) => {
  const options = { link: { bitsPerSecond: 20e6, latencyMs: 20 }, context: { locale: 'de-DE' } };
  await withSite(browser, options, async ({ site, page }) => {
    await page.addInitScript(() => {
      window.zelmoSeen = [];
      const look = () => {
        const status = document.querySelector('#loading .status');
        const bar = document.getElementById('loading');
        if (status && !window.zelmoFirstFrameAt) window.zelmoSeen.push([status.textContent, Number(bar.getAttribute('aria-valuenow'))]);
        if (!window.zelmoFirstFrameAt) requestAnimationFrame(look);
      };
      requestAnimationFrame(look);
    });
    await page.goto('/');
    await z.waitForFirstFrame(page);
    const seen = await page.evaluate(() => window.zelmoSeen);
    const shown = seen.filter(([text]) => text);
    expect(shown.length).toBeGreaterThan(0);
    for (const [text] of shown) expect(text).toMatch(/^Wird geladen… \d+\s?%$/);
    const percents = seen.map(([, percent]) => percent);
    expect(percents).toEqual([...percents].sort((a, b) => a - b));
    expect(new Set(percents).size).toBeGreaterThan(2);
    const names = (await page.evaluate(() => window.zelmoLoader.loads)).map((load) => load.name);
    const packages = listedFiles(site).filter((name) => /\.(data|wasm)$/.test(name) || name === 'zelmo.js');
    expect(names.sort()).toEqual(packages.sort());
    // The later packages show on a thin line until they are in.
    await page.evaluate(() => window.zelmoLaterLoaded);
    await expect(page.locator('#later')).toBeHidden();
    expect(await page.evaluate(() => window.zelmoLoader.loads.every((load) => load.done))).toBe(true);
  });
});

// The game waits for what comes after the first frame, so a package that fails on a flaky
// link is asked for again.
test('a later package that fails to load is asked for again and arrives', async ({ page }) => {
  let failed = 0;
  await page.route('**/zelmo-pictures.data', (route) => (failed++ === 0 ? route.abort() : route.continue()));
  await z.openGame(page);
  await page.evaluate(() => window.zelmoLaterLoaded);
  expect(failed).toBe(2);
  expect(await page.evaluate(() => window.zelmoLoader.loads.every((load) => load.done))).toBe(true);
  await z.tapPlay(page);
  await z.waitForScreen(page, 'the setup', (s) => z.hasText(s, 'OK'));
});
