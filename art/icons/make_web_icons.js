// Makes the web app's extra icons from the desktop's icon, drawn in Debian's headless chromium:
// a maskable icon whose picture stays inside the 80 % safe zone, and an opaque apple-touch
// icon. Run from the repository: node art/icons/make_web_icons.js (tests/web's npm packages).
'use strict';
const path = require('path');
const fs = require('fs');
const { chromium } = require(path.resolve(__dirname, '../../tests/web/node_modules/playwright-core'));

const root = path.resolve(__dirname, '../..');
const source = fs.readFileSync(path.join(root, 'app/web/site/icons/zelmo-512.png')).toString('base64');
const out = path.join(root, 'app/web/site/icons');

(async () => {
  const browser = await chromium.launch({ executablePath: process.env.ZELMO_CHROMIUM || '/usr/bin/chromium' });
  const page = await browser.newPage();
  const made = await page.evaluate(async (png) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    // The fill is the board's own colour, between two pieces on the left.
    const probe = document.createElement('canvas');
    probe.width = probe.height = 512;
    const probeContext = probe.getContext('2d');
    probeContext.drawImage(image, 0, 0);
    const [r, g, b] = probeContext.getImageData(120, 256, 1, 1).data;
    const fill = `rgb(${r}, ${g}, ${b})`;
    function draw(size, share) {
      const canvas = document.createElement('canvas');
      canvas.width = canvas.height = size;
      const context = canvas.getContext('2d');
      context.imageSmoothingQuality = 'high';
      context.fillStyle = fill;
      context.fillRect(0, 0, size, size);
      const inner = size * share;
      context.drawImage(image, (size - inner) / 2, (size - inner) / 2, inner, inner);
      return canvas.toDataURL('image/png').split(',')[1];
    }
    return { maskable: draw(512, 0.8), apple: draw(180, 1), fill };
  }, source);
  fs.writeFileSync(path.join(out, 'zelmo-maskable-512.png'), Buffer.from(made.maskable, 'base64'));
  fs.writeFileSync(path.join(out, 'zelmo-apple-180.png'), Buffer.from(made.apple, 'base64'));
  console.log(`icons made on ${made.fill}`);
  await browser.close();
})();
