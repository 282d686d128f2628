#!/usr/bin/env bash
# Prints the web build's figures measured in Debian's headless chromium on this machine: the
# sizes of the wasm, the script and the data (raw, gzip, brotli), the time from navigation to the
# first frame, the frame work in a six-seat match and the memory of a Japanese match; then the
# first visit over a 1.6 Mbit/s, 150 ms link and the repeat visit at CPU x4 (link-figures.js).
# With --levels it prints instead the frames of Normal and Expert matches of two and six
# computers, 40 s each, in one run (level-frames.js).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/web.sh --build-only | grep '^web:'
command -v npm >/dev/null || bash scripts/install-deps.sh npm
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
(cd tests/web && npm ci --no-audit --no-fund >/dev/null)
if [[ "${1:-}" == --levels ]]; then
  uptime
  exec node tests/web/level-frames.js "$PWD/build/web/site" 40
fi
node tests/web/figures.js "$PWD/build/web/site"
exec node tests/web/link-figures.js "$PWD/build/web/site"
