#!/usr/bin/python3
"""Writes resources/strings/gameinfo_XX.plist from the tables in art/strings/texts/, and the
browser page's own texts (the page_ keys, shown before the game has loaded) to
app/web/site/page-texts.js.

Each table is UTF-8, one "key<TAB>text" per line; lines starting with "#" are comments.
en.tsv fixes the key set and the key order of every file. In a text a backslash is a
line break; "#" has no place in a text because the game turns it into a tab.

    /usr/bin/python3 art/strings/make_strings.py          # write the files
    /usr/bin/python3 art/strings/make_strings.py --check  # fail if a file is out of date
"""

import json
import re
import sys
from pathlib import Path
from xml.sax.saxutils import escape

HERE = Path(__file__).resolve().parent
TEXTS = HERE / "texts"
OUT = HERE.parent.parent / "resources" / "strings"
PAGE_TEXTS = HERE.parent.parent / "app" / "web" / "site" / "page-texts.js"

SUFFIXES = ["en", "zh", "fr", "it", "de", "sp", "ru", "ko", "ja", "hu", "pt", "ar", "tr", "uk", "ro"]

HEADER = (
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
    '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
    '<plist version="1.0">\n'
    "<dict>\n"
)
FOOTER = "</dict>\n</plist>\n"

# The page picks its texts by the browser's language code; the game's Spanish suffix is "sp".
PAGE_LANGUAGE = {"sp": "es"}

CONVERSION = re.compile(r"%[-+ 0]*[0-9]*[di]")


def read_table(path):
    entries = []
    seen = set()
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line or line.startswith("#"):
            continue
        where = f"{path.name}:{number}"
        if "\t" not in line:
            sys.exit(f"{where}: expected key<TAB>text")
        key, text = line.split("\t", 1)
        if key in seen:
            sys.exit(f"{where}: key {key} given twice")
        seen.add(key)
        problem = text_problem(key, text)
        if problem:
            sys.exit(f"{where}: {key}: {problem}")
        entries.append((key, text))
    return entries


def text_problem(key, text):
    if not text.strip():
        return "empty text"
    if "#" in text or "\t" in text or "\n" in text or "\r" in text:
        return "'#', tab or raw line break in text"
    for line in text.split("\\"):
        if not line or line != line.strip():
            return "line break marker at an edge, doubled or next to a space"
    if key.startswith("format_"):
        if text.count("%") != 1 or len(CONVERSION.findall(text)) != 1:
            return "needs exactly one integer placeholder and no other '%'"
    elif "%" in text:
        return "'%' outside a format_ key"
    return None


def render(entries):
    body = "".join(f"\t<key>{escape(k)}</key>\n\t<string>{escape(t)}</string>\n" for k, t in entries)
    return HEADER + body + FOOTER


def render_page_texts(tables):
    languages = {}
    for suffix, table in tables:
        texts = {k[len("page_"):]: t.replace("\\", " ") for k, t in table if k.startswith("page_")}
        languages[PAGE_LANGUAGE.get(suffix, suffix)] = texts
    body = json.dumps(languages, ensure_ascii=False, indent=1, sort_keys=True)
    return ("// Written by art/strings/make_strings.py from art/strings/texts/: the page's own texts,\n"
            "// by language, for the time before the game has loaded.\n"
            f"self.zelmoPageTexts = {body};\n")


def main():
    check = sys.argv[1:] == ["--check"]
    keys = [k for k, _ in read_table(TEXTS / "en.tsv")]
    stale = []
    tables = []
    for suffix in SUFFIXES:
        table = dict(read_table(TEXTS / f"{suffix}.tsv"))
        missing = [k for k in keys if k not in table]
        extra = sorted(set(table) - set(keys))
        if missing or extra:
            sys.exit(f"{suffix}.tsv: missing {missing}, unknown {extra}")
        content = render([(k, table[k]) for k in keys])
        tables.append((suffix, [(k, table[k]) for k in keys]))
        target = OUT / f"gameinfo_{suffix}.plist"
        if check:
            if not target.exists() or target.read_text(encoding="utf-8") != content:
                stale.append(target.name)
        else:
            OUT.mkdir(parents=True, exist_ok=True)
            target.write_text(content, encoding="utf-8", newline="\n")
    page = render_page_texts(tables)
    if check:
        if not PAGE_TEXTS.exists() or PAGE_TEXTS.read_text(encoding="utf-8") != page:
            stale.append(PAGE_TEXTS.name)
    else:
        PAGE_TEXTS.write_text(page, encoding="utf-8", newline="\n")
    if stale:
        sys.exit("out of date: " + ", ".join(stale))
    print(f"{'checked' if check else 'wrote'} {len(SUFFIXES)} strings files with {len(keys)} keys each")


if __name__ == "__main__":
    main()
