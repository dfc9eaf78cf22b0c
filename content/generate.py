#!/usr/bin/env python3
"""Writes the game's sample content: every picture and sound of its sozai/ folder, made from the
recipes under content/, and its stage and script text files (text_content.py), then checks the folder
against content/manifest.txt.

    /usr/bin/python3 content/generate.py --out DIR
"""

import sys

sys.dont_write_bytecode = True  # keep content/ free of caches: the build watches every file in it

import argparse
import concurrent.futures
import os
import subprocess
import tempfile
import time
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from PIL import Image  # noqa: E402

from pictures import animals, attacks, backgrounds, bosses, hero, items, people  # noqa: E402
from pictures import portraits, screens, tiles  # noqa: E402
from sounds import effects, music  # noqa: E402
import text_content  # noqa: E402

# The slowest jobs first, so that the pool finishes early.
MODULES = [music, backgrounds, portraits, attacks, bosses, effects, people, animals, screens, tiles,
           items, hero, text_content]

GENERATED = {".png", ".jpg", ".ogg", ".wav", ".mp3", ".txt"}


def read_manifest(path=os.path.join(HERE, "manifest.txt")):
    """The manifest's entries as (path, format, grid or None); grid is (count, columns, rows, w, h)."""
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = line.split()
            if len(fields) not in (2, 3):
                raise SystemExit(f"manifest.txt:{number}: expected PATH FORMAT [GRID]")
            grid = None
            if len(fields) == 3:
                counts, _, cell = fields[2].partition("@")
                n, c, r = (int(v) for v in counts.split("x"))
                w, h = (int(v) for v in cell.split("x"))
                grid = (n, c, r, w, h)
            entries.append((fields[0], fields[1], grid))
    return entries


def run_job(job):
    module_name, index, out_dir = job
    module = sys.modules[module_name]
    name, make = module.TASKS[index]
    start = time.monotonic()
    make(out_dir)
    return name, time.monotonic() - start


def sound_format(path):
    with open(path, "rb") as f:
        head = f.read(12)
    if head[:4] == b"RIFF" and head[8:12] == b"WAVE":
        return "wav"
    if head[:4] == b"OggS":
        return "ogg"
    if head[:3] == b"ID3" or (len(head) >= 2 and head[0] == 0xFF and head[1] & 0xE0 == 0xE0):
        return "mp3"
    return None


def check(out_dir, entries):
    """Every picture and sound of the manifest exists in the format its line gives, and every sheet
    holds its grid. Returns the list of problems."""
    problems = []
    for path, fmt, grid in entries:
        full = os.path.join(out_dir, path)
        if not os.path.isfile(full):
            problems.append(f"{path}: missing")
            continue
        if fmt == "text":
            continue
        if fmt in ("png", "jpeg"):
            with Image.open(full) as img:
                if img.format.lower() != fmt:
                    problems.append(f"{path}: is {img.format}, not {fmt}")
                if grid:
                    n, c, r, w, h = grid
                    if img.width < c * w or img.height < r * h:
                        problems.append(f"{path}: {img.width} x {img.height} is smaller than "
                                        f"{c} x {w} by {r} x {h}")
        elif sound_format(full) != fmt:
            problems.append(f"{path}: not a {fmt} file")
        elif not decodes(full, fmt):
            problems.append(f"{path}: does not decode")
    return problems


def decodes(path, fmt):
    """The whole sound decodes: WAV through the wave module, Ogg Vorbis through oggdec, MP3 through
    lame's decoder; at least a tenth of a second comes out."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "decoded.wav")
        if fmt == "wav":
            out = path
        else:
            command = (["oggdec", "-Q", "-o", out, path] if fmt == "ogg"
                       else ["lame", "--decode", "--quiet", path, out])
            if subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode:
                return False
        try:
            with wave.open(out, "rb") as w:
                return w.getnframes() >= w.getframerate() // 10
        except (wave.Error, EOFError, OSError):
            return False


def remove_stale(out_dir, entries):
    """Pictures and sounds left from an earlier run under a name the manifest no longer has."""
    wanted = {path for path, _, _ in entries}
    for root, _, files in os.walk(out_dir):
        for name in files:
            rel = os.path.relpath(os.path.join(root, name), out_dir)
            if os.path.splitext(name)[1].lower() in GENERATED and rel not in wanted:
                os.remove(os.path.join(root, name))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="the folder to write (the game's sozai/)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--only", help="run only the tasks whose name contains this text")
    args = parser.parse_args()

    start = time.monotonic()
    out_dir = os.path.abspath(args.out)
    os.makedirs(os.path.join(out_dir, "se"), exist_ok=True)
    entries = read_manifest()

    jobs = [(m.__name__, i, out_dir) for m in MODULES for i, (name, _) in enumerate(m.TASKS)
            if not args.only or args.only in name]
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        timings = list(pool.map(run_job, jobs))
    if args.only:
        for name, seconds in timings:
            print(f"  {name}: {seconds:.2f} s")
        return 0

    remove_stale(out_dir, entries)
    problems = check(out_dir, entries)
    for p in problems:
        print(f"content: {p}", file=sys.stderr)
    if problems:
        return 1
    slowest = max(timings, key=lambda t: t[1])
    print(f"content: {len(entries)} files in {out_dir} "
          f"({time.monotonic() - start:.1f} s; slowest job {slowest[0]} {slowest[1]:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
