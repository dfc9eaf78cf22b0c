#!/usr/bin/python3
"""Writes small JPEG seeds for the picture fuzz target: each picture named, shrunk to a few dozen pixels
and saved as one of the kinds a JPEG file can be (chroma subsampling, progressive, greyscale, CMYK), in
turn. Small seeds decode in microseconds, so a fuzz run tries far more of their mutations than of a
full-size background's.

usage: shrink_pictures.py OUT_DIR PICTURE..."""
import os
import sys

from PIL import Image

SIZES = [(16, 12), (33, 17), (64, 48)]
KINDS = [
    ("RGB", {"subsampling": 2}),
    ("RGB", {"subsampling": 1}),
    ("RGB", {"subsampling": 0}),
    ("RGB", {"progressive": True}),
    ("L", {}),
    ("CMYK", {}),
    ("RGB", {"quality": 5}),
    ("RGB", {"optimize": True, "quality": 95}),
]


def main():
    out, pictures = sys.argv[1], sys.argv[2:]
    os.makedirs(out, exist_ok=True)
    for i, path in enumerate(pictures):
        mode, options = KINDS[i % len(KINDS)]
        with Image.open(path) as picture:
            small = picture.convert("RGB").resize(SIZES[i % len(SIZES)]).convert(mode)
        name = f"{i:02d}-{os.path.splitext(os.path.basename(path))[0]}.jpg"
        small.save(os.path.join(out, name), "JPEG", **options)


if __name__ == "__main__":
    main()
