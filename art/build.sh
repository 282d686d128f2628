#!/usr/bin/env bash
# Regenerates every picture, sheet and sound of resources/ and docs/art/contact-sheet.png.
# Uses Debian's python3 (with python3-pil and python3-numpy), rsvg-convert and lame.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
exec /usr/bin/python3 art/generate.py "$@"
