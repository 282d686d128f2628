#!/usr/bin/env bash
# Builds the site and runs the browser tests (tests/web) in Debian's headless chromium, driven by
# @playwright/test from npm at the version the lock file pins. No browser is downloaded.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/web.sh --build-only
command -v npm >/dev/null || bash scripts/install-deps.sh npm
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
cd tests/web
npm ci --no-audit --no-fund
exec npx playwright test
