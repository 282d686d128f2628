#!/usr/bin/env bash
# Builds and runs every test. Usage: scripts/test.sh [dev|asan|release]   (default dev)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
preset="${1:-dev}"
bash scripts/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
