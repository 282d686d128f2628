"""Draws the desktop icon, zelmo.png (256 x 256), from the marbles of res/zelmo.plist.

Run from the repository root with /usr/bin/python3 (it needs Pillow); the output is committed.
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


def main():
    frames = plistlib.loads(SHEET.read_bytes())["frames"]
    sheet = Image.open(SHEET.with_suffix(".png")).convert("RGBA")
    icon = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    draw = ImageDraw.Draw(icon)
    draw.rounded_rectangle((8, 8, SIZE - 8, SIZE - 8), radius=48, fill=(244, 214, 160, 255),
                           outline=(150, 96, 52, 255), width=6)
    marble = 64
    for seat, colour in enumerate(COLOURS):
        angle = math.radians(90 - 60 * seat)
        cx = SIZE / 2 + 80 * math.cos(angle)
        cy = SIZE / 2 - 80 * math.sin(angle)
        piece = frame(sheet, frames, f"marble_{colour}.png").resize((marble, marble), Image.LANCZOS)
        icon.alpha_composite(piece, (round(cx - marble / 2), round(cy - marble / 2)))
    draw.ellipse((SIZE / 2 - 22, SIZE / 2 - 22, SIZE / 2 + 22, SIZE / 2 + 22),
                 fill=(150, 96, 52, 255))
    icon.save(Path(__file__).with_name("zelmo.png"), optimize=True)


if __name__ == "__main__":
    main()
