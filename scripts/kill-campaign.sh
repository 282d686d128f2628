#!/usr/bin/env bash
# Kills the headless game again and again over one settings file (most kills inside a write)
# and prints the count of bad or lost files, which must be 0.
# Usage: scripts/kill-campaign.sh [KILLS [SEED]]   (builds the dev preset first)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
kills=${1:-1000}
seed=${2:-1}
cmake --preset dev >/dev/null
cmake --build --preset dev -j 6 --target zelmo-kill-campaign >/dev/null
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  build/dev/bin/zelmo-kill-campaign --dir "$folder" --kills "$kills" --seed "$seed"
