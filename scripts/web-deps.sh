#!/usr/bin/env bash
# Builds the game's libraries for the browser (SDL2, SDL2_image, SDL2_ttf with FreeType and
# HarfBuzz, SDL2_mixer, pugixml, double-conversion, FriBidi) from Debian's source packages with
# Debian's emscripten, offline but for the Debian mirror. The prefix sits outside the work tree, keyed by a hash of this
# script and its build file, so a second run (or another clone) reuses it.
# Usage: scripts/web-deps.sh [--print-prefix]     Env: JOBS (default: all cores)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
key="$(cat "$here/web-deps.sh" "$here/web-deps/CMakeLists.txt" | sha256sum | cut -c1-16)"
cache="${ZELMO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmo}/web-deps"
prefix="$cache/$key"
if [[ "${1:-}" == "--print-prefix" ]]; then
  echo "$prefix"
  exit 0
fi
if [[ -f "$prefix/.complete" ]]; then
  echo "web-deps: reusing $prefix"
  exit 0
fi

bash "$here/install-deps.sh" build web
# A Node.js that is not Debian's own does not search Debian's modules, which emcc's tools need.
export NODE_PATH=/usr/share/nodejs
started=$SECONDS
work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$work/apt/lists/partial"

# Source packages from the same mirror as the machine's own packages.
mirror="$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)"
[[ -n "$mirror" ]] || mirror="$(awk '/^deb / {print $2; exit}' /etc/apt/sources.list)"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm main" \
  >"$work/apt/src.list"
apt_options=(-o Dir::Etc::sourcelist="$work/apt/src.list" -o Dir::Etc::sourceparts=/nonexistent
  -o Dir::State::Lists="$work/apt/lists" -o APT::Sandbox::User=root -q)
apt-get "${apt_options[@]}" update >/dev/null
(
  cd "$work/src"
  apt-get "${apt_options[@]}" source --download-only \
    libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype harfbuzz pugixml double-conversion \
    fribidi >/dev/null
  for dsc in *.dsc; do dpkg-source -x --no-check "$dsc" >/dev/null; done
)

emcmake cmake -S "$here/web-deps" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSRC="$work/src" -DCMAKE_INSTALL_PREFIX="$prefix.partial" >"$work/configure.log"
cmake --build "$work/build" -j"${JOBS:-$(nproc)}" >"$work/build.log" ||
  { tail -30 "$work/build.log"; exit 1; }
rm -rf "$prefix.partial"
cmake --install "$work/build" >/dev/null
mv "$prefix.partial" "$prefix"
touch "$prefix/.complete"
rm -rf "$work"
echo "web-deps: built $prefix in $((SECONDS - started)) s"
