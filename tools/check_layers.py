#!/usr/bin/env python3
"""Fails when an include points the wrong way, or when a header exposes a wrapped library.

The order is the table of layers in docs/architecture.md: a folder of src/ may include its own row, and the rows above
it. Every folder of src/ must have a row. A header may include a wrapped library only when just the .cpp files of its
own folder include it.

    check_layers.py [ROOT]   checks ROOT/src against ROOT/docs/architecture.md; ROOT is this repository by default."""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
SOURCES = ROOT / "src"
ORDER = ROOT / "docs" / "architecture.md"
VIEWS = ("ui/", "lists/", "animbind/", "table/", "lobby/", "engine/canvas/")
WRAPPED = re.compile(r"SDL|curl/|ft2build|freetype/|hb[.-]|boost/asio|boost/beast|openssl/|flatbuffers/|zip\.h|zlib\.h")
TOOLS = ("standin/", "drive/", "player/", "selfplay/", "support/")


def layers():
    """Each folder's row in the table of layers, counted from the top."""
    rows = [line for line in ORDER.read_text().splitlines() if re.match(r"\| `\w+/`", line)]
    return {folder: row for row, line in enumerate(rows) for folder in re.findall(r"`(\w+)/`", line.split("|")[1])}


def includes(path):
    return re.findall(r'^#include (?:"(.+?)"|<(.+?)>)', path.read_text(), re.M)


LAYER = layers()
FILES = [path for path in sorted(SOURCES.rglob("*")) if path.suffix in (".h", ".cpp")]
INCLUDERS = {}
for file in FILES:
    for quoted, _ in includes(file):
        INCLUDERS.setdefault(quoted, []).append(file)


def is_private(header):
    users = INCLUDERS.get(header.relative_to(SOURCES).as_posix(), [])
    return all(user.suffix == ".cpp" and user.parent == header.parent for user in users)


def faults(path):
    folder = path.relative_to(SOURCES).parts[0]
    for quoted, angled in includes(path):
        target = quoted.split("/")[0] if "/" in quoted else None
        if target in LAYER and folder in LAYER and LAYER[target] > LAYER[folder]:
            yield f"{folder}/ includes {quoted}, which is below it"
        if folder == "localserver" and quoted.startswith(VIEWS):
            yield f"the local server includes the view {quoted}"
        if quoted.startswith(TOOLS):
            yield f"the game includes the test equipment {quoted}"
        if path.suffix == ".h" and WRAPPED.match(angled) and not is_private(path):
            yield f"a header includes <{angled}>"


found = [f"{folder}/: a folder of src/ with no row in {ORDER.name}"
         for folder in sorted({path.relative_to(SOURCES).parts[0] for path in FILES}) if folder not in LAYER]
found += [f"{path}: {fault}" for path in FILES for fault in faults(path)]
sys.exit("\n".join(found) or None)
