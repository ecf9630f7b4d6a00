#!/usr/bin/env python3
"""Lists the source files and functions of src/ that no test ran, from a coverage build's profiles."""
import collections
import json
import pathlib
import subprocess
import sys

SOURCES = pathlib.Path(__file__).resolve().parent.parent / "src"


def export(build):
    profile = build / "merged.profdata"
    subprocess.run(["llvm-profdata-19", "merge", "-sparse", *(build / "profiles").glob("*.profraw"), "-o", profile],
                   check=True)
    programs = [f"-object={program}" for program in sorted((build / "bin").iterdir())]
    report = subprocess.run(["llvm-cov-19", "export", "-skip-expansions", "-skip-branches",
                             f"-instr-profile={profile}", *programs], check=True, capture_output=True)
    return json.loads(report.stdout)["data"][0]["functions"]


def main(build):
    # A template counts as run when any of its instances ran.
    runs = collections.defaultdict(collections.Counter)
    for function in export(build):
        path = (build / function["filenames"][0]).resolve()
        if SOURCES in path.parents:
            runs[path][function["regions"][0][0]] += function["count"]

    idle = {path for path in SOURCES.rglob("*.cpp") if path not in runs}
    idle |= {path for path, counts in runs.items() if not any(counts.values())}
    print("Functions that no test ran:")
    for path in sorted(runs.keys() - idle):
        lines = path.read_text().splitlines()
        for line in sorted(line for line, count in runs[path].items() if not count):
            print(f"  {path.relative_to(SOURCES.parent)}:{line}: {lines[line - 1].strip()}")
    print("Files of which no test ran anything:")
    for path in sorted(idle):
        print(f"  {path.relative_to(SOURCES.parent)}")
    counts = [count for file in runs.values() for count in file.values()]
    print(f"{sum(map(bool, counts))} of {len(counts)} functions ran; {len(idle)} files did not")


main(pathlib.Path(sys.argv[1]).resolve())
