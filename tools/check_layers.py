#!/usr/bin/env python3
"""Fails when an include points the wrong way, when folders of one row or headers include each other, when a project
header is included in another form than "folder/file.h", or when a header exposes a wrapped library.

The order is the table of layers in docs/architecture.md: a folder of src/ may include its own row, and the rows above
it, but the folders of one row include each other in one direction only: their graph has no cycle. Every folder of
src/ must have a row. A header may include a wrapped library only when just the .cpp files of its own folder include
it.

    check_layers.py [ROOT]   checks ROOT/src against ROOT/docs/architecture.md; ROOT is this repository by default.

The known cycles below are this repository's."""
import collections
import os
import pathlib
import re
import sys

VIEWS = ("ui/", "lists/", "animbind/", "table/", "lobby/", "engine/canvas/")
WRAPPED = re.compile(r"SDL|curl/|ft2build|freetype/|hb[.-]|boost/asio|boost/beast|openssl/|flatbuffers/|zip\.h|zlib\.h")
TOOLS = ("standin/", "drive/", "player/", "selfplay/", "support/")

# The cycles between two folders of one row that are still let through, each with what removes it. Includes between
# the two folders of a pair count in neither direction; a pair whose folders no longer include each other fails, so
# that it leaves this list, which ends empty.
KNOWN_CYCLES = {}


def layers(order):
    """Each folder's row in the table of layers, counted from the top."""
    rows = [line for line in order.read_text().splitlines() if re.match(r"\| `\w+/`", line)]
    return {folder: row for row, line in enumerate(rows) for folder in re.findall(r"`(\w+)/`", line.split("|")[1])}


def includes(path):
    return re.findall(r'^#include (?:"(.+?)"|<(.+?)>)', path.read_text(), re.M)


def top_folder(header):
    return header.split("/")[0] if header and "/" in header else None


class Tree:
    """The sources of ROOT/src, each with the project headers that it includes, as paths from src/."""

    def __init__(self, root):
        self.root = pathlib.Path(root)
        self.sources = self.root / "src"
        self.order = pathlib.Path(root) / "docs" / "architecture.md"
        self.layer = layers(self.order)
        self.files = [path for path in sorted(self.sources.rglob("*")) if path.suffix in (".h", ".cpp")]
        self.includes = {file: list(includes(file)) for file in self.files}
        self.includers = collections.defaultdict(list)
        for file, lines in self.includes.items():
            for quoted, _ in lines:
                self.includers[quoted].append(file)

    def folder(self, path):
        return path.relative_to(self.sources).parts[0]

    def project_header(self, path, quoted, angled):
        """The header from src/ that the line names, whatever its form, and whether the form is not the project's."""
        if quoted and ".." in quoted.split("/"):
            return os.path.normpath(os.path.relpath(path.parent / quoted, self.sources)).replace(os.sep, "/"), True
        if angled and (self.sources / angled).is_file():
            return angled, True
        return quoted, False

    def is_private(self, header):
        users = self.includers.get(header.relative_to(self.sources).as_posix(), [])
        return all(user.suffix == ".cpp" and user.parent == header.parent for user in users)

    def row_includes(self):
        """(folder, folder) of one row: the files of the first that include the second's, with what they include."""
        edges = collections.defaultdict(list)
        for path in self.files:
            folder = self.folder(path)
            for quoted, angled in self.includes[path]:
                header, _ = self.project_header(path, quoted, angled)
                target = top_folder(header)
                if target != folder and target in self.layer and self.layer.get(folder) == self.layer[target]:
                    edges[folder, target].append(f"{path.relative_to(self.sources)} includes {header}")
        return edges


def file_faults(tree, path):
    folder = tree.folder(path)
    for quoted, angled in tree.includes[path]:
        header, odd_form = tree.project_header(path, quoted, angled)
        if odd_form:
            form = f"<{angled}>" if angled else f'"{quoted}"'
            yield f'includes {form}: write "{header}"'
        target = top_folder(header)
        if target in tree.layer and folder in tree.layer and tree.layer[target] > tree.layer[folder]:
            yield f"{folder}/ includes {header}, which is below it"
        if folder == "localserver" and header and header.startswith(VIEWS):
            yield f"the local server includes the view {header}"
        if header and header.startswith(TOOLS):
            yield f"the game includes the test equipment {header}"
        if path.suffix == ".h" and WRAPPED.match(angled) and not tree.is_private(path):
            yield f"a header includes <{angled}>"


def cycle_faults(tree, known):
    """The shortest cycle that each include between two folders of a row closes, once each."""
    edges = tree.row_includes()
    let_through = {frozenset(pair) for pair in known}
    for pair in sorted(known):
        if not (edges.get(pair) and edges.get(pair[::-1])):
            yield f"{pair[0]}/ and {pair[1]}/ no longer include each other: take them off the known cycles"
    graph = collections.defaultdict(set)
    for a, b in edges:
        if frozenset((a, b)) not in let_through:
            graph[a].add(b)
    found = set()
    for start in sorted(graph):
        for first in sorted(graph[start]):
            cycle = shortest_path(graph, first, start)
            if cycle and frozenset(zip([start] + cycle, cycle)) not in found:
                found.add(frozenset(zip([start] + cycle, cycle)))
                cycle = [start] + cycle
                steps = "; ".join(edges[a, b][0] for a, b in zip(cycle, cycle[1:]))
                yield f"a cycle between folders of one row: {' -> '.join(f'{f}/' for f in cycle)} ({steps})"


def header_cycle_faults(tree):
    """One cycle of headers that include each other, for each group of them."""
    graph = collections.defaultdict(set)
    for path in tree.files:
        if path.suffix == ".h":
            for quoted, angled in tree.includes[path]:
                header, _ = tree.project_header(path, quoted, angled)
                if header and header.endswith(".h") and (tree.sources / header).is_file():
                    graph[path.relative_to(tree.sources).as_posix()].add(header)
    reported = set()
    for start in sorted(graph):
        if start in reported:
            continue
        cycles = [path for path in (shortest_path(graph, first, start) for first in sorted(graph[start])) if path]
        if cycles:
            cycle = [start] + min(cycles, key=len)
            reported.update(cycle)
            yield f"headers that include each other: {' -> '.join(cycle)}"


def shortest_path(graph, start, goal):
    """The nodes on the shortest way from start to goal, both included, or None."""
    paths = {start: [start]}
    queue = collections.deque([start])
    while queue:
        node = queue.popleft()
        if node == goal:
            return paths[node]
        for next_node in sorted(graph[node]):
            if next_node not in paths:
                paths[next_node] = paths[node] + [next_node]
                queue.append(next_node)
    return None


def check(root, known=()):
    """Every fault of ROOT's sources, one line each."""
    tree = Tree(root)
    found = [f"{folder}/: a folder of src/ with no row in {tree.order.name}"
             for folder in sorted({tree.folder(path) for path in tree.files}) if folder not in tree.layer]
    found += [f"{path.relative_to(tree.root)}: {fault}" for path in tree.files for fault in file_faults(tree, path)]
    found += list(cycle_faults(tree, known))
    found += list(header_cycle_faults(tree))
    return found


if __name__ == "__main__":
    ROOT = sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    sys.exit("\n".join(check(ROOT, KNOWN_CYCLES)) or None)
