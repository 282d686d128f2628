#!/usr/bin/env bash
# Fuzzes every target with libFuzzer for MINUTES each, CORES targets at a time (default: every
# core), then prints a table of runs, runs a second, coverage and findings. Exits 1 when anything was found.
# Usage: scripts/fuzz.sh MINUTES [CORES [TARGET...]]   e.g. scripts/fuzz.sh 10 4, scripts/fuzz.sh 1 2 plist
# Needs clang and its fuzzer runtime: bash scripts/install-deps.sh libfuzzer
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

usage() {
  echo "usage: scripts/fuzz.sh MINUTES [CORES [TARGET...]]   (MINUTES may be a fraction, such as 0.5)" >&2
  exit 2
}
[[ $# -ge 1 ]] || usage
minutes="$1"
cores="${2:-$(nproc)}"
shift $(($# < 2 ? $# : 2))
[[ "$minutes" =~ ^[0-9]+([.][0-9]+)?$ ]] || usage
[[ "$cores" =~ ^[1-9][0-9]*$ ]] || usage
seconds="$(awk -v m="$minutes" 'BEGIN { s = int(m * 60 + 0.5); print (s < 1 ? 1 : s) }')"

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang is missing; install it with: bash scripts/install-deps.sh libfuzzer" >&2
  exit 2
fi

build=build/fuzz-clang
CC=clang CXX=clang++ cmake --preset dev -B "$build" -DZELMO_FUZZ=ON -DZELMO_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzzers -j "$cores" >/dev/null
# A library that a target reaches without coverage would hide its branches from the fuzzer.
ctest --test-dir "$build" -R '^fuzz[.]instrumented$' --output-on-failure >/dev/null || {
  ctest --test-dir "$build" -R '^fuzz[.]instrumented$' --output-on-failure | tail -n 20 >&2
  echo "fuzz: a library the targets reach is not instrumented" >&2
  exit 1
}

runs="$PWD/$build/fuzz-runs"
rm -rf "$runs"
mkdir -p "$runs"
targets=("$@")
if ((${#targets[@]} == 0)); then
  for program in "$build"/bin/fuzz_*_libfuzzer; do
    name="$(basename "$program")"
    name="${name#fuzz_}"
    targets+=("${name%_libfuzzer}")
  done
fi
for name in "${targets[@]}"; do
  [[ -x "$build/bin/fuzz_${name}_libfuzzer" ]] || { echo "fuzz: no target $name" >&2; exit 2; }
done
((${#targets[@]} > 0)) || { echo "fuzz: no libFuzzer targets were built" >&2; exit 1; }

# One target: a fresh copy of its seeds (libFuzzer adds to its first folder), findings beside it.
fuzz_one() {
  local name="$1" dir="$runs/$1"
  mkdir -p "$dir/corpus" "$dir/findings"
  cp tests/fuzz/corpus/"$name"/* "$dir/corpus/"
  (cd "$dir/findings" &&
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "$OLDPWD/$build/bin/fuzz_${name}_libfuzzer" \
      -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix=./ \
      ../corpus >../log 2>&1) || true
}
export -f fuzz_one
export runs build seconds

total=$(((${#targets[@]} + cores - 1) / cores * seconds))
echo "fuzz: ${#targets[@]} targets, ${seconds} s each, $cores at a time (about ${total} s)"
printf '%s\n' "${targets[@]}" | xargs -P "$cores" -I{} bash -c 'fuzz_one {}'

found=0
printf '\n%-18s %12s %10s %8s %9s\n' target runs runs/s coverage findings
for name in "${targets[@]}"; do
  log="$runs/$name/log"
  executed="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  took="$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)"
  findings="$(find "$runs/$name/findings" -type f \( -name 'crash-*' -o -name 'leak-*' \
    -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)"
  # A target that stopped on a finding prints no final statistics.
  [[ -n "$executed" ]] || executed="-"
  rate="-"
  [[ "$executed" != "-" && -n "$took" && "$took" -gt 0 ]] && rate=$((executed / took))
  [[ "$executed" == "-" && "$findings" -eq 0 ]] && findings="failed"
  # The edges covered at the last status line (libFuzzer's "cov:").
  coverage="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | sed 's/cov: //')"
  [[ -n "$coverage" ]] || coverage="-"
  printf '%-18s %12s %10s %8s %9s\n' "$name" "$executed" "$rate" "$coverage" "$findings"
  [[ "$findings" == "0" ]] || found=1
done
echo
echo "fuzz: logs and findings in $runs/<target>/ (replay one with $build/bin/fuzz_<target> FILE)"
exit "$found"
