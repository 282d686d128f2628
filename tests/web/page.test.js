// The page around the game: a phone turned on its side, the address's options, the pause
// panel's captions.
'use strict';
const { test, expect } = require('@playwright/test');
const z = require('./zelmo-page');

const upright = { width: 390, height: 844 };
const sideways = { width: 844, height: 390 };

// Regression: a phone turned on its side kept the layout of the start between black bars with
// nothing said, and a fresh load on its side laid the board out with holes 3 mm apart.
test('a phone on its side is asked to turn upright, and the game waits until it is', async ({ page }) => {
  const console = z.watchConsole(page);
  await page.setViewportSize(sideways);
  await page.goto('/?lang=en');
  const ask = page.locator('#upright');
  await expect(ask).toBeVisible({ timeout: 20_000 });
  await expect(ask).toHaveText('Turn your phone upright to play.');
  await page.waitForTimeout(1500);
  expect(await page.evaluate(() => window.zelmoFirstFrameAt)).toBeUndefined();
  await page.setViewportSize(upright);
  await z.waitForFirstFrame(page);
  await expect(ask).toBeHidden();
  expect(await page.evaluate(() => [Module.canvas.width, Module.canvas.height])).toEqual([390 * 3, 844 * 3]);
  // Mid-match: the board stands still while the phone is on its side.
  const before = await z.startMatch(page);
  await z.makeFirstMove(page, before);
  await page.setViewportSize(sideways);
  await expect(ask).toBeVisible();
  const held = await z.screen(page);
  await page.waitForTimeout(3000);
  expect(z.piecesOf(await z.screen(page))).toEqual(z.piecesOf(held));
  await page.setViewportSize(upright);
  await expect(ask).toBeHidden();
  await z.waitForReply(page, held);
  z.expectNoErrors(console);
});

// Pixels of the page as shown (the compositor's picture, not the canvas's buffer): the colour at
// each [x, y] in CSS pixels.
async function shownColours(page, points) {
  const png = (await page.screenshot()).toString('base64');
  return page.evaluate(async ([data, at]) => {
    const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + data)).blob());
    const canvas = document.createElement('canvas');
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const ratio = bitmap.width / window.innerWidth;
    return at.map(([x, y]) => Array.from(context.getImageData(Math.round(x * ratio), Math.round(y * ratio), 1, 1).data.slice(0, 3)));
  }, [png, points]);
}

// Every edge of the window shows the game, not the canvas's black.
async function expectNoBars(page, { width, height }) {
  const edges = [[2, height / 2], [width - 3, height / 2], [width / 2, 2], [width / 2, height - 3], [2, 2], [width - 3, height - 3]];
  const colours = await shownColours(page, edges);
  colours.forEach((rgb, i) => expect(Math.max(...rgb), `the edge at ${edges[i]} is black`).toBeGreaterThan(30));
}

// The board picture's width and height in CSS pixels: the holes' spacing follows them.
const boardSize = (s) => [s.board.box[1][0] - s.board.box[0][0], s.board.box[1][1] - s.board.box[0][1]];

// Regression: a window resized or a phone turned mid-match kept the layout of the start, boxed
// between black bars. The game lays out again for each size and plays on with the same match.
test('a resize or a turn mid-match lays the board out again for the new size, with the same match', async ({ page }) => {
  const console = z.watchConsole(page);
  await z.openGame(page);
  const before = await z.startMatch(page);
  const moved = await z.makeFirstMove(page, before);
  const replied = await z.waitForReply(page, moved);
  await expectNoBars(page, upright);
  const wider = { width: 700, height: 820 };
  await page.setViewportSize(wider);
  await page.waitForFunction(([w, h]) => Module.canvas.width === w && Module.canvas.height === h, [wider.width * 3, wider.height * 3]);
  // Between bars the board would have shrunk to 0.94 of its size; laid out again for a window
  // wide for its height, it grows with the height, centred.
  const relaid = await z.waitForScreen(page, 'the board at the new size', (s) => s.board && s.board.humanOnTurn && boardSize(s)[0] > boardSize(replied)[0] * 1.1);
  expect(z.piecesOf(relaid)).toEqual(z.piecesOf(replied));
  const [[left, top], [right, bottom]] = relaid.board.box;
  expect(left).toBeGreaterThan(0);
  expect(right).toBeLessThan(wider.width);
  expect(Math.abs(left + right - wider.width)).toBeLessThan(2);
  expect(top).toBeGreaterThan(0);
  expect(bottom).toBeLessThan(wider.height);
  await expectNoBars(page, wider);
  // The holes are where the game shows them: a tap at their new place moves.
  const movedAgain = await z.makeFirstMove(page, relaid);
  const repliedAgain = await z.waitForReply(page, movedAgain);
  // On its side the phone is asked to turn back; upright again, the match is laid out for it.
  await page.setViewportSize(sideways);
  await expect(page.locator('#upright')).toBeVisible();
  await page.setViewportSize(upright);
  await expect(page.locator('#upright')).toBeHidden();
  await page.waitForFunction(([w, h]) => Module.canvas.width === w && Module.canvas.height === h, [upright.width * 3, upright.height * 3]);
  const back = await z.waitForScreen(page, 'the board upright again', (s) => s.board && s.board.humanOnTurn && JSON.stringify(s.board.box) === JSON.stringify(replied.board.box));
  expect(z.piecesOf(back)).toEqual(z.piecesOf(repliedAgain));
  await expectNoBars(page, upright);
  z.expectNoErrors(console);
});

// Regression: one wrong option dropped every other one; EN and pt-BR were refused. The
// browser speaks French here, so a dropped language shows as fr.
test.describe('options of the address', () => {
  test.use({ locale: 'fr-FR' });
  for (const [query, language] of [['?lang=EN', 'en'], ['?size=12x12&lang=pt-BR', 'pt'], ['?lang=ja&size=12x12', 'ja'], ['?lang=zz', 'fr']]) {
    test(`${query} keeps what is right in it`, async ({ page }) => {
      await z.openGame(page, query);
      expect(await page.evaluate(() => document.documentElement.lang)).toBe(language);
      expect(await page.evaluate(() => [Module.canvas.width, Module.canvas.height])).toEqual([390 * 3, 844 * 3]);
    });
  }
});

// Regression: only the round icons of the pause panel answered a tap, not their captions.
test('a tap on a caption of the pause panel answers as its icon does', async ({ page }) => {
  await z.openGame(page);
  await z.startMatch(page);
  await page.goBack();
  await z.waitForScreen(page, 'the pause panel', (s) => z.hasText(s, 'Paused'));
  await z.tapText(page, 'Continue');
  await z.waitForScreen(page, 'the board again', (s) => !z.hasText(s, 'Paused') && s.board && s.board.humanOnTurn);
});

// Regression: the page said lang="en" whatever the game spoke, the canvas had no name and a
// screen reader heard nothing of the match.
test('the page speaks the game\'s language, names its canvas and tells whose turn it is', async ({ page }) => {
  await z.openGame(page, '?lang=ar');
  expect(await page.evaluate(() => [document.documentElement.lang, document.documentElement.dir])).toEqual(['ar', 'rtl']);
  expect(await page.locator('#canvas').getAttribute('aria-label')).toBe('Zelmo، داما صينية');
  await page.goto('/?lang=en');
  await z.waitForFirstFrame(page);
  expect(await page.evaluate(() => [document.documentElement.lang, document.documentElement.dir])).toEqual(['en', 'ltr']);
  const live = page.locator('#live');
  expect(await live.getAttribute('aria-live')).toBe('polite');
  await z.startMatch(page);
  await expect(live).toHaveText('Red’s turn. Round 1');
  const first = await z.screen(page);
  await z.makeFirstMove(page, first);
  // The move itself is told too: whose it was and its kind, then whose turn it is.
  await expect(live).toHaveText(/^Red moved\. (One step|One hop|A chain of \d+ hops)\. Green’s turn\. Round 1$/, { timeout: 10_000 });
  await expect(live).toHaveText(/^Green moved\. (One step|One hop|A chain of \d+ hops)\. Red’s turn\. Round 2$/, { timeout: 20_000 });
});

// Regression: a screen reader heard whose turn it was, but never the move just made.
test('the move just made is told in the player\'s language', async ({ page }) => {
  await z.openGame(page, '?lang=de');
  await z.startMatch(page);
  const live = page.locator('#live');
  await expect(live).toHaveText('Rot ist am Zug. Runde 1');
  const first = await z.screen(page);
  // A step to a neighbouring hole: the shortest move open.
  const length = (m) => Math.hypot(m.to[0] - m.from[0], m.to[1] - m.from[1]);
  const step = first.board.moves.reduce((a, b) => (length(b) < length(a) ? b : a));
  await z.makeFirstMove(page, { board: { ...first.board, moves: [step] } });
  await expect(live).toHaveText('Rot hat gezogen. Ein Schritt. Grün ist am Zug. Runde 1', { timeout: 10_000 });
});

// Gives the page `readPicture(name)`: the picture drawn on a canvas of its own size, to read its pixels.
async function installPictureReader(page) {
  await page.evaluate(() => {
    window.readPicture = async (name) => {
      const image = new Image();
      image.src = name;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return { context, width: image.width, height: image.height };
    };
  });
}

// Regression: the icons were the desktop's 256 drawn without smoothing and scaled up, so their
// curves went in steps of two pixels. The edge of the board's middle, found to a fraction of a
// pixel from its blend with the board, now follows the true circle within 0.4 pixels.
test('the icons\' curves are smooth', async ({ page }) => {
  await page.goto('/?lang=en');
  await installPictureReader(page);
  const icons = [['icons/zelmo-512.png', 1], ['icons/zelmo-192.png', 1], ['icons/zelmo-apple-180.png', 1], ['icons/zelmo-maskable-512.png', 0.8]];
  const worst = await page.evaluate(async (list) => Promise.all(list.map(async ([name, share]) => {
    const { context, width: size } = await window.readPicture(name);
    const { data } = context.getImageData(0, 0, size, size);
    // The middle is a brown disc (red 150) of 22/256 of the picture on the board (red 244).
    const centre = size / 2;
    const radius = (22 * size / 256) * share;
    let most = 0;
    for (let y = Math.ceil(centre - 0.7 * radius); y < centre + 0.7 * radius; ++y) {
      const start = Math.floor(centre - radius - 4);
      let board = 0;
      for (let x = start; x < centre; ++x) board += Math.min(1, Math.max(0, (data[4 * (y * size + x)] - 150) / (244 - 150)));
      const circle = centre - Math.sqrt(radius * radius - (y + 0.5 - centre) ** 2);
      most = Math.max(most, Math.abs(start + board - circle));
    }
    return [name, Math.round(most * 100) / 100];
  })), icons);
  for (const [name, most] of worst) expect(most, name).toBeLessThan(0.4);
});

test('the manifest names the app, its kind, a screenshot and a maskable icon with a safe zone', async ({ page, request }) => {
  await page.goto('/?lang=en');
  await installPictureReader(page);
  const manifest = await (await request.get('/manifest.webmanifest')).json();
  expect(manifest.id).toBe('./');
  expect(manifest.categories).toContain('games');
  expect(manifest.screenshots.length).toBeGreaterThan(0);
  const maskable = manifest.icons.find((icon) => icon.purpose === 'maskable');
  expect(maskable.src).not.toBe(manifest.icons.find((icon) => icon.purpose === 'any' && icon.sizes === maskable.sizes).src);
  // Every corner of the maskable and the apple-touch icon is opaque.
  const apple = await page.locator('link[rel=apple-touch-icon]').getAttribute('href');
  const corners = await page.evaluate(async (names) => Promise.all(names.map(async (name) => {
    const { context, width, height } = await window.readPicture(name);
    return [[0, 0], [width - 1, 0], [0, height - 1], [width - 1, height - 1]]
      .map(([x, y]) => context.getImageData(x, y, 1, 1).data[3]);
  })), [maskable.src, apple]);
  expect(corners.flat()).toEqual(new Array(8).fill(255));
});
