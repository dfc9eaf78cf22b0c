"""The drawing kit the picture recipes share: canvases, shaded and outlined parts, pixel grids, the
Unifont glyphs for lettering, and the writers that save pictures the way the game wants them."""

import math
import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

# Sprites are RGBA: a pixel is either fully transparent (stored as (0, 0, 0, 0), so a picture drawn
# without keying shows black there) or fully opaque. The outline colour is a near black, never pure
# black, so that nothing inside a sprite vanishes where black is keyed.
INK = (16, 16, 16)
CLEAR = (0, 0, 0, 0)

UNIFONT = "/usr/share/unifont/unifont_jp.hex"


# ----------------------------------------------------------------------------------------- colours

def rgb(text):
    """'#rrggbb' to a tuple."""
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def mul(color, f):
    """The colour darkened (f < 1) or lightened (f > 1), each channel clamped."""
    return tuple(max(0, min(255, int(round(c * f)))) for c in color[:3])


def mix(a, b, t):
    """The colour t of the way from a to b."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def lift(color, amount):
    """The colour moved toward white by amount (0..1)."""
    return mix(color, (255, 255, 255), amount)


# ----------------------------------------------------------------------------------------- canvases

def new(w, h):
    return Image.new("RGBA", (w, h), CLEAR)


def new_mask(size):
    return Image.new("L", size, 0)


def shift(mask, dx, dy):
    """The mask moved by (dx, dy) without wrapping."""
    out = Image.new(mask.mode, mask.size, 0)
    out.paste(mask, (dx, dy))
    return out


def alpha_mask(img):
    """A hard 0/255 mask of the picture's opaque pixels."""
    return img.getchannel("A").point(lambda v: 255 if v >= 128 else 0)


def grow(mask, diagonal=False):
    """The mask grown by one pixel (four neighbours, or eight with diagonal)."""
    if diagonal:
        return mask.filter(ImageFilter.MaxFilter(3))
    out = mask
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        out = ImageChops.lighter(out, shift(mask, dx, dy))
    return out


def outline(img, color=INK, diagonal=False):
    """The picture with a one-pixel ring of colour around its opaque pixels."""
    a = alpha_mask(img)
    ring = ImageChops.subtract(grow(a, diagonal), a)
    out = img.copy()
    out.paste(color + (255,), (0, 0), ring)
    return out


def fill_mask(img, mask, color):
    img.paste(tuple(color[:3]) + (255,), (0, 0), mask)


def rim(mask, dx, dy):
    """The pixels of the mask that lie within (dx, dy) of its edge on that side."""
    return ImageChops.subtract(mask, shift(mask, -dx, -dy))


class Sprite:
    """An RGBA picture built from parts. Each part is a shape filled with a colour, shaded on its lower
    right, lit on its upper left and outlined in ink; later parts cover earlier ones, so the outlines
    show where parts overlap."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = new(w, h)

    # Shapes are given as functions that draw white on an ImageDraw of a mask.
    def part(self, shape, color, shade=0.72, light=1.18, depth=2, ink=True, light_width=1,
             open_to=None):
        mask = new_mask((self.w, self.h))
        shape(ImageDraw.Draw(mask))
        self.paint(mask, color, shade, light, depth, ink, light_width, open_to)
        return mask

    def paint(self, mask, color, shade=0.72, light=1.18, depth=2, ink=True, light_width=1,
              open_to=None):
        """open_to: a mask of an earlier part that this one grows out of; no outline is drawn over it,
        so the two read as one shape (a muzzle out of a head)."""
        layer = new(self.w, self.h)
        fill_mask(layer, mask, color)
        if shade:
            fill_mask(layer, rim(mask, depth, depth), mul(color, shade))
        if light:
            fill_mask(layer, ImageChops.subtract(rim(mask, -light_width, -light_width),
                                                 rim(mask, depth, depth)), mul(color, light))
        if ink:
            ring = ImageChops.subtract(grow(mask), mask)
            if open_to is not None:
                ring = ImageChops.subtract(ring, open_to)
            fill_mask(layer, ring, INK if ink is True else ink)
        self.img.alpha_composite(layer)

    # Convenience shapes.
    def ellipse(self, box, color, **kw):
        return self.part(lambda d: d.ellipse(box, fill=255), color, **kw)

    def poly(self, points, color, **kw):
        return self.part(lambda d: d.polygon(points, fill=255), color, **kw)

    def rect(self, box, color, **kw):
        return self.part(lambda d: d.rectangle(box, fill=255), color, **kw)

    def rounded(self, box, radius, color, **kw):
        return self.part(lambda d: d.rounded_rectangle(box, radius, fill=255), color, **kw)

    def line(self, points, color, width=1, **kw):
        kw.setdefault("shade", 0)
        kw.setdefault("light", 0)
        return self.part(lambda d: d.line(points, fill=255, width=width), color, **kw)

    # Flat drawing straight onto the picture (details: eyes, stripes, highlights).
    def px(self, x, y, color):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.img.putpixel((x, y), tuple(color[:3]) + (255,))

    def flat(self):
        return ImageDraw.Draw(self.img)

    def dots(self, points, color):
        for x, y in points:
            self.px(x, y, color)

    def done(self):
        return self.img


def grid(rows, legend):
    """A picture from rows of characters; legend maps a character to a colour, '.' is transparent."""
    h, w = len(rows), max(len(r) for r in rows)
    img = new(w, h)
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != "." and ch != " ":
                img.putpixel((x, y), tuple(legend[ch][:3]) + (255,))
    return img


def mirrored(img):
    return img.transpose(Image.Transpose.FLIP_LEFT_RIGHT)


def scaled(img, factor):
    return img.resize((img.width * factor, img.height * factor), Image.Resampling.NEAREST)


def sheet(cells, columns, cell_w, cell_h, rows=None):
    """Cells pasted row by row into a sheet of the given grid."""
    rows = rows or (len(cells) + columns - 1) // columns
    out = new(columns * cell_w, rows * cell_h)
    for i, cell in enumerate(cells):
        if cell is not None:
            out.alpha_composite(cell, ((i % columns) * cell_w, (i // columns) * cell_h))
    return out


def centred(img, w, h, dx=0, dy=0):
    """The picture placed in the middle of a w x h canvas."""
    out = new(w, h)
    out.alpha_composite(img, ((w - img.width) // 2 + dx, (h - img.height) // 2 + dy))
    return out


def harden(img):
    """Alpha made all-or-nothing, transparent pixels made (0, 0, 0, 0) and opaque pure black lifted to
    the ink colour, so the picture reads the same keyed by alpha or by black."""
    img = img.convert("RGBA")
    r, g, b, a = img.split()
    a = a.point(lambda v: 255 if v >= 128 else 0)
    solid = Image.merge("RGBA", (r, g, b, a))
    black = ImageChops.lighter(ImageChops.lighter(r, g), b).point(lambda v: 255 if v == 0 else 0)
    black = ImageChops.multiply(black, a)
    solid.paste(INK + (255,), (0, 0), black)
    out = new(*img.size)
    out.paste(solid, (0, 0), a)
    return out


# ------------------------------------------------------------------------------------ soft effects

def glow_layer(size, shapes, color, radius=4):
    """A soft glow: shapes drawn white on a mask, blurred, used as the alpha of a colour. Saved pictures
    are hardened, so a glow ends up as a dithered halo; used for magic and fire."""
    mask = new_mask(size)
    d = ImageDraw.Draw(mask)
    for s in shapes:
        s(d)
    mask = mask.filter(ImageFilter.GaussianBlur(radius))
    layer = Image.new("RGBA", size, tuple(color[:3]) + (0,))
    layer.putalpha(mask)
    return layer


_BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def dither_alpha(img):
    """Partial alpha turned into an ordered dither of opaque and clear pixels."""
    w, h = img.size
    tile = Image.new("L", (4, 4))
    tile.putdata([int((v + 0.5) * 16) for row in _BAYER for v in row])
    thresholds = Image.new("L", (w, h))
    for y in range(0, h, 4):
        for x in range(0, w, 4):
            thresholds.paste(tile, (x, y))
    a = img.getchannel("A")
    keep = ImageChops.subtract(a, thresholds).point(lambda v: 255 if v > 0 else 0)
    out = img.copy()
    out.putalpha(keep)
    return out


# ----------------------------------------------------------------------------------------- lettering

_glyphs = {}


def glyph(ch):
    """The Unifont bitmap of a character as rows of booleans (16 high, 8 or 16 wide)."""
    if not _glyphs:
        with open(UNIFONT, encoding="ascii") as f:
            for line in f:
                code, _, bits = line.strip().partition(":")
                _glyphs[int(code, 16)] = bits
    bits = _glyphs[ord(ch)]
    width = len(bits) * 4 // 16
    rows = []
    for r in range(16):
        value = int(bits[r * width // 4:(r + 1) * width // 4], 16)
        rows.append([bool(value >> (width - 1 - c) & 1) for c in range(width)])
    return rows


def glyph_mask(ch, scale, smooth=True):
    """The glyph as an L mask scaled up; with smooth, corners of the blocky strokes are rounded."""
    rows = glyph(ch)
    w = len(rows[0])
    small = Image.new("L", (w, 16), 0)
    for y, row in enumerate(rows):
        for x, on in enumerate(row):
            if on:
                small.putpixel((x, y), 255)
    big = small.resize((w * scale, 16 * scale), Image.Resampling.NEAREST)
    if smooth:
        big = big.filter(ImageFilter.GaussianBlur(scale * 0.35)).point(lambda v: 255 if v > 100 else 0)
    return big


# ----------------------------------------------------------------------------------------- textures

def speckle(img, box, colors, count, rng, size=1):
    """Random dots of the given colours inside box, on opaque pixels only."""
    x0, y0, x1, y1 = box
    px = img.load()
    for _ in range(count):
        x, y = rng.randrange(x0, x1), rng.randrange(y0, y1)
        c = rng.choice(colors)
        for dy in range(size):
            for dx in range(size):
                if x + dx < img.width and y + dy < img.height and px[x + dx, y + dy][3]:
                    px[x + dx, y + dy] = tuple(c[:3]) + (255,)


def vgradient(size, stops):
    """An RGB picture with a vertical gradient through (position 0..1, colour) stops."""
    w, h = size
    img = Image.new("RGB", size)
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / max(1, h - 1)
        for i in range(len(stops) - 1):
            (p0, c0), (p1, c1) = stops[i], stops[i + 1]
            if p0 <= t <= p1:
                d.line([(0, y), (w, y)], fill=mix(c0, c1, (t - p0) / max(1e-9, p1 - p0)))
                break
    return img


def ridge(width, base, amplitude, waves, phase=0.0, period=None):
    """Heights of a skyline: base plus a sum of sine waves; with period, the waves repeat every period
    pixels, so the skyline tiles seamlessly."""
    period = period or width
    ys = []
    for x in range(width):
        v = 0.0
        for k, (cycles, amp, ph) in enumerate(waves):
            v += amp * math.sin(2 * math.pi * cycles * x / period + ph + phase)
        ys.append(base + amplitude * v)
    return ys


def fill_below(draw, ys, color, bottom):
    """Fills the area below a skyline."""
    pts = [(x, y) for x, y in enumerate(ys)] + [(len(ys) - 1, bottom), (0, bottom)]
    draw.polygon(pts, fill=color)


# ----------------------------------------------------------------------------------------- writers

def save_png(img, out_dir, name, keep_alpha=False):
    """Writes a sprite: hardened alpha unless keep_alpha (soft pictures such as the message window)."""
    path = os.path.join(out_dir, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img = img if keep_alpha else harden(img)
    img.save(path, "PNG", optimize=False, compress_level=6)


def save_jpeg(img, out_dir, name):
    """Writes an opaque background; its darkest values are lifted off pure black, since the title draws
    its strip keyed."""
    path = os.path.join(out_dir, name)
    img = img.convert("RGB").point(lambda v: max(v, 10))
    img.save(path, "JPEG", quality=88, subsampling=0, progressive=False)


def rng(seed):
    return random.Random(seed)
