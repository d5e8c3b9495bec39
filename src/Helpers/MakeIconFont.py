#!/usr/bin/env python3
"""Builds the app's icon font: copies the shapes that MirelGlyphs.h names out of a packaged icon font onto our
own code points, keeps only those, and names the result "Mirel".

MakeIconFont.py GLYPH_TABLE SOURCE_FONT OUTPUT_FONT
"""
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Mirel"


def read_table(path):
    entry = re.compile(r"X\(\s*(\w+)\s*,\s*\w+\s*,\s*0x([0-9A-Fa-f]+)\s*,\s*0x([0-9A-Fa-f]+)\s*\)")
    with open(path, encoding="utf-8") as table:
        pairs = [(int(ours, 16), int(source, 16)) for _, ours, source in entry.findall(table.read())]
    if not pairs:
        sys.exit(f"{path} lists no glyphs")
    return pairs


def main(table_path, source_path, output_path):
    pairs = read_table(table_path)
    font = TTFont(source_path)
    font.recalcTimestamp = False
    source_cmap = font.getBestCmap()
    mapping = {}
    for ours, source in pairs:
        if source not in source_cmap:
            sys.exit(f"{source_path} has no glyph at U+{source:04X}")
        mapping[ours] = source_cmap[source]

    for table in font["cmap"].tables:
        table.cmap = dict(mapping) if table.isUnicode() else {}
    font["cmap"].tables = [table for table in font["cmap"].tables if table.isUnicode()]

    options = subset.Options()
    options.drop_tables += ["FFTM"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=mapping.keys())
    subsetter.subset(font)

    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 4, 16, 21):
            names.setName(FAMILY, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID in (3, 6, 20):
            names.setName(FAMILY + "-Regular", record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID in (2, 17, 22):
            names.setName("Regular", record.nameID, record.platformID, record.platEncID, record.langID)
    font.save(output_path)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
