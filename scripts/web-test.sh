#!/usr/bin/env bash
# Builds the site and runs the browser tests (tests/web) in Debian's headless chromium, driven by
# @playwright/test from npm at the version the lock file pins. No browser is downloaded.
# Usage: scripts/web-test.sh [-j N] [playwright's arguments]   (-j N: parallel build jobs)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=(--build-only)
if [[ "${1:-}" == -j ]]; then build+=(-j "$2"); shift 2; fi
bash scripts/web.sh "${build[@]}"
command -v npm >/dev/null || bash scripts/install-deps.sh npm
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
cd tests/web
npm ci --no-audit --no-fund
exec npx playwright test "$@"
