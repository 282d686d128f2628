"""Draws the desktop icon, zelmo.png (256 x 256), and the web app's icons (192 and 512), from the
marbles of res/zelmo.plist. The board's outline and its middle are drawn four times larger and
scaled down, so their edges are smooth at every size; the marbles come straight from the sheet.

Run from the repository root with /usr/bin/python3 (it needs Pillow); the outputs are committed.
art/icons/make_web_icons.js then makes the maskable and apple-touch icons from the 512.
"""

import math
import plistlib
import re
from pathlib import Path

from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parents[3]
SHEET = ROOT / "resources/res/zelmo.plist"
SIZE = 256
COLOURS = ["red", "yellow", "orange", "green", "purple", "blue"]


def frame(sheet, frames, name):
    numbers = [int(n) for n in re.findall(r"-?\d+", frames[name]["frame"])]
    x, y, w, h = numbers
    if frames[name].get("rotated"):
        return sheet.crop((x, y, x + h, y + w)).rotate(90, expand=True)
    return sheet.crop((x, y, x + w, y + h))


# Drawn this many times larger than the icon, then scaled down: PIL draws shapes without
# smoothing their edges.
SUPERSAMPLE = 4
WEB_ICONS = ROOT / "app/web/site/icons"


def draw_icon(frames, sheet, size):
    """The icon at size x size pixels, laid out on the 256 design."""
    unit = size / SIZE
    big = size * SUPERSAMPLE
    k = big / SIZE
    board = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(board)
    draw.rounded_rectangle((8 * k, 8 * k, (SIZE - 8) * k, (SIZE - 8) * k), radius=48 * k,
                           fill=(244, 214, 160, 255), outline=(150, 96, 52, 255),
                           width=round(6 * k))
    draw.ellipse(((SIZE / 2 - 22) * k, (SIZE / 2 - 22) * k, (SIZE / 2 + 22) * k,
                  (SIZE / 2 + 22) * k), fill=(150, 96, 52, 255))
    icon = board.resize((size, size), Image.LANCZOS)
    marble = round(64 * unit)
    for seat, colour in enumerate(COLOURS):
        angle = math.radians(90 - 60 * seat)
        cx = size / 2 + 80 * unit * math.cos(angle)
        cy = size / 2 - 80 * unit * math.sin(angle)
        piece = frame(sheet, frames, f"marble_{colour}.png").resize((marble, marble), Image.LANCZOS)
        icon.alpha_composite(piece, (round(cx - marble / 2), round(cy - marble / 2)))
    return icon


def main():
    frames = plistlib.loads(SHEET.read_bytes())["frames"]
    sheet = Image.open(SHEET.with_suffix(".png")).convert("RGBA")
    draw_icon(frames, sheet, SIZE).save(Path(__file__).with_name("zelmo.png"), optimize=True)
    for size in (192, 512):
        draw_icon(frames, sheet, size).save(WEB_ICONS / f"zelmo-{size}.png", optimize=True)


if __name__ == "__main__":
    main()
