#!/usr/bin/env bash
# Builds the game and opens it in a desktop window. Extra arguments go to the game,
# e.g. scripts/run.sh --device 1080x2400
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target zelmo
exec ./build/release/bin/zelmo "$@"
