#!/usr/bin/env bash
# Draws screens in every language at the three screen sizes of the contact sheets and checks
# the contrast of every caption on the frames (zelmo-screens --contrast).
# Usage: caption-contrast.sh ZELMO_SCREENS OUTDIR [SCREEN...]
set -euo pipefail
screens_tool=$1
out=$2
shift 2
rm -rf "$out"
pids=()
for size in 750x1334 1080x2400 2048x1536; do
  "$screens_tool" --size "$size" "$out/$size" "$@" >"$out.$size.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
if [[ $status -ne 0 ]]; then
  echo "caption-contrast: a screen could not be drawn; see $out.*.log" >&2
  exit 1
fi
exec "$screens_tool" --contrast "$out/750x1334" "$out/1080x2400" "$out/2048x1536"
