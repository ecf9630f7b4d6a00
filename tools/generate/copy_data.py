"""Copies the fonts and the data files into the built assets, and removes those whose source is gone."""

import argparse
import os
from pathlib import Path

from asset_files import write

GENERATED = {"art", "sounds"}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path)
    parser.add_argument("source", type=Path)
    parser.add_argument("--files", nargs="*", default=[], help="paths under the source folder")
    parser.add_argument("--fonts", nargs="*", default=[], type=Path)
    arguments = parser.parse_args()

    copies = {arguments.output / name: arguments.source / name for name in arguments.files}
    copies |= {arguments.output / "fonts" / font.name: font for font in arguments.fonts}
    for target, source in copies.items():
        write(target, source.read_bytes())
    for folder, subfolders, names in os.walk(arguments.output):
        if Path(folder) == arguments.output:
            subfolders[:] = set(subfolders) - GENERATED
        for stale in {Path(folder, name) for name in names} - copies.keys():
            stale.unlink()


if __name__ == "__main__":
    main()
