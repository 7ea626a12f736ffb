#!/usr/bin/env python3
"""Lists every #include of the program's own sources that points against the
layer order, and fails on any that the allow-list beside this script does not
name.

Layers, from the bottom: base and platform; engine; forms; the subsystems
(storage, interview, print, review, efile, planner); app; tools. A source may
include its own folder and the layers below it. Two subsystems of one layer
may not include each other both ways.

usage: check.py [--list]   (--list prints what it finds, allowed or not)
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RANK = {
    "base": 0, "platform": 0,
    "engine": 1,
    "forms": 2,
    "storage": 3, "interview": 3, "print": 3, "review": 3, "efile": 3, "planner": 3,
    "app": 4,
    "tools": 5,
}
SOURCES = ("base", "platform", "engine", "forms", "storage", "interview", "print", "review", "efile",
           "planner", "app", "tools")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder(path):
    return path.split("/", 1)[0]


def includes():
    """(including file, included path) of every quoted include of the sources."""
    for top in SOURCES:
        for dirpath, _, files in os.walk(os.path.join(ROOT, top)):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, ROOT)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for line in f:
                        m = INCLUDE.match(line)
                        if m and folder(m.group(1)) in RANK:
                            yield rel, m.group(1)


def against():
    """Every include against the order, as "file -> included"."""
    found = []
    pairs = {}
    for src, inc in includes():
        a, b = folder(src), folder(inc)
        if a == b:
            continue
        if RANK[b] > RANK[a]:
            found.append(f"{src} -> {inc}")
        elif RANK[b] == RANK[a]:
            pairs.setdefault((a, b), []).append(f"{src} -> {inc}")
    for (a, b), lines in pairs.items():
        if (b, a) in pairs:
            found.extend(lines)
    return sorted(set(found))


def allowed():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "allowed.txt")
    out = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                out.add(line)
    return out


def main():
    found = against()
    if "--list" in sys.argv:
        print("\n".join(found))
        return 0
    allow = allowed()
    new = [f for f in found if f not in allow]
    stale = sorted(allow - set(found))
    for f in new:
        print(f"include against the layers: {f}", file=sys.stderr)
    for f in stale:
        print(f"allowed but no longer there (remove it from allowed.txt): {f}", file=sys.stderr)
    return 1 if new or stale else 0


if __name__ == "__main__":
    sys.exit(main())
