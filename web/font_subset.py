"""Cuts a font down to the characters the browser edition can show, as WOFF2.

    font_subset.py FONT.ttf OUT.woff2 TEXT_FILE...

The characters: every one in the given files (the English catalog, whose
entries are the window's Russian texts and their English, the help topics,
the page itself), and whatever a user may type or a number may be written
with: printable ASCII and the Russian alphabet. Without hinting: browsers
draw web fonts with their own hinting or none, and the instructions were
over half the file. Fails when a character the texts use is not in the font,
rather than leave the browser to draw it in another.
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

TYPED = [chr(c) for c in range(0x20, 0x7F)] + [chr(c) for c in range(0x410, 0x450)] + ["Ё", "ё", "\u00a0"]


def main():
    source, target, *texts = sys.argv[1:]
    wanted = set(TYPED)
    for path in texts:
        with open(path, encoding="utf-8") as f:
            wanted |= {c for c in f.read() if c.isprintable()}
    font = TTFont(source)
    have = font.getBestCmap()
    missing = sorted(c for c in wanted if ord(c) not in have)
    if missing:
        sys.exit(f"{source} has no glyph for: {' '.join(f'U+{ord(c):04X}' for c in missing)}")
    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False
    options.desubroutinize = True
    options.name_IDs = ["*"]  # the name table keeps the licence notice
    options.drop_tables += ["FFTM"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in wanted])
    subsetter.subset(font)
    font.flavor = "woff2"
    font.save(target)


if __name__ == "__main__":
    main()
