// A write to the settings folder that lands while the copy to IndexedDB runs is copied by one
// more pass, not left for a later write that may never come.
'use strict';
const { test, expect } = require('@playwright/test');
const z = require('./zelmo-page');

const PROBE = '/data/copy-probe.txt';

// What IndexedDB holds of the probe file, read past the game (IDBFS names its database after
// the folder).
function storedProbe(page) {
  return page.evaluate((path) => new Promise((resolve, reject) => {
    const opening = indexedDB.open('/data');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const reading = opening.result.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').get(path);
      reading.onerror = () => reject(reading.error);
      reading.onsuccess = () => {
        const entry = reading.result;
        opening.result.close();
        resolve(entry && entry.contents ? new TextDecoder().decode(entry.contents) : null);
      };
    };
  }), PROBE);
}

test('a write during a copy to IndexedDB is copied too and survives a reload', async ({ page }) => {
  // Without localStorage the reload finds only what reached IndexedDB.
  await page.addInitScript(() => {
    Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('blocked', 'SecurityError'); } });
  });
  await z.openGame(page);
  await page.evaluate((path) => new Promise((resolve) => {
    FS.writeFile(path, 'first');
    // The second write lands once the copy has read the folder and is storing it.
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      IDBObjectStore.prototype.put = put;
      FS.writeFile(path, 'second');
      const later = Date.now() + 5000;
      FS.utime(path, later, later);
      Module.zelmoPage.syncStorage();
      return put.apply(this, args);
    };
    Module.zelmoPage.syncStorage(resolve);
  }), PROBE);
  expect(await storedProbe(page)).toBe('second');
  await page.reload();
  await z.waitForFirstFrame(page);
  expect(await page.evaluate((path) => FS.readFile(path, { encoding: 'utf8' }), PROBE)).toBe('second');
});
