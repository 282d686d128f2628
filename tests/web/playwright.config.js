// The web build in Debian's own chromium, as a phone: touch, a dense screen, portrait.
// Nothing here downloads a browser (scripts/test.sh web installs the packages).
'use strict';
const { defineConfig } = require('@playwright/test');
const path = require('path');

// Chosen once in the main process; the workers inherit it.
if (!process.env.ZELMO_WEB_TEST_PORT) process.env.ZELMO_WEB_TEST_PORT = String(8760 + Math.floor(Math.random() * 200));
const port = Number(process.env.ZELMO_WEB_TEST_PORT);
const site = process.env.ZELMO_WEB_SITE || path.join(__dirname, '..', '..', 'build', 'web', 'site');

module.exports = defineConfig({
  testDir: '.',
  timeout: 90_000,
  workers: 2,
  reporter: [['list']],
  use: {
    baseURL: `http://127.0.0.1:${port}/`,
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
    launchOptions: {
      executablePath: process.env.ZELMO_CHROMIUM || '/usr/bin/chromium',
      ignoreDefaultArgs: ['--autoplay-policy=no-user-gesture-required'],
      // Sound waits for a touch, as on a phone.
      args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=user-gesture-required'],
    },
  },
  webServer: {
    command: `python3 ${path.join(__dirname, 'serve.py')} ${port} ${site}`,
    url: `http://127.0.0.1:${port}/index.html`,
    reuseExistingServer: false,
    timeout: 20_000,
  },
});
