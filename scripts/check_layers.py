#!/usr/bin/env python3
"""Checks the includes of src/ against the layer table src/layers.txt.

Fails on an include of a layer the table does not list for the including layer, on a
listed layer that is never included (the build would link it for nothing), on a folder
missing from the table, on a cycle between layers, and on a cycle between the files of
one layer (a header and its source count as one file). Prints every fault found.

Usage: check_layers.py [SOURCE_ROOT]   (the repository; default: this script's parent)
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def read_table(path):
    table = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        name, sep, deps = line.partition(":")
        if not sep or not name.strip():
            raise SystemExit(f"{path}:{number}: expected 'layer: layers it includes'")
        table[name.strip()] = set(deps.split())
    return table


def find_cycle(graph):
    """One cycle of the graph as a list of nodes, or None."""
    state = {}

    def visit(node, trail):
        state[node] = "open"
        trail.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return trail[trail.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt, trail)
                if found:
                    return found
        trail.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node, [])
            if found:
                return found
    return None


def unit(path):
    """A header and its source are one unit: src/core/calendar."""
    return str(path.with_suffix(""))


def check(root):
    src = root / "src"
    table = read_table(src / "layers.txt")
    faults = []
    used = {name: set() for name in table}
    units = {}
    for folder in sorted(p for p in src.iterdir() if p.is_dir()):
        layer = folder.name
        if layer not in table:
            faults.append(f"src/{layer}/: no line in src/layers.txt")
            continue
        for path in sorted(folder.iterdir()):
            if path.suffix not in (".h", ".cpp"):
                continue
            rel = path.relative_to(root)
            for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
                other, slash, _ = target.partition("/")
                if not slash:
                    faults.append(f"{rel}: include \"{target}\" names no layer folder")
                    continue
                if other == layer:
                    units.setdefault(unit(rel), set()).add(unit(Path("src") / target))
                elif other in table[layer]:
                    used[layer].add(other)
                else:
                    faults.append(f"{rel}: includes \"{target}\", but {layer} may include "
                                  f"only {', '.join(sorted(table[layer])) or 'itself'}")
    for layer, deps in sorted(table.items()):
        if not (src / layer).is_dir():
            faults.append(f"src/layers.txt: {layer} has no folder src/{layer}/")
        for dep in sorted(deps - used[layer]):
            if dep not in table:
                faults.append(f"src/layers.txt: {layer} lists {dep}, which is no layer")
            elif (src / layer).is_dir():
                faults.append(f"src/layers.txt: {layer} lists {dep} but includes none of it")
    cycle = find_cycle(table)
    if cycle:
        faults.append("layers include each other: " + " -> ".join(cycle))
    cycle = find_cycle({u: {t for t in targets if t != u} for u, targets in units.items()})
    if cycle:
        faults.append("files include each other: " + " -> ".join(cycle))
    return faults


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    faults = check(root)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
