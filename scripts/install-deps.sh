#!/usr/bin/env bash
# Installs every Debian package that the build, the tests, the game and the art tools need.
# Each area lists its packages in scripts/packages/*.txt (one name per line, # starts a comment).
# Optional sets, such as the libFuzzer build's, are in scripts/packages/extra/ and come only
# when named.
# Usage: scripts/install-deps.sh [LIST...]   (list names without .txt, from packages/ or
#        packages/extra/, e.g. build web, or libfuzzer; default: every list of packages/)
# Safe to run again: it only calls apt-get when something is missing. When another package
# manager holds apt's lock, it waits for it (up to ten minutes) instead of failing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

lists=("$here"/packages/*.txt)
if (($# > 0)); then
  lists=()
  for name in "$@"; do
    found=""
    for list in "$here/packages/$name.txt" "$here/packages/extra/$name.txt"; do
      [[ "$name" =~ ^[a-z0-9-]+$ && -f "$list" ]] && found="$list"
    done
    [[ -n "$found" ]] || { echo "install-deps: no package list \"$name\"" >&2; exit 2; }
    lists+=("$found")
  done
fi
mapfile -t wanted < <(cat "${lists[@]}" | sed 's/#.*//' | tr -s ' \t' '\n' | grep -v '^$' | sort -u)

missing=()
for pkg in "${wanted[@]}"; do
  status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

if ((${#missing[@]} == 0)); then
  echo "install-deps: all ${#wanted[@]} packages present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
[[ "$(id -u)" == 0 ]] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
lock_wait=600

# apt-get update takes the package lists' lock, which DPkg::Lock::Timeout does not cover: try
# again while another apt holds it.
update() {
  local waited=0 output
  while true; do
    if output="$("${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout="$lock_wait" update -q 2>&1)"; then
      echo "$output"
      return 0
    fi
    if [[ "$output" != *"Could not get lock"* ]] || ((waited >= lock_wait)); then
      echo "$output" >&2
      return 1
    fi
    ((waited == 0)) && echo "install-deps: another package manager holds apt's lock; waiting"
    sleep 5
    waited=$((waited + 5))
  done
}

update
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout="$lock_wait" install -y -q --no-install-recommends \
  "${missing[@]}"
