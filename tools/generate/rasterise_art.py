"""Turns the sheets of assets/art into one PNG for each sprite. assets/art/README.md describes the sheets."""

import argparse
import base64
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from asset_files import cached, remove_others, write
from emoji_font import EmojiFont

PIXELS_PER_UNIT = 2
PLACEHOLDER = re.compile(r"\$\{([\w+]+)\}")
REFERENCE = re.compile(r'(?:href="|url\()#([\w-]+)')
DOCUMENT = (
    '<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{box}" font-family="Lato" '
    'font-weight="900" text-anchor="middle" stroke-linecap="round" stroke-linejoin="round">'
    "<defs>{defs}</defs>{body}</svg>"
)


def read_table(element):
    """The rows of a table. Its first line names the columns, and the last column takes the rest of each line."""
    columns, *lines = element.text.strip().splitlines()
    columns = columns.split()
    return [dict(zip(columns, line.strip().split(None, len(columns) - 1), strict=True)) for line in lines]


def substitute(text, row):
    def value(match):
        terms = [row[name] for name in match[1].split("+")]
        return terms[0] if len(terms) == 1 else str(sum(map(int, terms)))

    return text and PLACEHOLDER.sub(value, text.strip())


class Sheets:
    """Every sheet, expanded to plain SVG: the drawings by id, and the sprites made of them."""

    def __init__(self, paths, emoji):
        roots = [ET.parse(path).getroot() for path in paths]
        self.emoji = emoji
        self.tables = {table.get("id"): read_table(table) for root in roots for table in root.iter("table")}
        self.drawings = {}
        self.sprites = {}
        for element in (element for root in roots for element in self.expand_children(root, {})):
            index, key = (self.sprites, "name") if element.tag == "sprite" else (self.drawings, "id")
            if index.setdefault(element.attrib[key], element) is not element:
                sys.exit(f"{element.attrib[key]} is defined twice")

    def expand_children(self, element, row):
        return [result for child in element for result in self.expand(child, row)]

    def expand(self, element, row):
        attributes = {name: substitute(value, row) for name, value in element.items()}
        if element.tag == "table":
            return []
        if element.tag == "each":
            rows = self.tables[attributes["of"]]
            return [result for inner in rows for result in self.expand_children(element, row | inner)]
        if element.tag == "emoji":
            picture = base64.b64encode(self.emoji.png(int(attributes.pop("code"), 16))).decode()
            return [ET.Element("image", attributes, href=f"data:image/png;base64,{picture}")]

        children = self.expand_children(element, row)
        if element.tag == "mirror":
            transforms = ["scale(1)", "scale(-1 1)"]
        elif element.tag == "around":
            count = int(attributes.pop("count"))
            step = float(attributes.pop("step", 360 / count))
            transforms = [f"rotate({index * step:g})" for index in range(count)]
        else:
            result = ET.Element(element.tag, attributes)
            result.text = substitute(element.text, row)
            result.extend(children)
            return [result]
        group = ET.Element("g", attributes)
        for transform in transforms:
            ET.SubElement(group, "g", transform=transform).extend(children)
        return [group]

    def document(self, name):
        """A sprite as an SVG file with only the drawings it uses, so that other changes leave its hash alone."""
        sprite = self.sprites[name]
        body = "".join(ET.tostring(child, encoding="unicode") for child in sprite)
        used = {}
        pending = REFERENCE.findall(body)
        while pending:
            reference = pending.pop()
            if reference not in self.drawings:
                sys.exit(f"{name} uses #{reference}, which no sheet defines")
            if reference not in used:
                used[reference] = ET.tostring(self.drawings[reference], encoding="unicode")
                pending += REFERENCE.findall(used[reference])

        box = sprite.attrib["viewBox"]
        width, height = map(float, box.split()[2:])
        scale = float(sprite.get("width", width)) / width * float(sprite.get("density", PIXELS_PER_UNIT))
        return DOCUMENT.format(width=round(width * scale), height=round(height * scale), box=box,
                               defs="".join(used.values()), body=body).encode()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path)
    parser.add_argument("--rasteriser", required=True)
    parser.add_argument("--emoji-font", required=True, type=Path)
    parser.add_argument("--sheets", nargs="+", required=True, type=Path)
    arguments = parser.parse_args()

    def rasteriser(*options, document=None):
        return subprocess.run([arguments.rasteriser, *options], input=document, stdout=subprocess.PIPE,
                              check=True).stdout

    version = rasteriser("--version")
    sheets = Sheets(arguments.sheets, EmojiFont(arguments.emoji_font))
    folder = arguments.output / "art"
    documents = {folder / f"{name}.png": sheets.document(name) for name in sheets.sprites}

    def build(path, document):
        write(path, cached(version + document, lambda: rasteriser(document=document)))

    with ThreadPoolExecutor(min(4, os.cpu_count())) as pool:
        list(pool.map(build, documents, documents.values()))
    remove_others(folder, documents)


if __name__ == "__main__":
    main()
