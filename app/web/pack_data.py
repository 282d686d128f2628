"""Cuts the web program's resources into the packages that the page loads (app/web/site/loader.js).

Usage: pack_data.py RESOURCES SITE TABLE

The first screen needs the start package alone, with the face of the player's language beside
it; the rest comes after the first frame: the panels' and the match's pictures first, then the
faces of the other languages, then the sounds. Each package is its files one after another;
TABLE (JSON) lists them with their sizes, in that order, and which face each language needs.
"""

import json
import sys
from pathlib import Path

# What the splash and the menu draw, with the texts and the common face.
START = ["strings/", "fonts/bundled/fonts.txt", "fonts/font_fzcyt.ttf", "res/game_age.png",
         "res/common.plist", "res/common.png", "bgs/menu_bg.png"]
FONT_LIST = "fonts/bundled/fonts.txt"


def starts(name, prefixes):
    return any(name == p or (p.endswith("/") and name.startswith(p)) for p in prefixes)


def faces(resources):
    """The list's faces: (language of the page, file), and the common face ("*")."""
    by_language = []
    common = None
    for line in (resources / FONT_LIST).read_text(encoding="utf-8").splitlines():
        words = line.split("#")[0].split()
        if len(words) != 2:
            continue
        language, file = words
        path = "fonts/bundled/" + file
        if language == "*":
            common = common or path
        else:
            by_language.append((language.split("-")[0], path))
    if common is None:
        sys.exit(f"{FONT_LIST} names no common face")
    return by_language, common


def write_package(site, name, resources, files):
    entries = []
    with open(site / name, "wb") as out:
        for file in files:
            data = (resources / file).read_bytes()
            out.write(data)
            entries.append([file, len(data)])
    return {"name": name, "size": sum(size for _, size in entries), "files": entries}


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    resources, site, table = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    names = sorted(p.relative_to(resources).as_posix() for p in resources.rglob("*") if p.is_file())
    by_language, common = faces(resources)
    start = [n for n in names if starts(n, START) or n == common]
    face_files = sorted({path for _, path in by_language})
    sounds = [n for n in names if n.startswith("sounds/")]
    pictures = [n for n in names if n not in start and n not in face_files and n not in sounds]
    site.mkdir(parents=True, exist_ok=True)
    packages = {"start": write_package(site, "zelmo.data", resources, start), "faces": {}, "later": []}
    face_packages = {}
    for path in face_files:
        stem = Path(path).stem.lower()
        face_packages[path] = write_package(site, f"zelmo-face-{stem}.data", resources, [path])
    for language, path in by_language:
        packages["faces"][language] = face_packages[path]["name"]
    packages["later"].append(write_package(site, "zelmo-pictures.data", resources, pictures))
    packages["later"].extend(face_packages[path] for path in face_files)
    packages["later"].append(write_package(site, "zelmo-sounds.data", resources, sounds))
    table.write_text(json.dumps(packages, indent=1, sort_keys=True) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
