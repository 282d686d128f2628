// A new build reaches a player whose browser keeps the old files in its HTTP cache.
'use strict';
const { test, expect } = require('@playwright/test');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const z = require('./zelmo-page');
const { startSiteServer, copySite, listedFiles, sentSize } = require('./site-server');

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// A deploy comes later than the copy it replaces. The server's validator counts whole seconds, so
// a build published within the second of the first visit would be confirmed as unchanged (304).
function touchLater(file) {
  const later = new Date(Date.now() + 2000);
  fs.utimesSync(file, later, later);
}

// The next build as the site's build makes it: a changed page, and a service worker that lists
// its hash under a new version.
function publishNextBuild(site) {
  const page = path.join(site, 'index.html');
  const html = fs.readFileSync(page, 'utf8').replace('<head>', '<head>\n<!-- build 2 -->');
  fs.writeFileSync(page, html);
  touchLater(page);
  for (const suffix of ['.br', '.gz']) fs.rmSync(page + suffix, { force: true });
  const hash = crypto.createHash('sha256').update(html).digest('hex');
  const worker = path.join(site, 'sw.js');
  const text = fs.readFileSync(worker, 'utf8')
    .replace(/const VERSION = 'zelmo-[0-9a-f]+'/, `const VERSION = 'zelmo-${hash.slice(0, 16)}'`)
    .replace(/('(?:\.\/|index\.html)': ')[0-9a-f]+'/g, `$1${hash}'`);
  fs.writeFileSync(worker, text);
  touchLater(worker);
  for (const suffix of ['.br', '.gz']) fs.rmSync(worker + suffix, { force: true });
}

// The next start: the page is closed and opened again. It loads twice, since the new version
// takes over and the page starts again on it; an evaluation caught between the two loads may
// never answer, so each try has a time limit. The page may start again before its first load
// has finished (a quick take-over on a slow machine), which aborts that load: so the opening
// waits only for the page's first answer, and the look for the first frame does the rest.
// (Waiting for the first load failed about one start in twelve under load, as ERR_ABORTED.)
async function startAgain(context, page) {
  await page.close();
  const next = await context.newPage();
  await next.goto('/?lang=en', { waitUntil: 'commit' });
  await expect.poll(async () => {
    try {
      const started = next.evaluate(() => window.zelmoFirstFrameAt > 0);
      return await Promise.race([started, new Promise((resolve) => setTimeout(() => resolve(false), 2000))]);
    } catch (e) {
      return false;
    }
  }, { timeout: 30_000 }).toBe(true);
  return next;
}

// Regression: with a max-age (or no Cache-Control) the new worker cached the old files from the
// HTTP cache and three visits in a row stayed on the old build.
test('an update on a server with a max-age arrives, is told once and taken at the next start', async ({ browser }) => {
  const site = copySite(fs.mkdtempSync(path.join(os.tmpdir(), 'zelmo-site-')));
  const server = await startSiteServer({ root: site, cacheControl: 'max-age=3600' });
  const context = await browser.newContext({ ...phone, baseURL: server.url });
  let page = await context.newPage();
  try {
    await z.openGame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    publishNextBuild(site);

    await page.reload();
    await z.waitForFirstFrame(page);
    await z.waitForScreen(page, 'the update notice', (s) => z.hasText(s, 'A new version is ready'));
    expect(await page.content()).not.toContain('build 2');

    // A waiting version takes over as the next start begins; when the browser is slow to
    // let it (seen on a loaded machine), the start goes on with the old one and the one after
    // it takes the new.
    for (let start = 0; start < 3 && !(await page.content()).includes('build 2'); ++start) {
      page = await startAgain(context, page);
    }
    expect(await page.content()).toContain('build 2');
    await page.waitForTimeout(1000);
    expect(await z.textsWith(page, 'new version')).toEqual([]);
    // The old copy is gone.
    expect(await page.evaluate(() => caches.keys())).toHaveLength(1);
  } finally {
    await context.close();
    await server.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
});

// Regression: on a first visit the service worker fetched every file again while the page was
// still loading it, and a phone's link carried the game twice before the first frame.
test('a first visit carries each file once: the offline copy takes what the page loaded', async ({ browser }) => {
  const site = copySite(fs.mkdtempSync(path.join(os.tmpdir(), 'zelmo-site-')));
  const server = await startSiteServer({ root: site });
  const context = await browser.newContext({ ...phone, baseURL: server.url });
  const page = await context.newPage();
  try {
    await z.openGame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const listed = listedFiles(site);
    await page.waitForFunction(async (count) => {
      const names = await caches.keys();
      return names.length === 1 && (await (await caches.open(names[0])).keys()).length >= count;
    }, listed.length, { timeout: 30_000 });
    const shipped = listed.reduce((sum, name) => sum + sentSize(site, name), 0);
    expect(server.sent()).toBeLessThan(1.25 * shipped);
  } finally {
    await context.close();
    await server.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
});
