"""Drives the generator: sheets, stand-alone images, sounds, contact sheet."""

import os

from . import bgs_art, contact, match_art, mockups, sounds, ui_art
from .pack import pack, plist
from .render import render_all

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RESOURCES = os.path.join(ROOT, "resources")

# Sheet name (res/<name>.plist and .png) -> (its frame pictures as SVG text, widest texture).
SHEETS = {
    "zelmo": (match_art.pictures, 1024),
    "common": (ui_art.common_pictures, 1024),
    "setting": (ui_art.setting_pictures, 1024),
    "help": (ui_art.help_pictures, 1280),
}


def write_sheet(name, images, max_width):
    sheet, rects = pack(images, max_width)
    sheet.save(os.path.join(RESOURCES, "res", name + ".png"), optimize=True)
    with open(os.path.join(RESOURCES, "res", name + ".plist"), "w", encoding="utf-8") as f:
        f.write(plist(rects, name + ".png", sheet.size))
    print(f"res/{name}.png {sheet.size[0]}x{sheet.size[1]}, {len(rects)} frames")


def main(args):
    only_pictures = "--no-sounds" in args
    for sub in ("res", "bgs", "sounds"):
        os.makedirs(os.path.join(RESOURCES, sub), exist_ok=True)
    frames = {}
    for name, (make, width) in SHEETS.items():
        images = render_all(make(), name)
        write_sheet(name, images, width)
        frames[name] = images
    singles = render_all(bgs_art.pictures(), "")
    for path, image in singles.items():
        # A picture with no see-through pixel is kept without alpha: a quarter less to decode.
        if image.mode == "RGBA" and image.getextrema()[3] == (255, 255):
            image = image.convert("RGB")
        image.save(os.path.join(RESOURCES, path), optimize=True)
        print(f"{path} {image.size[0]}x{image.size[1]}")
    if not only_pictures:
        sounds.write_all(os.path.join(RESOURCES, "sounds"))
    docs = os.path.join(ROOT, "docs", "art")
    preview = contact.write(frames, singles, docs)
    mockups.write(frames, singles, preview, RESOURCES, docs)
