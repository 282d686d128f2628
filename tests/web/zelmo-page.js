// Helpers of the browser tests: open the game, read the screen (app/web/PageProbe.h), touch it.
'use strict';
const { expect } = require('@playwright/test');

// Every console line of the page; a test fails on an error among them.
function watchConsole(page) {
  const lines = [];
  page.on('console', (message) => lines.push({ type: message.type(), text: message.text() }));
  page.on('pageerror', (error) => lines.push({ type: 'error', text: String(error) }));
  return {
    lines,
    errors: () => lines.filter((l) => l.type === 'error' || /^E\//.test(l.text) || /abort/i.test(l.text)),
  };
}

async function openGame(page, query = '?lang=en') {
  await page.goto('/' + query);
  await waitForFirstFrame(page);
}

async function waitForFirstFrame(page) {
  await page.waitForFunction(() => window.zelmoFirstFrameAt > 0, null, { timeout: 60_000 });
}

async function screen(page) {
  return page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._zelmo_describe_screen())));
}

async function waitForScreen(page, what, test, timeout = 20_000) {
  const until = Date.now() + timeout;
  let last = null;
  while (Date.now() < until) {
    last = await screen(page);
    if (test(last)) return last;
    await page.waitForTimeout(100);
  }
  throw new Error(`waiting for ${what}; the screen showed ${JSON.stringify(last).slice(0, 1500)}`);
}

const hasText = (s, text) => s.texts.some((t) => t.text === text);

async function canvasOrigin(page) {
  const box = await page.locator('#canvas').boundingBox();
  return [box.x, box.y];
}

async function tap(page, [x, y]) {
  const [left, top] = await canvasOrigin(page);
  await page.touchscreen.tap(left + x, top + y);
}

async function click(page, [x, y]) {
  const [left, top] = await canvasOrigin(page);
  await page.mouse.click(left + x, top + y);
}

// Where a text stands once it stands still: panels open with a short scale.
async function settledTextAt(page, text) {
  let last = null;
  for (let i = 0; i < 50; ++i) {
    const s = await waitForScreen(page, `"${text}"`, (shown) => hasText(shown, text));
    const at = JSON.stringify(s.texts.find((t) => t.text === text).at);
    if (at === last) return JSON.parse(at);
    last = at;
    await page.waitForTimeout(150);
  }
  throw new Error(`"${text}" never stood still`);
}

// A press and release of the mouse button with no move before it, as a stylus or assistive
// software clicks.
async function clickWithoutMoving(page, [x, y]) {
  await page.evaluate(([px, py]) => {
    const canvas = Module.canvas;
    const box = canvas.getBoundingClientRect();
    for (const type of ['mousedown', 'mouseup']) {
      canvas.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true, button: 0,
        buttons: type === 'mousedown' ? 1 : 0, clientX: box.left + px, clientY: box.top + py }));
    }
  }, [x, y]);
}

async function tapText(page, text, press = tap) {
  await press(page, await settledTextAt(page, text));
}

// The menu's play button is its largest.
async function tapPlay(page, press = tap) {
  const s = await waitForScreen(page, 'the menu', (shown) => shown.buttons.length > 0 && !shown.board);
  const play = s.buttons.reduce((a, b) => (b.size[0] > a.size[0] ? b : a));
  await press(page, play.at);
}

// From the menu: play, OK in the setup (one person against the computer), and the person's turn.
async function startMatch(page, press = tap) {
  await tapPlay(page, press);
  await tapText(page, 'OK', press);
  return waitForScreen(page, 'a person on turn', (s) => s.board && s.board.humanOnTurn && s.board.moves.length > 0, 30_000);
}

const piecesOf = (s) => JSON.stringify(s.board.pieces);

// The person on turn makes their first possible move with `press`.
async function makeFirstMove(page, before, press = tap) {
  const move = before.board.moves[0];
  await press(page, move.from);
  await page.waitForTimeout(300);
  await press(page, move.to);
  return waitForScreen(page, 'the person\'s piece to move', (s) => s.board && piecesOf(s) !== piecesOf(before));
}

async function waitForReply(page, moved) {
  return waitForScreen(page, 'the computer\'s reply', (s) => s.board && s.board.humanOnTurn && s.board.moves.length > 0 && piecesOf(s) !== piecesOf(moved), 30_000);
}

// The person moves with `press` (tap or click), then the computer replies and it is the
// person's turn again.
async function playOneRound(page, press) {
  const before = await startMatch(page, press);
  const moved = await makeFirstMove(page, before, press);
  const replied = await waitForReply(page, moved);
  return { before, moved, replied };
}

// From the menu: Continue in the menu's question, and the stored match dealt with a person on
// turn.
async function continueStoredMatch(page) {
  await tapPlay(page);
  await tapText(page, 'Continue');
  return waitForScreen(page, 'the stored match', (s) => s.board && s.board.humanOnTurn && s.board.moves.length > 0, 30_000);
}

// The texts of the screen that contain `part` (toasts among them).
async function textsWith(page, part) {
  return (await screen(page)).texts.filter((t) => t.text.includes(part)).map((t) => t.text);
}

function expectNoErrors(consoleWatch) {
  expect(consoleWatch.errors()).toEqual([]);
}

module.exports = {
  watchConsole, openGame, waitForFirstFrame, screen, waitForScreen, hasText, tap, click, clickWithoutMoving, tapText,
  tapPlay, startMatch, makeFirstMove, waitForReply, playOneRound, continueStoredMatch, textsWith, piecesOf,
  expectNoErrors,
};
