// A screen where nothing moves costs the phone nothing: no canvas draws while a match is paused.
'use strict';
const { test, expect } = require('@playwright/test');
const z = require('./zelmo-page');

// Counts the draw calls of every WebGL context of the page, from before the game starts.
function countDraws() {
  window.zelmoCanvasDraws = 0;
  for (const gl of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!gl) continue;
    for (const name of ['drawArrays', 'drawElements', 'clear']) {
      const original = gl.prototype[name];
      gl.prototype[name] = function (...args) {
        window.zelmoCanvasDraws += 1;
        return original.apply(this, args);
      };
    }
  }
}

// The pause panel opens with a short scale; it has stood still once its title stays put.
async function pausedAndStill(page) {
  let last = null;
  for (let i = 0; i < 50; ++i) {
    const s = await z.waitForScreen(page, 'the pause panel', (shown) => z.hasText(shown, 'Paused'));
    const at = JSON.stringify(s.texts.find((t) => t.text === 'Paused').at);
    if (at === last) return;
    last = at;
    await page.waitForTimeout(150);
  }
  throw new Error('the pause panel never stood still');
}

test('a paused match draws nothing for two seconds', async ({ page }) => {
  const console = z.watchConsole(page);
  await page.addInitScript(countDraws);
  await z.openGame(page);
  await z.startMatch(page);
  await page.goBack();
  await pausedAndStill(page);
  const before = await page.evaluate(() => window.zelmoCanvasDraws);
  expect(before).toBeGreaterThan(0);
  await page.waitForTimeout(2000);
  const after = await page.evaluate(() => window.zelmoCanvasDraws);
  expect(after - before).toBe(0);
  z.expectNoErrors(console);
});
