"""The text content the game reads: the stage maps, placement and event files made from the stage
sources in content/stages/, and the dialogue and story scripts made from content/scripts/. Everything is
written as Shift-JIS (CP932) with CR LF, and checked on the way: a map that breaks a rule, a stage whose
goal the player cannot reach, or a script page that breaks the script format stops the generator.

A stage source (content/stages/NAME.txt, NAME being the map file it makes) holds, in this order:
    # comments
    placements FILE            the placement file it writes (tekinone.txt: the empty one, written once)
    underground ROW            the map's first underground row
    start X Y                  the player's start, as the stage table gives it (for the checks)
    goal                       the player must be able to reach the goal from the start
    events FILE                an event file, followed by its events, one a line: "  K KIND", K being the
      K KIND                   digit that marks the event's object in the grid and KIND trigger, marker or
                               an enemy of the object table (eventbear, kurou, ...)
    object NAME X Y            an object placed by its pixel position, outside the grid
    grid                       then the map, as blocks of rows separated by blank lines: each block holds
                               the same number of rows, and the blocks are joined left to right
The characters of the grid are those of content/stages/legend.txt.

A script source (content/scripts/NAME.txt) is the script itself in UTF-8: pages, each a header line
"<#L #R #M>" and up to four lines of text. Lines starting with "#" are comments; blank lines at the end
of a page are dropped."""

import os
import re

import stage_check

HERE = os.path.dirname(os.path.abspath(__file__))
STAGES = os.path.join(HERE, "stages")
SCRIPTS = os.path.join(HERE, "scripts")
TILE = 32
EMPTY_PLACEMENTS = "tekinone.txt"

ROW_BYTES = 59
PAGE_LINES = 4
PORTRAITS = range(0, 17)
HEADER = re.compile(r"<#(-?\d+) #(-?\d+) #(-?\d+)>")


class ContentError(Exception):
    pass


# ---- the legend -------------------------------------------------------------------------------------

def read_legend():
    tiles, objects, things = {}, {}, {}
    with open(os.path.join(STAGES, "legend.txt"), encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if not fields or fields[0].startswith("#"):
                continue
            if fields[0] == "tile":
                tiles[fields[1]] = int(fields[2])
            elif fields[0] == "object":
                objects[fields[1]] = fields[2]
            elif fields[0] == "thing":
                name, kind, w, h, rule = fields[1:6]
                things[name] = (int(kind), int(w), int(h), rule)
    for char, name in objects.items():
        if name not in things or char in tiles:
            raise ContentError(f"legend.txt: object {char} {name} is not in the object table")
    return tiles, objects, things


# ---- stage sources ----------------------------------------------------------------------------------

def stage_sources():
    return sorted(n for n in os.listdir(STAGES) if n.endswith(".txt") and n != "legend.txt")


def read_stage_source(name):
    path = os.path.join(STAGES, name)
    src = {"map": name, "placements": None, "underground": None, "start": None, "goal": False,
           "events": [], "objects": [], "grid": []}
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    i = 0
    while i < len(lines):
        line = lines[i].rstrip()
        i += 1
        fields = line.split()
        if not fields or line.startswith("#"):
            continue
        key = fields[0]
        if key == "grid":
            break
        if key == "placements":
            src["placements"] = fields[1]
        elif key == "underground":
            src["underground"] = int(fields[1])
        elif key == "start":
            src["start"] = (int(fields[1]), int(fields[2]))
        elif key == "goal":
            src["goal"] = True
        elif key == "events":
            src["events"].append((fields[1], []))
        elif key.isdigit() and src["events"]:
            src["events"][-1][1].append((int(key), fields[1]))
        elif key == "object":
            src["objects"].append((fields[1], int(fields[2]), int(fields[3])))
        else:
            raise ContentError(f"{name}:{i}: unknown line: {line}")
    blocks, block = [], []
    for line in lines[i:] + [""]:
        line = line.rstrip()
        if line:
            block.append(line)
        elif block:
            blocks.append(block)
            block = []
    if not blocks:
        raise ContentError(f"{name}: no grid")
    height = len(blocks[0])
    for n, b in enumerate(blocks):
        if len(b) != height:
            raise ContentError(f"{name}: grid block {n + 1} has {len(b)} rows, the first {height}")
        if len({len(row) for row in b}) != 1:
            raise ContentError(f"{name}: the rows of grid block {n + 1} differ in length")
    src["grid"] = ["".join(b[r] for b in blocks) for r in range(height)]
    if src["placements"] is None or src["underground"] is None or src["start"] is None:
        raise ContentError(f"{name}: placements, underground and start are required")
    return src


def ground_below(cells, w, h, c, r):
    """The top pixel row of the first cell below row r in column c that an object stands on."""
    for rr in range(r + 1, h):
        v = cells[rr * w + c]
        if v >= 1 and v not in (351, 352):
            return rr * TILE
    return None


def place(name, thing, c, r, cells, w, h, stage_name):
    """The pixel position of an object marked in cell (c, r), by its placing rule."""
    kind, tw, th, rule = thing
    if rule == "snap":
        return c * TILE, r * TILE
    if rule in ("float", "fly"):
        return c * TILE + (TILE - tw) // 2, r * TILE + (TILE - th) // 2
    ground = ground_below(cells, w, h, c, r)
    if ground is None:
        raise ContentError(f"{stage_name}: {name} in column {c}, row {r} has no ground below it")
    x = c * TILE + (TILE - tw) // 2
    # Where each comes to rest: an enemy with the row under it free and the ground one row further
    # down, a falling item with the row under it free, an item that does not fall on the ground.
    y = ground - th - {"stand": 2, "fall": 1}.get(rule, 0)
    return max(x, 1), y


def check_box(name, solid, w, h, box, kind):
    """An enemy or an item other than a block starts clear of every solid cell, so that it can move."""
    x, y, tw, th = box
    for px in (x, x + tw // 2, x + tw - 1):
        for py in (y, y + th // 2, y + th - 1):
            c, r = px // TILE, py // TILE
            v = solid[r * w + c] if 0 <= c < w and 0 <= r < h else 1
            if v >= 1 and v not in (301, 351, 352):
                raise ContentError(f"{name}: the object of kind {kind} at ({x}, {y}) overlaps the tile in "
                                   f"column {c}, row {r}")


def build_stage(src, legend):
    """The map cells, the placement triples and the events of a stage source."""
    tiles, objects, things = legend
    name = src["map"]
    grid = src["grid"]
    h, w = len(grid), len(grid[0])
    if w < 20 or h < 15:
        raise ContentError(f"{name}: a map of {w} x {h} tiles; one screen is 20 x 15")
    cells = [0] * (w * h)
    marks = []
    for r, row in enumerate(grid):
        for c, ch in enumerate(row):
            if ch in tiles:
                cells[r * w + c] = tiles[ch]
            elif ch in objects or ch.isdigit():
                marks.append((ch, c, r))
                # An object in a tunnel keeps the tunnel's dark backdrop behind it.
                if c > 0 and cells[r * w + c - 1] == -1:
                    cells[r * w + c] = -1
            else:
                raise ContentError(f"{name}: unknown character {ch!r} in column {c}, row {r}")
    placements, people, cars = [], 0, 0
    blocks, goals, boxes = [], [], []
    event_marks = {}
    for ch, c, r in marks:
        if ch.isdigit():
            if ch in event_marks:
                raise ContentError(f"{name}: event {ch} is marked twice")
            event_marks[ch] = (c, r)
            continue
        thing_name = objects[ch]
        thing = things[thing_name]
        x, y = place(thing_name, thing, c, r, cells, w, h, name)
        kind = thing[0]
        if thing_name == "person":
            kind = 36 + people % 14
            people += 1
        elif thing_name == "car":
            kind = 50 + cars % 3
            cars += 1
        placements.append((x, y, kind))
        if thing[3] == "snap":
            blocks.append((c, r))
        else:
            boxes.append(((x, y, thing[1], thing[2]), kind))
        if thing_name == "goal":
            goals.append((x, y, thing[1], thing[2]))
    for thing_name, x, y in src["objects"]:
        if thing_name not in things:
            raise ContentError(f"{name}: unknown object {thing_name}")
        c, r = x // TILE, y // TILE
        if not (0 <= c < w and 0 <= r < h) or cells[r * w + c] >= 1:
            raise ContentError(f"{name}: {thing_name} at ({x}, {y}) is not in an empty cell")
        placements.append((x, y, things[thing_name][0]))
        if things[thing_name][3] != "snap":
            boxes.append(((x, y, things[thing_name][1], things[thing_name][2]), things[thing_name][0]))
    events = []
    for file, entries in src["events"]:
        numbers = [k for k, _ in entries]
        if numbers != list(range(1, len(entries) + 1)):
            raise ContentError(f"{name}: the events of {file} are not numbered 1 to {len(entries)}")
        lines = []
        for k, kind in entries:
            if str(k) not in event_marks:
                raise ContentError(f"{name}: event {k} of {file} is not marked in the grid")
            c, r = event_marks[str(k)]
            if kind == "trigger":
                lines.append(f"2 x{c * TILE}")
            elif kind == "marker":
                x, y = place("marker", things["marker"], c, r, cells, w, h, name)
                lines.append(f"1 x{x} y{y}")
            elif kind in things and things[kind][0] > 500:
                x, y = place(kind, things[kind], c, r, cells, w, h, name)
                lines.append(f"0 x{x} y{y} b{things[kind][0] - 501}")
                boxes.append(((x, y, things[kind][1], things[kind][2]), things[kind][0]))
            else:
                raise ContentError(f"{name}: event {k} of {file}: unknown kind {kind}")
        events.append((file, lines))
    # Block items make their cells solid when the stage starts.
    solid = list(cells)
    for c, r in blocks:
        solid[r * w + c] = 3
    for box, kind in boxes:
        check_box(name, solid, w, h, box, kind)
    used = {str(k) for _, entries in src["events"] for k, _ in entries}
    for ch in event_marks:
        if ch not in used:
            raise ContentError(f"{name}: event mark {ch} belongs to no event")
    if src["placements"] == EMPTY_PLACEMENTS and placements:
        raise ContentError(f"{name}: a stage with {EMPTY_PLACEMENTS} places no objects")
    return {"w": w, "h": h, "cells": cells, "solid": solid, "placements": placements,
            "events": events, "goals": goals}


def check_stage(src, stage):
    """The start lies in free space above ground, and the goal can be reached from it."""
    name = src["map"]
    w, h, solid = stage["w"], stage["h"], stage["solid"]
    sx, sy = src["start"]
    for x in range(sx, sx + 32, 8):
        for y in range(sy, sy + 40, 8):
            c, r = x // TILE, y // TILE
            if c >= w or r >= h or solid[r * w + c] not in (0, -1):
                raise ContentError(f"{name}: the start ({sx}, {sy}) touches the cell in column {c}, row {r}")
    if ground_below(solid, w, h, (sx + 16) // TILE, (sy + 39) // TILE) is None:
        raise ContentError(f"{name}: no ground below the start ({sx}, {sy})")
    if src["goal"]:
        if len(stage["goals"]) != 1:
            raise ContentError(f"{name}: expected one goal, found {len(stage['goals'])}")
        problem = stage_check.find_path(solid, w, h, (sx, sy), stage["goals"][0])
        if problem:
            raise ContentError(f"{name}: {problem}")


def crlf(lines):
    return "".join(line + "\r\n" for line in lines).encode("cp932")


def map_text(src, stage):
    w, h, cells = stage["w"], stage["h"], stage["cells"]
    lines = [f"{w} {h} {src['underground']}"]
    for r in range(h):
        lines.append(" ".join(str(v) for v in cells[r * w:(r + 1) * w]))
    return crlf(lines)


def write_stage(name, out_dir):
    src = read_stage_source(name)
    stage = build_stage(src, read_legend())
    check_stage(src, stage)
    files = {src["map"]: map_text(src, stage)}
    if src["placements"] != EMPTY_PLACEMENTS:
        files[src["placements"]] = crlf(f"{x} {y} {k}" for x, y, k in stage["placements"])
    for file, lines in stage["events"]:
        files[file] = crlf([str(len(lines))] + lines)
    for file, data in files.items():
        with open(os.path.join(out_dir, file), "wb") as f:
            f.write(data)


def write_empty_placements(out_dir):
    with open(os.path.join(out_dir, EMPTY_PLACEMENTS), "wb"):
        pass


# ---- scripts ----------------------------------------------------------------------------------------

def script_sources():
    return sorted(n for n in os.listdir(SCRIPTS) if n.endswith(".txt"))


def read_script(name):
    """The pages of a script source as (header line, (L, R, M), text lines)."""
    with open(os.path.join(SCRIPTS, name), encoding="utf-8") as f:
        lines = [line.rstrip("\r\n") for line in f]
    pages = []
    for number, line in enumerate(lines, 1):
        if line.startswith("#"):
            continue
        if line.startswith("<"):
            m = HEADER.fullmatch(line)
            if not m:
                raise ContentError(f"{name}:{number}: a page header is <#L #R #M> and nothing after it")
            pages.append((line, tuple(int(v) for v in m.groups()), [], number))
        elif not pages:
            if line.strip():
                raise ContentError(f"{name}:{number}: text before the first page header")
        else:
            pages[-1][2].append((line, number))
    return pages


def script_bytes(name):
    story = name.startswith("Ssinario") or name == "otamesinario.txt"
    pages = read_script(name)
    if not pages:
        raise ContentError(f"{name}: no pages")
    out = []
    for header, (left, right, mode), text, number in pages:
        while text and not text[-1][0].strip():
            text.pop()
        if left not in PORTRAITS or right not in PORTRAITS:
            raise ContentError(f"{name}:{number}: portrait ids are 0 to 16")
        if mode not in ((0, 1, 2, 9999) if story else (0, 1)):
            raise ContentError(f"{name}:{number}: mode {mode} does not belong in this script")
        if len(text) > PAGE_LINES:
            raise ContentError(f"{name}:{number}: {len(text)} lines; a page holds {PAGE_LINES}")
        out.append(header)
        for line, line_number in text:
            try:
                encoded = line.encode("cp932")
            except UnicodeEncodeError as e:
                raise ContentError(f"{name}:{line_number}: {line[e.start]!r} has no Shift-JIS code") from None
            if len(encoded) > ROW_BYTES:
                raise ContentError(f"{name}:{line_number}: {len(encoded)} bytes; a row holds {ROW_BYTES}")
            out.append(line)
    return crlf(out)


def write_scripts(out_dir):
    for name in script_sources():
        data = script_bytes(name)
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(data)


def _task(make, *args):
    """A generator job; a content fault ends the generator with its message."""
    def run(out_dir):
        try:
            make(*args, out_dir)
        except ContentError as e:
            raise SystemExit(f"content: {e}") from None
    return run


TASKS = ([(f"stage {n}", _task(write_stage, n)) for n in stage_sources()] +
         [("empty placements", _task(write_empty_placements)), ("scripts", _task(write_scripts))])
