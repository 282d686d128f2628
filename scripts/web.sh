#!/usr/bin/env bash
# Builds the game for the browser into build/web/site/ and serves it.
# Usage: scripts/web.sh [--build-only] [--lan] [--port N] [-j N]
#   --build-only  build the site and stop
#   --lan         listen on every network interface, so a phone on the same network can open it
#                 (the default listens on this machine only)
#   -j N          build with N parallel jobs (default: Ninja's own choice)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build_only=0
lan=0
port=8080
jobs=()
while (($# > 0)); do
  case "$1" in
    --build-only) build_only=1 ;;
    --lan) lan=1 ;;
    --port) port="$2"; shift ;;
    -j) jobs=(-j "$2"); shift ;;
    -j*) jobs=("$1") ;;
    *) echo "web.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done

bash scripts/install-deps.sh build web
bash scripts/web-deps.sh
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web "${jobs[@]}"
site="$PWD/build/web/site"
echo "web: the site is in $site"
for path in "$site"/zelmo.wasm "$site"/zelmo.js "$site"/loader.js "$site"/*.data; do
  file=$(basename "$path")
  printf 'web:   %-30s %9d bytes, %9d gzip, %9d brotli\n' "$file" "$(stat -c %s "$site/$file")" \
    "$(stat -c %s "$site/$file.gz")" "$(stat -c %s "$site/$file.br")"
done
((build_only)) && exit 0

address=127.0.0.1
((lan)) && address=0.0.0.0
echo "web: serving on http://localhost:$port/ (Ctrl-C stops)"
if ((lan)); then
  for ip in $(hostname -I 2>/dev/null); do echo "web: on a phone on the same network: http://$ip:$port/"; done
fi
exec /usr/bin/python3 tests/web/serve.py "$port" "$site" "$address"
