#!/bin/bash
# The figures of the real window under a virtual display: a six-seat computer match is started
# by clicking play and OK, then for SECONDS the frames per second are read from the log and the
# process's share of a core is taken from /proc, with the peak resident memory at the end.
#   bench/window-figures.sh ZELMO DEVICE SECONDS [more zelmo arguments, such as --fps]
# PIN=CORE runs the game (and the floor) on that one core only. VIEW=menu measures the menu
# instead, VIEW=paused the match after its pause button. FLOOR=loop runs, after the game, a
# bare SDL window of the same size and renderer that draws on the same 50-a-second timer;
# FLOOR=events one that waits on its events and draws nothing (window_floor, beside ZELMO).
# SHOT=FILE.png keeps a picture of the window at the end. SOUND=off starts with the sound
# switch off (the audio thread of the music then does not run). The share of a core comes from the
# threads' run time in nanoseconds (and, for comparison, from the clock ticks of /proc/PID/stat),
# the wake-ups from the threads' context switches. The screen is large enough for the
# window to show the frame at its own size.
set -euo pipefail

if [[ "${1:-}" != "--inside" ]]; then
  exec xvfb-run -a -s "-screen 0 1700x2700x24" "$0" --inside "$@"
fi
shift
zelmo=$1 device=$2 seconds=$3 view=${VIEW:-match}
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
  # The sound switch off: no music or effect plays, so no audio thread mixes.
  if [[ "${SOUND:-on}" == off ]]; then
    echo '  <bool key="dalfkalkdga1dlenable" value="false" />'
  fi
  echo '</settings>'
} >"$data/settings.xml"

# Processor seconds (user and system) that a process has used so far, in clock ticks.
cpu_seconds() {
  awk -v tick="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); printf "%.3f", ($12 + $13) / tick }' "/proc/$1/stat"
}
# The same to the nanosecond, and the times its threads were woken (their context switches),
# summed over the threads alive now.
run_nanoseconds() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }
wakeups() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(non)?voluntary_ctxt_switches/ { s += $2 } END { print s + 0 }'
}
# measure PID SECONDS LABEL: the share of a core and the wake-ups a second over SECONDS.
measure() {
  local pid=$1 seconds=$2 label=$3 t0 n0 w0 t1 n1 w1
  t0=$(cpu_seconds "$pid") n0=$(run_nanoseconds "$pid") w0=$(wakeups "$pid")
  sleep "$seconds"
  t1=$(cpu_seconds "$pid") n1=$(run_nanoseconds "$pid") w1=$(wakeups "$pid")
  awk -v l="$label" -v s="$seconds" -v t0="$t0" -v t1="$t1" -v n0="$n0" -v n1="$n1" \
    -v w0="$w0" -v w1="$w1" 'BEGIN { printf "%s: %.3f %% of a core (%.1f %% in clock ticks), %.1f wake-ups a second\n", l, (n1 - n0) / s / 1e7, 100 * (t1 - t0) / s, (w1 - w0) / s }'
}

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
if [[ "$view" != menu ]]; then
  # Play (the menu's middle button), then OK at the foot of the setup panel.
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT * 44 / 100)) click 1
  sleep 1
  # OK stands lower on screens of the design's proportions than on taller ones.
  ok=$((HEIGHT * 1000 / WIDTH > 1900 ? 73 : 79))
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT * ${OK_AT:-$ok} / 100)) click 1
fi
if [[ "$view" == paused ]]; then
  sleep 2
  # The pause button, top left.
  xdotool mousemove $((X + WIDTH * 12 / 100)) $((Y + WIDTH * 9 / 100)) click 1
fi
# The pause panel's opening, or the last move's, is over before the still screen is measured.
sleep "${SETTLE:-3}"
measure "$pid" "$seconds" "window ${WIDTH}x${HEIGHT} ($view)"
echo "peak resident $(awk '/VmHWM/ {printf "%.1f MB", $2 / 1024}' "/proc/$pid/status") (now $(awk '/VmRSS/ {printf "%.1f MB", $2 / 1024}' "/proc/$pid/status"))"
# The root window, cut to the game's: a capture of the window itself reads its pixels in the
# visual's order of the window's own (false colours with SDL's software renderer).
[[ -n "${SHOT:-}" ]] && xwd -silent -root | xwdtopnm 2>/dev/null |
  pamcut -left "$X" -top "$Y" -width "$WIDTH" -height "$HEIGHT" | pnmtopng >"$SHOT"
kill "$pid"
wait "$pid" 2>/dev/null || true
grep -E "frames a second|first frame|fps|window|renderer" "$log" || true
if [[ -n "${FLOOR:-}" ]]; then
  renderer=$(sed -n 's/.*drawn by \([A-Za-z0-9_]*\).*/\1/p' "$log" | head -1)
  ${PIN:+taskset -c "$PIN"} "$(dirname "$zelmo")/window_floor" "$FLOOR" "$WIDTH" "$HEIGHT" \
    "${renderer:-software}" "$((seconds + 4))" &
  pid=$!
  sleep 2
  measure "$pid" "$seconds" "bare window ($FLOOR)"
  wait "$pid" 2>/dev/null || true
fi
