// The web build as a phone's player meets it, in Debian's headless chromium.
'use strict';
const { test, expect } = require('@playwright/test');
const z = require('./zelmo-page');

test('the first frame fills the phone\'s screen in its own pixels', async ({ page }) => {
  const console = z.watchConsole(page);
  await z.openGame(page);
  const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  expect(size).toEqual([390 * 3, 844 * 3]);
  const firstFrame = await page.evaluate(() => window.zelmoFirstFrameAt);
  test.info().annotations.push({ type: 'first frame', description: `${Math.round(firstFrame)} ms` });
  await expect(page.locator('#loading')).toBeHidden();
  z.expectNoErrors(console);
});

test('Play opens the setup', async ({ page }) => {
  const console = z.watchConsole(page);
  await z.openGame(page);
  await z.tapPlay(page);
  await z.waitForScreen(page, 'the setup', (s) => z.hasText(s, 'Game Setup'));
  z.expectNoErrors(console);
});

test('a move by touch, and the computer replies', async ({ page }) => {
  const console = z.watchConsole(page);
  await z.openGame(page);
  const round = await z.playOneRound(page, z.tap);
  expect(round.replied.board.humanOnTurn).toBe(true);
  z.expectNoErrors(console);
});

// Regression: a mouse click on a hint hole did not move the chosen piece, while a touch did:
// SDL put the button where the mouse had last moved, which for a click with no move before it
// was the piece chosen a moment before.
test('a mouse click on a hint hole moves the chosen piece', async ({ browser }) => {
  const context = await browser.newContext({ hasTouch: false, isMobile: false, viewport: { width: 540, height: 960 }, deviceScaleFactor: 2 });
  const page = await context.newPage();
  const console = z.watchConsole(page);
  await z.openGame(page);
  const before = await z.startMatch(page, z.click);
  const move = before.board.moves[0];
  await z.click(page, move.from);
  await page.waitForTimeout(300);
  await z.clickWithoutMoving(page, move.to);
  await z.waitForScreen(page, 'the chosen piece to move', (s) => s.board && z.piecesOf(s) !== z.piecesOf(before));
  z.expectNoErrors(console);
  await context.close();
});

test('mouse clicks play a round as touches do', async ({ browser }) => {
  const context = await browser.newContext({ hasTouch: false, isMobile: false, viewport: { width: 540, height: 960 }, deviceScaleFactor: 2 });
  const page = await context.newPage();
  await z.openGame(page);
  const round = await z.playOneRound(page, z.click);
  expect(round.replied.board.humanOnTurn).toBe(true);
  await context.close();
});

test('the back gesture opens the pause panel and stays in the page', async ({ page }) => {
  const console = z.watchConsole(page);
  await z.openGame(page);
  await z.startMatch(page);
  const address = page.url();
  await page.goBack();
  await z.waitForScreen(page, 'the pause panel', (s) => z.hasText(s, 'Paused'));
  expect(page.url()).toBe(address);
  await page.goBack();
  expect(page.url()).toBe(address);
  z.expectNoErrors(console);
});

// Regression: a write of the settings store that never reached the browser's storage was lost
// when the tab closed.
test('a reload right after a pause offers to continue the same board', async ({ page }) => {
  const console = z.watchConsole(page);
  await z.openGame(page);
  const round = await z.playOneRound(page, z.tap);
  await page.goBack();
  await z.waitForScreen(page, 'the pause panel', (s) => z.hasText(s, 'Paused'));
  await page.reload();
  await z.waitForFirstFrame(page);
  await z.tapPlay(page);
  await z.tapText(page, 'Continue');
  const resumed = await z.waitForScreen(page, 'the stored match', (s) => s.board && s.board.humanOnTurn);
  expect(z.piecesOf(resumed)).toEqual(z.piecesOf(round.replied));
  z.expectNoErrors(console);
});

test('the app starts again with the network off', async ({ page, context }) => {
  await z.openGame(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await z.waitForFirstFrame(page);
  await context.setOffline(true);
  await page.reload();
  await z.waitForFirstFrame(page);
  await z.tapPlay(page);
  await z.waitForScreen(page, 'the setup offline', (s) => z.hasText(s, 'Game Setup'));
  await context.setOffline(false);
});

for (const language of ['ar', 'ja']) {
  test(`${language}: every text on the menu, the setup and the board draws without a missing glyph`, async ({ page }) => {
    const console = z.watchConsole(page);
    await z.openGame(page, `?lang=${language}`);
    const seen = [];
    seen.push(await z.waitForScreen(page, 'the menu', (s) => s.texts.length > 0));
    await z.tapPlay(page);
    seen.push(await z.waitForScreen(page, 'the setup', (s) => s.texts.length > 8));
    // The setup's one wide button starts the match, whatever its caption.
    await page.waitForTimeout(500);
    await z.tap(page, (await z.screen(page)).buttons.find((b) => b.size[0] > 2 * b.size[1]).at);
    seen.push(await z.waitForScreen(page, 'the board', (s) => s.board && s.board.humanOnTurn, 30_000));
    const missing = seen.flatMap((s) => s.texts).filter((t) => t.missingGlyphs > 0);
    expect(missing).toEqual([]);
    expect(seen.flatMap((s) => s.texts).length).toBeGreaterThan(8);
    z.expectNoErrors(console);
  });
}

// A phone's browser holds sound back until the first touch (headless chromium does not, so the
// test holds it back itself before any touch).
test('the first touch unlocks the sound', async ({ page }) => {
  await z.openGame(page);
  // The sounds come after the first frame, and the music opens the device when they have.
  await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext, null, { timeout: 20_000 });
  const before = await page.evaluate(async () => {
    await Module.SDL2.audioContext.suspend();
    return Module.SDL2.audioContext.state;
  });
  expect(before).toBe('suspended');
  await z.tapPlay(page);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 10_000 });
});

test('a hidden page stores the match for the next visit', async ({ page }) => {
  await z.openGame(page);
  const round = await z.playOneRound(page, z.tap);
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForTimeout(300);
  await page.reload();
  await z.waitForFirstFrame(page);
  await z.tapPlay(page);
  await z.tapText(page, 'Continue');
  const resumed = await z.waitForScreen(page, 'the stored match', (s) => s.board && s.board.humanOnTurn);
  expect(z.piecesOf(resumed)).toEqual(z.piecesOf(round.replied));
});

test('quitting from the exit question leaves the page', async ({ page }) => {
  await page.goto('/index.html?lang=en&from=start');
  await page.goto('/?lang=en');
  await z.waitForFirstFrame(page);
  await z.waitForScreen(page, 'the menu', (s) => s.buttons.length > 0);
  page.on('dialog', (dialog) => dialog.accept());
  await page.goBack();
  await page.waitForURL(/from=start/, { timeout: 10_000 });
});

test('about, rate and more games answer in the page', async ({ page }) => {
  const console = z.watchConsole(page);
  await z.openGame(page);
  const messages = [];
  page.on('dialog', async (dialog) => {
    messages.push(dialog.message());
    await dialog.accept();
  });
  const menu = await z.waitForScreen(page, 'the menu', (s) => z.hasText(s, 'About'));
  for (const caption of ['About', 'Rate', 'More Games']) {
    const label = menu.texts.find((t) => t.text === caption);
    const button = menu.buttons.reduce((a, b) => (Math.hypot(b.at[0] - label.at[0], b.at[1] - label.at[1]) < Math.hypot(a.at[0] - label.at[0], a.at[1] - label.at[1]) ? b : a));
    const before = messages.length;
    await z.tap(page, button.at);
    await expect.poll(() => messages.length, { timeout: 10_000 }).toBeGreaterThan(before);
  }
  expect(messages[0]).toContain('Zelmo');
  z.expectNoErrors(console);
});

test('the page neither scrolls, selects nor opens a context menu, and lets two fingers zoom', async ({ page }) => {
  await z.openGame(page);
  const facts = await page.evaluate(() => {
    const canvas = Module.canvas;
    const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
    canvas.dispatchEvent(menu);
    const style = getComputedStyle(document.body);
    const viewport = document.querySelector('meta[name=viewport]').content;
    return { menuBlocked: menu.defaultPrevented, touchAction: getComputedStyle(canvas).touchAction,
      userSelect: style.userSelect || style.webkitUserSelect, overflow: style.overflow, viewport };
  });
  expect(facts.menuBlocked).toBe(true);
  expect(facts.touchAction).toBe('pinch-zoom');
  expect(facts.userSelect).toBe('none');
  expect(facts.overflow).toBe('hidden');
  expect(facts.viewport).not.toContain('user-scalable=no');
  expect(facts.viewport).not.toContain('maximum-scale');
  await page.touchscreen.tap(195, 700);
  await page.mouse.wheel(0, 600);
  expect(await page.evaluate(() => [window.scrollX, window.scrollY])).toEqual([0, 0]);
});
