#!/bin/bash
# The figures of the real window under a virtual display: a six-seat computer match is started
# by clicking play and OK, then the frames per second are read from the log for SECONDS and the
# peak resident memory of the process is taken from /proc at the end.
#   bench/window-figures.sh ZELMO DEVICE SECONDS [more zelmo arguments, such as --fps]
# PIN=CORE runs the game on that one core only. The screen is large enough for the window to show the frame at its own size.
set -euo pipefail

if [[ "${1:-}" != "--inside" ]]; then
  exec xvfb-run -a -s "-screen 0 1700x2700x24" "$0" --inside "$@"
fi
shift
zelmo=$1 device=$2 seconds=$3
shift 3
data=$(mktemp -d)
log=$(mktemp)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$data" "$log"' EXIT
# Six computer seats, as an earlier setup panel would have stored them.
{
  echo '<?xml version="1.0" encoding="UTF-8"?>'
  echo '<settings>'
  echo '  <bool key="isHaveSaveData" value="true" />'
  for seat in 0 1 2 3 4 5; do
    echo "  <int key=\"vdpqdgzntzvkvtgrnlchezyz_$seat\" value=\"1\" />"
  done
  echo '</settings>'
} >"$data/settings.xml"

SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} ${PIN:+taskset -c "$PIN"} "$zelmo" --device "$device" --data-dir "$data" --host-switch 0=off "$@" \
  >"$log" 2>&1 &
pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Zelmo$' 2>/dev/null | head -1 || true)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "no window"; cat "$log"; exit 1; }
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$window")"
# Play (the menu's middle button), then OK at the foot of the setup panel.
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT * 44 / 100)) click 1
sleep 1
# OK stands lower on screens of the design's proportions than on taller ones.
ok=$((HEIGHT * 1000 / WIDTH > 1900 ? 73 : 79))
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT * ${OK_AT:-$ok} / 100)) click 1
sleep "$seconds"
echo "window ${WIDTH}x${HEIGHT}, peak resident $(awk '/VmHWM/ {printf "%.1f MB", $2 / 1024}' "/proc/$pid/status")"
[[ -n "${SHOT:-}" ]] && xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$SHOT"
kill "$pid"
wait "$pid" 2>/dev/null || true
grep -E "frames a second|first frame|fps|window|renderer" "$log" || true
