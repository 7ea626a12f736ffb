#!/usr/bin/env python3
"""Lists every #include of the program's own sources that points against the
layer order, and fails on any that the allow-list beside this script does not
name.

Layers, from the bottom: base and platform; engine; forms; the subsystems
(storage, interview, print, review, efile, planner); app; tools. A source may
include its own folder and the layers below it. Two subsystems of one layer
may not include each other both ways.

The field's full header (engine/model/FieldData.h, with the field's layout)
is the engine's own: a source outside engine/ reaches a field through the
layout-free headers (engine/model/FormData.h, engine/cascade/CalcReads.h,
engine/cascade/Access.h ...), so that a change of the layout rebuilds the
engine and not the forms. The sources outside engine/ that still include it
(themselves or through another header) to read the field's members are
listed in field_layout.txt beside this script; a new one fails, and so does
a listed one that no longer includes it. Tests include it only where they
test the field itself.

Inside engine/ the sub-folders have an order of their own (ENGINE_RANK):
memory/ (kept texts, link runs, start room, words) at the bottom, then
field/ (a field's types, texts, numbers, value, declaration and links
record), model/ (the engine's state, the returns, their catalogues, form
types, copies and fields), cascade/ (a field's stores and the change they
pass on, the batch, reads, copy sums, the recalculation filter, first use,
clearing) and the top of engine/ (the start-up). An engine file may include
its own sub-folder and those below it; an include of a higher one fails,
and so does a sub-folder with no rank. Neither has an allow-list.

Counting a header and its source as one unit, no units of engine/ include
each other in a circle: --circles lists any, and the check fails on one
that circles.txt beside this script does not name. That list is empty.

The same order holds for calls: the object files of a build (build/ under
the top, or --objects DIR) are read with nm, and a symbol an object uses
that only an object of a higher layer (or a higher engine sub-folder, or
the window's own folder for app/core and app/planner) defines fails as an
include against the order does. Two subsystems of one layer may not call
each other both ways. The calls that must point up are listed in
symbols.txt beside this script, each with its reason.

usage: check.py [--list | --circles] [--objects DIR]
       (--list prints what it finds, allowed or not)
"""
import os
import re
import subprocess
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


# The order of engine/'s sub-folders, from the bottom; "" is the top of engine/.
ENGINE_RANK = {"memory": 0, "field": 1, "model": 2, "cascade": 3, "": 4}


def engineFolder(path):
    """The sub-folder of engine/ that an engine path lies in, "" for the top."""
    parts = path.split("/")
    return parts[1] if len(parts) > 2 else ""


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
        if a == b == "app":
            # The window's sub-folders (its cores, planners, widgets) sit
            # below the window itself, as they do for calls.
            pa, pb = appFolder(src), appFolder(inc)
            if pa in APP_RANK and pb in APP_RANK and APP_RANK[pb] > APP_RANK[pa]:
                found.append(f"{src} -> {inc}")
            continue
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


def engineIncludes():
    """(including file, included path) of every include of an engine file by an engine file."""
    for src, inc in includes():
        if folder(src) == "engine" and folder(inc) == "engine":
            yield src, inc


def againstEngineOrder():
    """Every include inside engine/ against its sub-folders' order, and every
    engine file in a sub-folder with no rank."""
    found = []
    for dirpath, _, files in os.walk(os.path.join(ROOT, "engine")):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            rel = os.path.relpath(os.path.join(dirpath, name), ROOT).replace(os.sep, "/")
            if engineFolder(rel) not in ENGINE_RANK:
                found.append(f"engine/{engineFolder(rel)}/ has no rank in ENGINE_RANK: {rel}")
    for src, inc in engineIncludes():
        a, b = engineFolder(src), engineFolder(inc)
        if a in ENGINE_RANK and b in ENGINE_RANK and ENGINE_RANK[b] > ENGINE_RANK[a]:
            found.append(f"{src} -> {inc}")
    return sorted(set(found))


def unit(path):
    """A header and its source are one unit: the path without its extension."""
    return os.path.splitext(path)[0]


def engineCircles():
    """The circles among engine units: each set of two or more units that
    reach each other through their includes, as sorted lists."""
    graph = {}
    for src, inc in engineIncludes():
        a, b = unit(src), unit(inc)
        graph.setdefault(a, set())
        graph.setdefault(b, set())
        if a != b:
            graph[a].add(b)
    # Tarjan's strongly connected components, without recursion.
    index, low, onStack, stack, circles = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        onStack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    onStack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                elif child in onStack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                members = []
                while True:
                    member = stack.pop()
                    onStack.discard(member)
                    members.append(member)
                    if member == node:
                        break
                if len(members) > 1:
                    circles.append(sorted(members))
    return sorted(circles)


# The header that carries the field's layout, for the engine alone.
FIELD_LAYOUT = "engine/model/FieldData.h"


def quoted(path):
    """The program's own headers a source includes, as paths from the top."""
    out = []
    with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
        for line in f:
            m = INCLUDE.match(line)
            if not m:
                continue
            inc = m.group(1)
            if not os.path.exists(os.path.join(ROOT, inc)):
                inc = os.path.normpath(os.path.join(os.path.dirname(path), inc))
            if os.path.exists(os.path.join(ROOT, inc)):
                out.append(inc)
    return out


def layout_includers():
    """Every source outside engine/ that includes the field's full header,
    itself or through the headers it includes."""
    reaches = {}

    def reach(path, seen):
        if path in reaches:
            return reaches[path]
        if path == FIELD_LAYOUT:
            return True
        if path in seen:
            return False
        seen.add(path)
        found = any(reach(inc, seen) for inc in quoted(path))
        reaches[path] = found
        return found

    out = set()
    for src, _ in includes():
        # Tests of the field itself include it: they may.
        if folder(src) != "engine" and "tests" not in src.split("/") and reach(src, set()):
            out.add(src)
    return sorted(out)


def allowed(name="allowed.txt"):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    out = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                out.add(line)
    return out


# The engine's state object (engine/model/Engine.h, reached by engine()) is the
# engine's own: a form reads the work under way (the province of residence,
# the entry being checked, the line being worked out, a couple, a batch, the
# return being worked out) through the form frame's calls (`FormFrame`,
# engine/model/FormData.h and engine/model/FormFrame.h), so neither stands in a source
# under forms/. Its allow-list, engine_state.txt beside this script, is empty.
ENGINE_STATE = "engine/model/Engine.h"
ENGINE_CALL = re.compile(r"\bengine\s*\(\s*\)")


def engine_state_reads():
    """Prints every source under forms/ that includes the engine's state or
    calls engine() (comments aside), and every allowed one no longer there;
    True when there is any."""
    found = {f"{src} includes {inc}" for src, inc in includes()
             if folder(src) == "forms" and inc == ENGINE_STATE}
    for dirpath, _, files in os.walk(os.path.join(ROOT, "forms")):
        for rel in (os.path.relpath(os.path.join(dirpath, n), ROOT) for n in files if n.endswith((".h", ".cpp"))):
            with open(os.path.join(ROOT, rel), encoding="utf-8", errors="replace") as f:
                if any(ENGINE_CALL.search(line.split("//", 1)[0]) for line in f):
                    found.add(f"{rel} calls engine()")
    allow = allowed("engine_state.txt")
    for f in sorted(found - allow):
        print(f"a form reaches the engine's state: {f} (read it through the form frame's calls, "
              "FormFrame in engine/model/FormData.h)", file=sys.stderr)
    for f in sorted(allow - found):
        print(f"allowed but no longer there (remove it from engine_state.txt): {f}", file=sys.stderr)
    return bool(found - allow or allow - found)


def circles_listed(name="circles.txt"):
    """The circles circles.txt beside this script lists, one a line, each as
    the sorted list of its units."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].split()
            if line:
                out.append(sorted(line))
    return sorted(out)


def circles_against(listed):
    """What differs between the circles among engine units and `listed`, as
    messages: a circle the list does not hold as it stands (a new one, or one
    a unit has joined) fails, and so does a listed one that has shrunk or gone,
    so that the list only shrinks."""
    found = engineCircles()
    out = [f"a circle among engine units that circles.txt does not list: {' '.join(c)}"
           for c in found if c not in listed]
    out += [f"listed in circles.txt but no longer a circle as listed (write what --circles prints): {' '.join(c)}"
            for c in listed if c not in found]
    return out


# The order of app/'s sub-folders: the planners' sheets, the window's core and
# the widget helpers they share are below the window itself ("" is the top of
# app/).
APP_RANK = {"core": 0, "planner": 0, "widgets": 0, "": 1}


def appFolder(path):
    parts = path.split("/")
    return parts[1] if len(parts) > 2 else ""


def objectFiles(build):
    """(source path from the top, object path) of each object file in
    `build` made from the program's own sources (tests aside). CMake puts
    the object of <dir>/<src> at <build>/<dir>/CMakeFiles/<target>.dir/<src>.o."""
    for dirpath, _, files in os.walk(build):
        for name in files:
            if not name.endswith(".o"):
                continue
            full = os.path.join(dirpath, name)
            parts = os.path.relpath(full, build).split(os.sep)
            if "CMakeFiles" not in parts:
                continue
            i = parts.index("CMakeFiles")
            if len(parts) < i + 3 or not parts[i + 1].endswith(".dir"):
                continue
            src = "/".join(parts[:i] + parts[i + 2:])[:-len(".o")]
            if folder(src) not in RANK or "tests" in src.split("/"):
                continue
            if os.path.exists(os.path.join(ROOT, src)):
                yield src, full


# nm's letters of a definition a call can bind to. A weak one (an inline
# function or a template, defined wherever it is used) counts where no
# object of the user's layer or below defines it too: an explicit
# instantiation its header only declares ("extern template"), a vtable or
# typeinfo whose key function stands elsewhere.
STRONG = set("TDBRG")
WEAK = set("WVu")


def symbolTables(objects):
    """(defined, weak, used): mangled symbol -> set of sources that define it
    strongly, the same for weak definitions, and source -> set of symbols it
    uses but does not define."""
    defined, weak, used = {}, {}, {}
    paths = dict((obj, src) for src, obj in objects)
    names = sorted(paths)
    for start in range(0, len(names), 200):
        batch = names[start:start + 200]
        out = subprocess.run(["nm", "-A", "-P"] + batch, capture_output=True, text=True, check=True).stdout
        for line in out.splitlines():
            head, _, rest = line.partition(": ")
            fields = rest.split()
            if head not in paths or len(fields) < 2:
                continue
            src, symbol, kind = paths[head], fields[0], fields[1]
            if kind == "U":
                used.setdefault(src, set()).add(symbol)
            elif kind in STRONG:
                defined.setdefault(symbol, set()).add(src)
            elif kind in WEAK:
                weak.setdefault(symbol, set()).add(src)
    return defined, weak, used


def higher(a, b):
    """True when a use in source `a` of what source `b` defines points
    against the order, and the two layers' names for the message."""
    fa, fb = folder(a), folder(b)
    if fa != fb:
        return RANK[fb] > RANK[fa]
    if fa == "engine":
        ea, eb = engineFolder(a), engineFolder(b)
        return ea in ENGINE_RANK and eb in ENGINE_RANK and ENGINE_RANK[eb] > ENGINE_RANK[ea]
    if fa == "app":
        pa, pb = appFolder(a), appFolder(b)
        return pa in APP_RANK and pb in APP_RANK and APP_RANK[pb] > APP_RANK[pa]
    return False


def demangled(symbols):
    out = subprocess.run(["c++filt"], input="\n".join(symbols), capture_output=True, text=True).stdout
    return dict(zip(symbols, out.splitlines()))


def callsAgainst(build):
    """Every use of a symbol against the order, as "source -> symbol
    (defined in source)", demangled; None when the build holds no objects."""
    objects = list(objectFiles(build))
    if not objects:
        return None
    defined, weak, used = symbolTables(objects)
    found, pairs = [], {}
    for src, symbols in used.items():
        for symbol in symbols:
            definers = defined.get(symbol)
            if not definers:
                definers = weak.get(symbol, set())
                if any(not higher(src, d) and RANK[folder(d)] <= RANK[folder(src)] for d in definers):
                    continue
            for definer in sorted(definers):
                if higher(src, definer):
                    found.append((src, symbol, definer))
                elif folder(src) != folder(definer) and RANK[folder(src)] == RANK[folder(definer)]:
                    pairs.setdefault((folder(src), folder(definer)), []).append((src, symbol, definer))
    for (a, b), uses in pairs.items():
        if (b, a) in pairs:
            found.extend(uses)
    names = demangled(sorted({symbol for _, symbol, _ in found}))
    return sorted({f"{src} -> {names.get(symbol, symbol)} (defined in {definer})" for src, symbol, definer in found})


def objectsFolder():
    if "--objects" in sys.argv:
        return sys.argv[sys.argv.index("--objects") + 1]
    return os.path.join(ROOT, "build")


def callsChecked():
    """Prints every call against the order that symbols.txt does not allow,
    and every allowed one no longer there; True when there is any."""
    build = objectsFolder()
    calls = callsAgainst(build) if os.path.isdir(build) else None
    if calls is None:
        print(f"no object files in {build}: the calls were not checked (build first, or give --objects DIR)",
              file=sys.stderr)
        return "--objects" in sys.argv
    allow = allowed("symbols.txt")
    new = [c for c in calls if c not in allow]
    stale = sorted(allow - set(calls))
    for c in new:
        print(f"call against the layers: {c}", file=sys.stderr)
    for c in stale:
        print(f"allowed but no longer there (remove it from symbols.txt): {c}", file=sys.stderr)
    return bool(new or stale)


def main():
    found = against()
    if "--circles" in sys.argv:
        for members in engineCircles():
            print(f"{len(members)} units: " + " ".join(members))
        return 0
    if "--list" in sys.argv:
        build = objectsFolder()
        calls = (callsAgainst(build) if os.path.isdir(build) else None) or []
        print("\n".join(found + [f"{f} -> {FIELD_LAYOUT}" for f in layout_includers()] + calls))
        return 0
    allow = allowed()
    new = [f for f in found if f not in allow]
    stale = sorted(allow - set(found))
    for f in new:
        print(f"include against the layers: {f}", file=sys.stderr)
    for f in stale:
        print(f"allowed but no longer there (remove it from allowed.txt): {f}", file=sys.stderr)
    engineOrder = againstEngineOrder()
    for f in engineOrder:
        print(f"include against engine's sub-folders ({' < '.join(k or 'engine/' for k in ENGINE_RANK)}): {f}",
              file=sys.stderr)
    layout = layout_includers()
    listed = allowed("field_layout.txt")
    newLayout = [f for f in layout if f not in listed]
    staleLayout = sorted(listed - set(layout))
    for f in newLayout:
        print(f"includes the field's layout ({FIELD_LAYOUT}) outside the engine: {f} (reach fields "
              "through engine/model/FormData.h, CalcReads.h and Access.h; a source that must read a field's "
              "members is listed in tools/layers/field_layout.txt)", file=sys.stderr)
    for f in staleLayout:
        print(f"listed but no longer includes {FIELD_LAYOUT} (remove it from field_layout.txt): {f}",
              file=sys.stderr)
    engineState = engine_state_reads()
    circles = circles_against(circles_listed())
    for f in circles:
        print(f, file=sys.stderr)
    calls = callsChecked()
    return 1 if new or stale or newLayout or staleLayout or engineOrder or engineState or circles or calls else 0


if __name__ == "__main__":
    sys.exit(main())
