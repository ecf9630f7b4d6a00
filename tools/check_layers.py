#!/usr/bin/env python3
"""Fails when an include points the wrong way, or when a header exposes a wrapped library.

A header may include a wrapped library only when just the .cpp files of its own folder include it."""
import pathlib
import re
import sys

SOURCES = pathlib.Path(__file__).resolve().parent.parent / "src"
VIEWS = ("ui/", "lists/", "animbind/", "table/", "lobby/", "engine/canvas/")
WRAPPED = re.compile(r"SDL|curl/|ft2build|freetype/|hb[.-]|boost/asio|boost/beast|openssl/|flatbuffers/|zip\.h|zlib\.h")
TOOLS = ("standin/", "drive/", "player/", "selfplay/", "support/")


def includes(path):
    return re.findall(r'^#include (?:"(.+?)"|<(.+?)>)', path.read_text(), re.M)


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
        if folder == "engine" and quoted and not quoted.startswith("engine/"):
            yield f"the engine includes {quoted}"
        if folder == "sdk" and quoted and not quoted.startswith(("engine/", "sdk/")):
            yield f"a kit includes {quoted}"
        if folder == "localserver" and quoted.startswith(VIEWS):
            yield f"the local server includes the view {quoted}"
        if quoted.startswith(TOOLS):
            yield f"the game includes the test equipment {quoted}"
        if path.suffix == ".h" and WRAPPED.match(angled) and not is_private(path):
            yield f"a header includes <{angled}>"


found = [f"{path}: {fault}" for path in FILES for fault in faults(path)]
sys.exit("\n".join(found) or None)
