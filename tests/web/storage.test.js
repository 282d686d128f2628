// The stored match and settings in the page: reloads, a page hidden at the wrong moment,
// browsers without lasting storage, saves that fail, and two pages of the game at once.
'use strict';
const { test, expect } = require('@playwright/test');
const z = require('./zelmo-page');

const seatPieces = (s, seat) => JSON.stringify(s.board.pieces.filter((p) => p[0] === seat));

// Round 1 and the person's move of round 2 with the computer's reply: from round 2 on the
// match is worth keeping.
async function playTwoRounds(page) {
  const first = await z.playOneRound(page, z.tap);
  const moved = await z.makeFirstMove(page, first.replied);
  return z.waitForReply(page, moved);
}

// Regression: a reload with no pause or hidden page before it lost the match, since the copy
// to IndexedDB that pagehide started never finished.
test('a reload mid-match, with no pause before it, offers to continue the same board', async ({ page }) => {
  const console = z.watchConsole(page);
  await z.openGame(page);
  const replied = await playTwoRounds(page);
  await page.reload();
  await z.waitForFirstFrame(page);
  const resumed = await z.continueStoredMatch(page);
  expect(z.piecesOf(resumed)).toEqual(z.piecesOf(replied));
  z.expectNoErrors(console);
});

// Regression: a page hidden between a move's landing and the turn change stored the mover
// still on turn, and after the resume the same seat moved twice.
test('a page hidden right after a landing stores the turn passed on', async ({ page }) => {
  await z.openGame(page);
  const { replied } = await z.playOneRound(page, z.tap);
  // Hidden in the first frame after the person's piece has landed, before the turn passes.
  const hidden = page.evaluate(() => new Promise((resolve) => {
    const watch = () => {
      const s = JSON.parse(Module.UTF8ToString(Module._zelmo_describe_screen()));
      if (s.board && s.board.turnState === 2) {
        Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
        resolve(s);
      } else {
        requestAnimationFrame(watch);
      }
    };
    requestAnimationFrame(watch);
  }));
  const move = replied.board.moves[0];
  await z.tap(page, move.from);
  await page.waitForTimeout(300);
  await z.tap(page, move.to);
  const landed = await hidden;
  await page.waitForTimeout(300);
  await page.reload();
  await z.waitForFirstFrame(page);
  const resumed = await z.continueStoredMatch(page);
  // The person's move is kept and the computer has replied to it: the person did not get a
  // second move in a row.
  expect(seatPieces(resumed, 0)).toEqual(seatPieces(landed, 0));
  expect(z.piecesOf(resumed)).not.toEqual(z.piecesOf(landed));
});

test('without IndexedDB the game plays and keeps the match in localStorage', async ({ page }) => {
  const console = z.watchConsole(page);
  await page.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
  await z.openGame(page);
  const replied = await playTwoRounds(page);
  expect(await z.textsWith(page, 'will not keep')).toEqual([]);
  await page.reload();
  await z.waitForFirstFrame(page);
  const resumed = await z.continueStoredMatch(page);
  expect(z.piecesOf(resumed)).toEqual(z.piecesOf(replied));
  z.expectNoErrors(console);
});

// Regression: with no IndexedDB the game stopped with a full loading bar and no word.
test('with no lasting storage at all the game plays and says once that it keeps nothing', async ({ page }) => {
  const console = z.watchConsole(page);
  await page.addInitScript(() => {
    Object.defineProperty(window, 'indexedDB', { value: undefined });
    Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('blocked', 'SecurityError'); } });
  });
  await z.openGame(page);
  await z.waitForScreen(page, 'the notice', (s) => s.texts.some((t) => t.text.includes('will not keep')));
  await z.playOneRound(page, z.tap);
  expect(await z.textsWith(page, 'will not keep')).toEqual([]);
  z.expectNoErrors(console);
});

// Regression: a full quota showed only a console warning.
test('a save that no storage takes is told as a toast, once', async ({ page }) => {
  await page.addInitScript(() => {
    const full = () => { throw new DOMException('full', 'QuotaExceededError'); };
    IDBObjectStore.prototype.put = full;
    Storage.prototype.setItem = full;
  });
  await z.openGame(page);
  await z.startMatch(page);
  const toast = await z.waitForScreen(page, 'the toast', (s) => s.texts.some((t) => t.text.includes('could not be saved')));
  expect(toast.texts.filter((t) => t.text.includes('could not be saved')).length).toBe(1);
  // Later failed saves say nothing more.
  await page.waitForTimeout(4500);
  const first = await z.screen(page);
  await z.makeFirstMove(page, first);
  await page.goBack();
  await z.waitForScreen(page, 'the pause panel', (s) => z.hasText(s, 'Paused'));
  await page.waitForTimeout(500);
  expect(await z.textsWith(page, 'could not be saved')).toEqual([]);
});

// Regression: a stored match the game could not read was dropped with a console line only.
test('a stored match that cannot be read is dropped with a toast', async ({ page }) => {
  await page.addInitScript(() => {
    if (localStorage.getItem('zelmo:file:settings.xml')) return;
    localStorage.setItem('zelmo:file:settings.xml', '<?xml version="1.0"?><settings>' +
      '<bool key="isHaveSaveData" value="true"/><string key="y46tmyoiha202kx21ifhzt" value="1#2#"/></settings>');
    localStorage.setItem('zelmo:time:settings.xml', String(Date.now()));
  });
  await z.openGame(page);
  await z.tapPlay(page);
  await z.waitForScreen(page, 'the toast', (s) => s.texts.some((t) => t.text.includes('could not be read')));
  await z.waitForScreen(page, 'the setup', (s) => z.hasText(s, 'Game Setup'));
});

// Regression: two pages wrote their whole settings file over each other's, and a finished
// match's record was lost when the other page paused.
test('a second page asks to take over, and the first stores its match and steps back', async ({ context }) => {
  const first = await context.newPage();
  await z.openGame(first);
  const replied = await playTwoRounds(first);
  const second = await context.newPage();
  await second.goto('/?lang=en');
  const button = second.locator('#elsewhere button');
  await expect(button).toBeVisible({ timeout: 20_000 });
  await expect(second.locator('#elsewhere .message')).toHaveText('Zelmo is open in another tab or window.');
  // Its script may be loaded, but the game has not started: it read nothing and runs nothing.
  expect(await second.evaluate(() => !!Module.calledRun)).toBe(false);
  await button.click();
  await z.waitForFirstFrame(second);
  // The first page stepped back: it shows the choice and keeps no game running.
  await expect(first.locator('#elsewhere button')).toBeVisible({ timeout: 10_000 });
  const resumed = await z.continueStoredMatch(second);
  expect(z.piecesOf(resumed)).toEqual(z.piecesOf(replied));
  // What the second page writes stays: the first one writes nothing more.
  await second.goBack();
  await z.waitForScreen(second, 'the pause panel', (s) => z.hasText(s, 'Paused'));
  await first.evaluate(() => new Promise((resolve) => Module.zelmoPage.syncStorage(resolve)));
  await second.reload();
  await z.waitForFirstFrame(second);
  const again = await z.continueStoredMatch(second);
  expect(z.piecesOf(again)).toEqual(z.piecesOf(replied));
});
