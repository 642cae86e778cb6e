#!/usr/bin/env python3
"""The house's floors, checked: every include between src/'s floors points down, and no two modules
include each other, directly or round a circle.

    check_includes.py SOURCE_ROOT

Floors from the bottom: base, model, render, shell. A module is a header with its .cpp, _win.cpp
and _posix.cpp (same folder, same stem); an include names a module by its header, written from
src/ ("model/settings.h") or from the including file's own folder ("settings.h"). Prints each
upward include and each circle and exits 1 when there is any; else prints what it read and exits 0.
"""
import pathlib
import re
import sys

FLOORS = ["base", "model", "render", "shell"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
PLATFORM = re.compile(r"_(win|posix)$")


def module_of(path, src):
    """(floor, folder-relative stem) of a source file under src/."""
    relative = path.relative_to(src)
    stem = PLATFORM.sub("", relative.with_suffix("").as_posix())
    return stem


def included_modules(path, src):
    """The modules under src/ that a file includes, resolved as the compiler would."""
    found = []
    for name in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
        for candidate in (path.parent / name, src / name):
            if candidate.is_file() and src in candidate.resolve().parents:
                found.append(module_of(candidate.resolve(), src))
                break
    return found


def circles(graph):
    """The strongly connected groups of more than one module (Tarjan's algorithm)."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for next_node in graph.get(node, ()):
            if next_node not in index:
                visit(next_node)
                low[node] = min(low[node], low[next_node])
            elif next_node in on_stack:
                low[node] = min(low[node], index[next_node])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return groups


def main():
    src = pathlib.Path(sys.argv[1]).resolve()
    graph, problems, files = {}, [], 0
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        files += 1
        module = module_of(path, src)
        floor = module.split("/")[0]
        for target in included_modules(path, src):
            if target == module:
                continue
            graph.setdefault(module, set()).add(target)
            target_floor = target.split("/")[0]
            if floor in FLOORS and target_floor in FLOORS and FLOORS.index(target_floor) > FLOORS.index(floor):
                problems.append(f"{path.relative_to(src)} includes {target} on the floor above")
    for group in circles(graph):
        problems.append("a circle of includes: " + " -> ".join(group))
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"{files} files, {len(graph)} modules including others: every include points down, no circle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
