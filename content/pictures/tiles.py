"""The map tiles, 32 x 32 each: ground of three kinds (grass, snowy grass, paving) over earth, the
block, spikes in five directions, conveyors, slopes of one, two and three tiles, the one-way bridge,
the one-sided door (two cells, top and bottom) and the underground backdrop."""

import math

from PIL import Image, ImageDraw

from . import kit
from .kit import rgb

T = 32

EARTH = rgb("#8d5b33")
EARTH_DARK = rgb("#6c4224")
EARTH_LIGHT = rgb("#a9743f")
STONE = rgb("#a19a8c")
GRASS = rgb("#4cae3c")
GRASS_DARK = rgb("#2f7d2a")
GRASS_LIGHT = rgb("#8ddc5a")
SNOW = rgb("#f4f8ff")
SNOW_SHADE = rgb("#bcd0ee")
STEEL = rgb("#b8c0cc")
STEEL_DARK = rgb("#6a7282")


def _opaque(w, h, color):
    return Image.new("RGBA", (w, h), tuple(color) + (255,))


def _dirt(w, h, seed, base=EARTH, dark=EARTH_DARK, light=EARTH_LIGHT, stones=True):
    """Earth that tiles seamlessly: spots and pebbles wrap around the edges."""
    img = _opaque(w, h, base)
    r = kit.rng(seed)
    px = img.load()
    for _ in range(w * h // 9):
        x, y = r.randrange(w), r.randrange(h)
        px[x, y] = tuple(r.choice((dark, dark, light))) + (255,)
    if stones:
        for _ in range(max(1, w * h // 300)):
            x, y = r.randrange(w), r.randrange(h)
            for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1), (2, 0), (2, 1)):
                px[(x + dx) % w, (y + dy) % h] = tuple(STONE) + (255,)
            px[(x + 1) % w, (y + 2) % h] = tuple(kit.mul(STONE, 0.7)) + (255,)
            px[(x + 2) % w, (y + 2) % h] = tuple(kit.mul(STONE, 0.7)) + (255,)
    return img


def earth():
    return _dirt(T, T, 11)


def _topped(top, seed):
    """Ground: a top layer (drawn by top on the tile's upper rows) over earth."""
    img = _dirt(T, T, seed)
    top(img)
    return img


def _grass_top(img, light=GRASS_LIGHT, base=GRASS, dark=GRASS_DARK, seed=5):
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, T - 1, 8), fill=base)
    d.line([(0, 0), (T - 1, 0)], fill=light)
    # A wavy lower edge with tufts hanging into the earth.
    r = kit.rng(seed)
    for x in range(T):
        depth = 9 + (2 if x % 8 in (2, 3, 4) else 0) + (1 if x % 5 == 0 else 0)
        d.line([(x, 8), (x, depth)], fill=base)
        img.putpixel((x, depth + 1), tuple(dark) + (255,))
    for _ in range(10):
        x = r.randrange(T)
        y = r.randrange(2, 7)
        d.line([(x, y), (x, y + 2)], fill=dark)
        img.putpixel((x, y - 1), tuple(light) + (255,))


def grass():
    return _topped(_grass_top, 21)


def snowy_grass():
    def top(img):
        _grass_top(img, seed=6)
        d = ImageDraw.Draw(img)
        # Snow lying on the grass, thicker in drifts.
        for x in range(T):
            depth = 4 + (2 if x % 11 in (3, 4, 5, 6) else 0) + (1 if x % 7 in (1, 2) else 0)
            d.line([(x, 0), (x, depth)], fill=SNOW)
            img.putpixel((x, depth), tuple(SNOW_SHADE) + (255,))
        d.line([(0, 0), (T - 1, 0)], fill=(255, 255, 255))
        for x in (5, 17, 26):
            img.putpixel((x, 2), tuple(SNOW_SHADE) + (255,))
    return _topped(top, 22)


def paving():
    """Grey paving stones with a light kerb: a road, a platform or a carriage floor."""
    img = _opaque(T, T, rgb("#8e929a"))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, T - 1, 5), fill=rgb("#c9ccd2"))
    d.line([(0, 0), (T - 1, 0)], fill=rgb("#eef0f4"))
    d.line([(0, 5), (T - 1, 5)], fill=rgb("#5d616a"))
    # Stones in two courses, offset like brickwork.
    for y0, offset in ((6, 0), (19, 8)):
        d.line([(0, y0 + 12), (T - 1, y0 + 12)], fill=rgb("#5d616a"))
        for x in range(offset, T + 16, 16):
            d.line([(x % T, y0), (x % T, y0 + 12)], fill=rgb("#5d616a"))
            d.line([((x + 1) % T, y0 + 1), ((x + 1) % T, y0 + 11)], fill=rgb("#a6aab2"))
    r = kit.rng(31)
    for _ in range(30):
        img.putpixel((r.randrange(T), r.randrange(7, T)), tuple(rgb("#7c8088")) + (255,))
    return img


def block():
    """A block of red bricks in a dark frame."""
    img = _opaque(T, T, rgb("#5a2a1c"))
    d = ImageDraw.Draw(img)
    brick = rgb("#c0583a")
    for row in range(4):
        y = row * 8
        offset = 0 if row % 2 == 0 else 8
        for x in range(-16 + offset, T, 16):
            d.rectangle((max(0, x + 1), y + 1, min(T - 1, x + 15), y + 7), fill=brick)
            d.line([(max(0, x + 1), y + 1), (min(T - 1, x + 14), y + 1)], fill=rgb("#e08462"))
            d.line([(max(0, x + 1), y + 7), (min(T - 1, x + 15), y + 7)], fill=rgb("#8a3a26"))
    d.rectangle((0, 0, T - 1, T - 1), outline=rgb("#3a160c"))
    return img


def _spike_up():
    """Four steel spikes on a base, pointing up."""
    sp = kit.Sprite(T, T)
    for i in range(4):
        x0 = i * 8
        sp.poly([(x0, 25), (x0 + 3, 3), (x0 + 4, 3), (x0 + 7, 25)], STEEL, shade=0.6, light=1.25)
    sp.rect((0, 24, T - 1, T - 1), STEEL_DARK)
    d = sp.flat()
    for x in (4, 12, 20, 28):
        d.point((x, 28), fill=rgb("#d8dee8"))
    return sp.done()


def spikes(direction):
    up = _spike_up()
    if direction == "up":
        return up
    if direction == "down":
        return up.transpose(Image.Transpose.FLIP_TOP_BOTTOM)
    if direction == "right":
        return up.transpose(Image.Transpose.ROTATE_270)
    if direction == "left":
        return up.transpose(Image.Transpose.ROTATE_90)
    # All round: a spiked steel ball.
    sp = kit.Sprite(T, T)
    for k in range(8):
        a = k * math.pi / 4
        cx, cy = 15.5, 15.5
        tip = (cx + 15.5 * math.cos(a), cy + 15.5 * math.sin(a))
        left = (cx + 8 * math.cos(a + 0.45), cy + 8 * math.sin(a + 0.45))
        right = (cx + 8 * math.cos(a - 0.45), cy + 8 * math.sin(a - 0.45))
        sp.poly([left, tip, right], STEEL, shade=0.6, light=1.25)
    sp.ellipse((7, 7, 24, 24), STEEL_DARK, light=1.4)
    sp.ellipse((11, 11, 20, 20), STEEL)
    return sp.done()


def conveyor(rightward):
    """A conveyor belt: a dark belt over rollers, with yellow arrows showing its way."""
    sp = kit.Sprite(T, T)
    sp.rounded((0, 2, T - 1, T - 3), 6, rgb("#3d4250"))
    d = sp.flat()
    d.rectangle((1, 4, T - 2, 7), fill=rgb("#5c6272"))
    for x in (6, 16, 26):
        d.ellipse((x - 4, 12, x + 4, 20), fill=rgb("#9aa2b4"), outline=kit.INK)
        d.point((x, 16), fill=kit.INK)
    d.rectangle((1, 24, T - 2, 26), fill=rgb("#2a2e38"))
    for x0 in (4, 18):
        pts = [(x0, 4), (x0 + 6, 4), (x0 + 10, 6), (x0 + 6, 8), (x0, 8), (x0 + 3, 6)]
        if not rightward:
            pts = [(T - 1 - x, y) for x, y in pts]
        d.polygon(pts, fill=rgb("#ffd23c"))
    return sp.done()


def _slope_picture(cells, rising, top_layer):
    """A slope across cells tiles: earth under a diagonal surface with a layer of the ground's top."""
    w = cells * T
    img = _dirt(w, T, 40 + cells)
    mask = kit.new_mask((w, T))
    md = ImageDraw.Draw(mask)
    # The surface climbs from a quarter of a tile at the low end to the tile's top at the high end.
    low, high = T - 9, 0
    if rising:
        surface = [(0, low), (w - 1, high)]
    else:
        surface = [(0, high), (w - 1, low)]
    md.polygon(surface + [(w - 1, T - 1), (0, T - 1)], fill=255)
    out = kit.new(w, T)
    out.paste(img, (0, 0), mask)
    d = ImageDraw.Draw(out)
    colour, light, dark = top_layer
    (x0, y0), (x1, y1) = surface
    for x in range(w):
        y = y0 + (y1 - y0) * x / (w - 1)
        yi = int(round(y))
        d.line([(x, yi), (x, min(T - 1, yi + 7))], fill=colour)
        out.putpixel((x, yi), tuple(light) + (255,))
        out.putpixel((x, min(T - 1, yi + 8)), tuple(dark) + (255,))
        if x % 6 == 2:
            d.line([(x, yi + 2), (x, yi + 4)], fill=dark)
    return out


GRASS_LAYER = (GRASS, GRASS_LIGHT, GRASS_DARK)


def bridge():
    """The one-way bridge: planks on a rope-bound beam, open below."""
    sp = kit.Sprite(T, T)
    sp.rect((0, 2, T - 1, 9), rgb("#b07a3e"), shade=0.7)
    d = sp.flat()
    for x in (7, 15, 23):
        d.line([(x, 3), (x, 8)], fill=rgb("#6a4420"))
    d.line([(0, 3), (T - 1, 3)], fill=rgb("#e0aa66"))
    # Braces under the planks, and a rope rail above.
    sp.line([(3, 10), (9, 17)], rgb("#7a5230"), width=2, ink=False)
    sp.line([(28, 10), (22, 17)], rgb("#7a5230"), width=2, ink=False)
    sp.line([(0, 0), (T - 1, 0)], rgb("#d9c08a"), width=1, ink=False)
    return sp.done()


def door():
    """The one-sided door, two cells high: a steel door with an arrow showing the way it opens."""
    sp = kit.Sprite(T, 2 * T)
    sp.rect((0, 0, T - 1, 2 * T - 1), rgb("#4a5a78"), shade=0.7, light=1.2)
    sp.rect((4, 4, T - 5, 2 * T - 5), rgb("#7d93bc"), shade=0.75, light=1.25)
    d = sp.flat()
    for y in (10, 22, 42, 54):
        d.line([(6, y), (T - 7, y)], fill=rgb("#5c6f94"))
    # The arrow: the door lets things through going right.
    d.polygon([(8, 29), (18, 29), (18, 25), (25, 32), (18, 39), (18, 35), (8, 35)],
              fill=rgb("#ffd23c"), outline=kit.INK)
    for y in (6, 2 * T - 8):
        d.rectangle((T - 9, y, T - 7, y + 2), fill=rgb("#d0d8e8"))
    return sp.done()


def underground():
    """The backdrop behind cells deep underground: dark packed earth with rocks."""
    img = _dirt(T, T, 51, base=rgb("#4e3422"), dark=rgb("#3a2618"), light=rgb("#644630"))
    d = ImageDraw.Draw(img)
    d.ellipse((4, 18, 13, 25), fill=rgb("#5e5850"), outline=rgb("#2e2a26"))
    d.ellipse((20, 5, 27, 10), fill=rgb("#5e5850"), outline=rgb("#2e2a26"))
    return img


def tiles():
    return {
        "toumei.png": kit.new(T, T),
        "kusa.png": grass(),
        "yukikusa.png": snowy_grass(),
        "michi.png": paving(),
        "tuti.png": earth(),
        "brock.png": block(),
        "hari-up.png": spikes("up"),
        "hari-down.png": spikes("down"),
        "hari-right.png": spikes("right"),
        "hari-left.png": spikes("left"),
        "hari-all.png": spikes("all"),
        "migiyuka.png": conveyor(True),
        "hidariyuka.png": conveyor(False),
        "nobori3-1.png": _slope_picture(3, True, GRASS_LAYER),
        "kudari3-1.png": _slope_picture(3, False, GRASS_LAYER),
        "nobori2-1.png": _slope_picture(2, True, GRASS_LAYER),
        "kudari2-1.png": _slope_picture(2, False, GRASS_LAYER),
        "nobori1-1.png": _slope_picture(1, True, GRASS_LAYER),
        "kudari1-1.png": _slope_picture(1, False, GRASS_LAYER),
        "hasi1.png": bridge(),
        "tobira.png": door(),
        "chicyu.png": underground(),
    }


def write(out_dir):
    for name, img in tiles().items():
        kit.save_png(img, out_dir, name)


TASKS = [("tiles", write)]
