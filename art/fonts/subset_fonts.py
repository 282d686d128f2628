#!/usr/bin/python3
"""Cuts Debian's fonts down to the characters of the game's texts for the browser build.

Usage: subset_fonts.py STRINGS_DIR GAME_SOURCES_DIR OUT_DIR

Writes OUT_DIR/bundled/ (the list bundled-fonts.txt and the faces it names) and
OUT_DIR/font_fzcyt.ttf (the game's own font, cut to the texts that draw with it).
"""
import pathlib
import plistlib
import re
import shutil
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

HERE = pathlib.Path(__file__).resolve().parent
NOTO = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"
DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
GAME_FONT = "/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf"

ASCII = set(range(0x20, 0x7F))
LATIN1 = set(range(0xA0, 0x100))
PUNCTUATION = set(range(0x2000, 0x2070)) | {0x20AC, 0x2122, 0x2190, 0x2192, 0x25CF, 0xFFFD}
CJK_MARKS = set(range(0x3000, 0x3040)) | set(range(0xFF00, 0xFFF0)) | {0x30FB, 0x30FC}


def texts_of(strings_dir):
    """Every string of every strings file, by the file's language suffix."""
    texts = {}
    for path in sorted(pathlib.Path(strings_dir).glob("gameinfo_*.plist")):
        language = path.stem.split("_", 1)[1]
        try:
            data = plistlib.loads(path.read_bytes())
        except Exception as error:  # a broken file is the strings tests' to report
            print(f"subset_fonts: {path.name} skipped: {error}", file=sys.stderr)
            continue
        texts[language] = [v for v in data.values() if isinstance(v, str)]
    return texts


def characters(strings):
    return {ord(c) for s in strings for c in s}


def source_characters(game_dir):
    """Characters written into the game's code (the splash's advisory, for one)."""
    found = set()
    for path in pathlib.Path(game_dir).rglob("*"):
        if path.suffix in (".cpp", ".h"):
            for literal in re.findall(r'"((?:[^"\\\n]|\\.)*)"', path.read_text("utf-8")):
                found |= {ord(c) for c in literal if ord(c) > 0x7F}
    return found


def cut(source, number, keep, out):
    options = subset.Options()
    options.font_number = number
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(keep))
    subsetter.subset(font)
    subset.save_font(font, str(out), options)


def main():
    strings_dir, game_dir, out_dir = (pathlib.Path(a) for a in sys.argv[1:4])
    texts = texts_of(strings_dir)
    every = characters(s for strings in texts.values() for s in strings)
    base = ASCII | LATIN1 | PUNCTUATION
    arabic = characters(texts.get("ar", []))
    latin = {c for c in every if c < 0x590 or 0x1D00 <= c <= 0x24FF}

    bundled = out_dir / "bundled"
    bundled.mkdir(parents=True, exist_ok=True)
    cut(NOTO, 0, base | latin, bundled / "NotoSans.ttf")
    cut(DEJAVU, 0, base | latin | arabic, bundled / "DejaVuSans.ttf")
    # Face numbers inside Debian's collection: JP 0, KR 1, SC 2.
    for name, number, language in (("jp", 0, "ja"), ("kr", 1, "ko"), ("sc", 2, "zh")):
        keep = base | CJK_MARKS | characters(texts.get(language, []))
        cut(CJK, number, keep, bundled / f"NotoSansCJK{name}.otf")
    shutil.copyfile(HERE / "bundled-fonts.txt", bundled / "fonts.txt")

    game_texts = characters(texts.get("en", []) + texts.get("zh", []))
    cut(GAME_FONT, 0, base | game_texts | source_characters(game_dir), out_dir / "font_fzcyt.ttf")


if __name__ == "__main__":
    main()
