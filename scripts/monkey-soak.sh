#!/usr/bin/env bash
# A soak: the monkey's random input over the running game for 500,000 events (or EVENTS) in an
# optimised build, with its time and peak memory. The recording audio engine keeps a bounded
# number of sounds playing, so the run is linear in the number of events. Its time goes mostly
# to the computer's thinking, at whatever level the monkey's taps on the setup's pill left it:
# stretches at Expert cost many times those at Easy (some twenty times in a debug build), which
# is what the events-per-level lines at the end account for.
# Usage: scripts/monkey-soak.sh [EVENTS [SEED]]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
events=${1:-500000}
seed=${2:-20261223}
cmake --preset release >/dev/null
cmake --build --preset release -j 6 --target monkey_tests zelmo_resources >/dev/null
cd build/release
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ZELMO_MONKEY_EVENTS="$events" ZELMO_MONKEY_SEED="$seed" \
  /usr/bin/time -f 'monkey soak: %e s, peak memory %M KiB' ./bin/monkey_tests
