#!/usr/bin/env bash
# Builds and runs every test. Usage: scripts/test.sh [dev|asan|release|web]   (default dev)
# web builds the browser build and runs its tests in headless chromium (tests/web).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
preset="${1:-dev}"
if [[ "$preset" == web ]]; then
  exec bash scripts/web-test.sh
fi
bash scripts/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
