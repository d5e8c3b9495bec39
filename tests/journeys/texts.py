"""The app's own texts, read from its string table, so that the journey finds controls by what users read."""

import os
import re

_TABLE = os.path.join(os.path.dirname(__file__), "..", "..", "src", "Resx", "AppResourcesTable.h")
_ENTRY = re.compile(r'X\((\w+),\s*\w+,\s*"((?:[^"\\]|\\.)*)"\)')


def _read():
    with open(_TABLE, encoding="utf-8") as table:
        source = table.read()
    return {key: text.encode().decode("unicode_escape").encode("latin-1").decode("utf-8")
            for key, text in _ENTRY.findall(source)}


TEXTS = _read()


def text(key):
    return TEXTS[key]
