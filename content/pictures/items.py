"""Stage items: the item block (a crate), the apple (hit points) and the parfait (skill points), the two save-point
sheets (a magic circle turning, then lighting up once reached; 2 x 2 cells of 36 x 36), the event
marker and the goal flag."""

import math

from PIL import ImageDraw

from . import kit
from .kit import Sprite, rgb

PAW = [
    ".##..##.",
    ".##..##.",
    "........",
    "#..##..#",
    "..####..",
    ".######.",
    ".######.",
    "..#..#..",
]


def item_block():
    """A wooden crate with a paw mark; a claw breaks it open."""
    sp = Sprite(32, 32)
    sp.rect((0, 0, 31, 31), rgb("#c98a44"), shade=0.6, light=1.3, depth=2)
    d = sp.flat()
    plank = rgb("#8a5626")
    for y in (10, 21):
        d.line([(2, y), (29, y)], fill=plank)
    d.rectangle((2, 2, 29, 29), outline=rgb("#7a4a1c"))
    d.rectangle((3, 3, 28, 28), outline=rgb("#e6b070"))
    d.line([(4, 27), (27, 4)], fill=rgb("#7a4a1c"), width=3)
    d.line([(4, 26), (26, 4)], fill=rgb("#e6b070"))
    for x, y in ((1, 1), (29, 1), (1, 29), (29, 29)):
        d.rectangle((x, y, x + 1, y + 1), fill=rgb("#d8dce4"))
    mark = kit.scaled(kit.grid(PAW, {"#": rgb("#ff8fb0")}), 2)
    shadow = kit.scaled(kit.grid(PAW, {"#": rgb("#5a3412")}), 2)
    sp.img.alpha_composite(kit.outline(shadow, rgb("#5a3412")), (8, 9))
    sp.img.alpha_composite(mark, (8, 8))
    return sp.done()


def apple():
    sp = Sprite(20, 20)
    sp.line([(10, 6), (11, 1)], rgb("#6a4020"), width=2)
    sp.poly([(11, 3), (17, 0), (15, 5)], rgb("#4caf3c"))
    sp.ellipse((1, 5, 19, 19), rgb("#e0302c"), shade=0.7, light=1.25, depth=3)
    d = sp.flat()
    d.line([(5, 8), (5, 11)], fill=(255, 220, 220))
    d.point((6, 8), fill=(255, 220, 220))
    return sp.done()


def parfait():
    """A parfait in a tall glass: cream, strawberry, layers of jelly."""
    sp = Sprite(20, 28)
    sp.rect((7, 23, 12, 25), rgb("#cfe4f4"))                      # stem
    sp.ellipse((3, 24, 16, 27), rgb("#cfe4f4"))                    # foot
    sp.poly([(2, 8), (17, 8), (14, 23), (5, 23)], rgb("#cfe4f4"), shade=0.85)
    d = sp.flat()
    d.polygon([(3, 9), (16, 9), (15, 13), (4, 13)], fill=rgb("#7a5ae0"))
    d.polygon([(4, 14), (15, 14), (14.5, 17), (4.5, 17)], fill=rgb("#fff4dc"))
    d.polygon([(5, 18), (14, 18), (13.5, 22), (5.5, 22)], fill=rgb("#5ab4ff"))
    sp.ellipse((2, 3, 17, 11), rgb("#fffaf0"), shade=0.85)          # cream
    sp.ellipse((7, 0, 13, 6), rgb("#e8243c"))                       # strawberry
    d = sp.flat()
    d.point((9, 2), fill=(255, 200, 200))
    d.line([(4, 10), (4, 20)], fill=(255, 255, 255))
    return sp.done()


def _circle(size, angle, ring, glyph, glow=None, lit=0.0):
    """A magic circle seen from the front: two rings, a six-pointed star turned by angle, and runes."""
    img = kit.new(size, size)
    c = (size - 1) / 2
    if glow:
        layer = kit.glow_layer((size, size), [lambda d: d.ellipse((3, 3, size - 4, size - 4), fill=255)],
                               glow, radius=3)
        img.alpha_composite(kit.dither_alpha(layer))
    d = ImageDraw.Draw(img)
    r1, r2 = c - 1, c - 5
    d.ellipse((c - r1, c - r1, c + r1, c + r1), outline=ring + (255,), width=2)
    d.ellipse((c - r2, c - r2, c + r2, c + r2), outline=ring + (255,), width=1)
    for k in range(2):
        pts = []
        for j in range(3):
            a = angle + k * math.pi / 3 + j * 2 * math.pi / 3
            pts.append((c + r2 * math.cos(a), c + r2 * math.sin(a)))
        d.polygon(pts, outline=glyph + (255,))
    # Rune dots between the rings.
    for j in range(12):
        a = -angle + j * math.pi / 6
        rr = (r1 + r2) / 2 + 0.5
        x, y = c + rr * math.cos(a), c + rr * math.sin(a)
        d.point((round(x), round(y)), fill=glyph + (255,))
    if lit:
        rc = 3 + 5 * lit
        d.ellipse((c - rc, c - rc, c + rc, c + rc), fill=kit.lift(glyph, 0.5) + (255,))
    return img


def save_point_sheets():
    """mahoujin: four steps of the blue circle turning (15 degrees each, a sixth of a turn in all, so
    the loop is seamless). mahoujin2: the circle once reached, turning gold and lighting up over four
    steps; the last stays."""
    unreached = [_circle(36, math.radians(15 * k), rgb("#6ab8ff"), rgb("#d0ecff"), glow=rgb("#2a6ad8"))
                 for k in range(4)]
    reached = []
    for k in range(4):
        t = k / 3
        ring = kit.mix(rgb("#6ab8ff"), rgb("#ffd84a"), t)
        glyph = kit.mix(rgb("#d0ecff"), rgb("#fff6c0"), t)
        glow = kit.mix(rgb("#2a6ad8"), rgb("#ff9a1e"), t)
        reached.append(_circle(36, math.radians(10 * k), ring, glyph, glow=glow, lit=t))
    return kit.sheet(unreached, 2, 36, 36), kit.sheet(reached, 2, 36, 36)


def event_marker():
    """A sparkle with an exclamation mark: something happens here."""
    img = kit.new(24, 24)
    layer = kit.glow_layer((24, 24), [lambda d: d.ellipse((2, 2, 21, 21), fill=255)], rgb("#ffe9a0"), 3)
    img.alpha_composite(kit.dither_alpha(layer))
    sp = Sprite(24, 24)
    sp.img = img
    sp.poly([(12, 1), (14, 10), (23, 12), (14, 14), (12, 23), (10, 14), (1, 12), (10, 10)],
            rgb("#fff3b0"), shade=0.8)
    d = sp.flat()
    d.rectangle((11, 6, 12, 13), fill=rgb("#e0402c"))
    d.rectangle((11, 16, 12, 17), fill=rgb("#e0402c"))
    return sp.done()


def goal_flag(wave):
    """The goal: a pole with a golden star on top and a red flag with a white star, waving."""
    sp = Sprite(40, 64)
    sp.rect((4, 6, 7, 63), rgb("#d8dce4"), shade=0.7)
    sp.ellipse((0, 58, 11, 63), rgb("#8a8f9a"))
    top = [(8 + i * 4, 9 + wave * math.sin(i * 0.9)) for i in range(9)]
    bottom = [(x, y + 20) for x, y in reversed(top)]
    sp.poly(top + bottom, rgb("#e83a3a"), shade=0.75)
    cx, cy = 22, 19 + wave * math.sin(3.5 * 0.9)
    star = []
    for k in range(10):
        r = 7 if k % 2 == 0 else 3
        a = -math.pi / 2 + k * math.pi / 5
        star.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    sp.poly(star, (255, 250, 236), shade=0.9, ink=False)
    sp.poly([(5.5, 0), (7, 4), (11, 4), (8, 7), (9, 11), (5.5, 8), (2, 11), (3, 7), (0, 4), (4, 4)],
            rgb("#ffd23c"))
    return sp.done()


def write(out_dir):
    kit.save_png(item_block(), out_dir, "ibrock.png")
    kit.save_png(apple(), out_dir, "apple.png")
    kit.save_png(parfait(), out_dir, "parfa1.png")
    unreached, reached = save_point_sheets()
    kit.save_png(unreached, out_dir, "mahoujin.png")
    kit.save_png(reached, out_dir, "mahoujin2.png")
    kit.save_png(event_marker(), out_dir, "eventob.png")
    kit.save_png(goal_flag(3.0), out_dir, "goal1.png")
    kit.save_png(goal_flag(-3.0), out_dir, "goal2.png")


TASKS = [("items", write)]
