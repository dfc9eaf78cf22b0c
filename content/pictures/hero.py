"""Tarpi, the hero: a small orange cat-like animal with a blue scarf, 32 x 40, facing right, in three
poses (standing; walking or in the air; clawing), and the skill-point gauge under the HP bar."""

from PIL import ImageDraw

from . import kit
from .kit import Sprite, rgb

FUR = rgb("#e8913c")
FUR_DARK = rgb("#b8652a")
CREAM = rgb("#fbe6bd")
PINK = rgb("#f29aa8")
SCARF = rgb("#2f6fd6")
SCARF_DARK = rgb("#1f4c9a")
EYE = rgb("#2b3a2e")
WHITE = (250, 250, 250)

W, H = 32, 40


def _tail(sp, points):
    sp.part(lambda d: (d.line(points, fill=255, width=5, joint="curve"),
                       d.ellipse((points[-1][0] - 3, points[-1][1] - 3, points[-1][0] + 3,
                                  points[-1][1] + 3), fill=255)), FUR)
    tip = points[-1]
    sp.ellipse((tip[0] - 2, tip[1] - 3, tip[0] + 2, tip[1] + 1), CREAM, ink=False, shade=0)


def _head(sp, dx=0, dy=0, mouth_open=False, fierce=False):
    ox, oy = dx, dy
    # Ears behind the head, the far one darker.
    sp.poly([(8 + ox, 11 + oy), (10 + ox, 0 + oy), (16 + ox, 6 + oy)], FUR_DARK)
    sp.poly([(18 + ox, 6 + oy), (25 + ox, 0 + oy), (27 + ox, 11 + oy)], FUR)
    sp.poly([(20 + ox, 6 + oy), (24 + ox, 3 + oy), (25 + ox, 9 + oy)], PINK, ink=False, shade=0, light=0)
    # The round head, with a cream muzzle and cheek.
    sp.ellipse((6 + ox, 4 + oy, 28 + ox, 23 + oy), FUR)
    sp.ellipse((18 + ox, 13 + oy, 30 + ox, 22 + oy), CREAM, shade=0.85)
    # Forehead stripes.
    d = sp.flat()
    d.line([(14 + ox, 6 + oy), (14 + ox, 9 + oy)], fill=FUR_DARK)
    d.line([(17 + ox, 5 + oy), (17 + ox, 8 + oy)], fill=FUR_DARK)
    # Eye: dark with a white glint; a brow line when fierce.
    d.rectangle((21 + ox, 10 + oy, 23 + ox, 14 + oy), fill=EYE)
    sp.px(22 + ox, 11 + oy, WHITE)
    if fierce:
        d.line([(20 + ox, 9 + oy), (24 + ox, 10 + oy)], fill=kit.INK)
    # Nose and mouth.
    sp.px(29 + ox, 15 + oy, PINK)
    sp.px(28 + ox, 15 + oy, PINK)
    if mouth_open:
        d.rectangle((25 + ox, 18 + oy, 27 + ox, 20 + oy), fill=rgb("#7a2430"))
        sp.px(26 + ox, 18 + oy, WHITE)
    else:
        d.line([(25 + ox, 18 + oy), (27 + ox, 19 + oy), (29 + ox, 18 + oy)], fill=FUR_DARK)
    # Whiskers.
    d.line([(30 + ox, 17 + oy), (31 + ox, 16 + oy)], fill=WHITE)
    d.line([(30 + ox, 19 + oy), (31 + ox, 19 + oy)], fill=WHITE)


def _scarf(sp, ends, dx=0, dy=0):
    sp.poly(ends, SCARF_DARK)
    sp.rounded((10 + dx, 20 + dy, 25 + dx, 24 + dy), 2, SCARF)
    sp.flat().line([(12 + dx, 22 + dy), (23 + dx, 22 + dy)], fill=rgb("#7fb0ff"))


def standing():
    sp = Sprite(W, H)
    _tail(sp, [(11, 31), (6, 29), (3, 24), (3, 18), (5, 14)])
    sp.rounded((11, 31, 15, 38), 2, FUR_DARK)                     # far leg
    sp.ellipse((9, 35, 16, 39), FUR_DARK)
    sp.ellipse((9, 19, 25, 36), FUR)                               # body
    sp.ellipse((15, 24, 23, 35), CREAM, ink=False, shade=0.9, light=0)
    sp.rounded((18, 31, 22, 38), 2, FUR)                           # near leg
    sp.ellipse((17, 35, 25, 39), CREAM)
    sp.ellipse((19, 25, 25, 31), FUR)                              # arm
    sp.ellipse((21, 28, 26, 32), CREAM)
    _scarf(sp, [(12, 21), (5, 21), (3, 24), (7, 24), (6, 27), (12, 24)])
    _head(sp)
    return sp.done()


def walking():
    sp = Sprite(W, H)
    _tail(sp, [(11, 30), (6, 28), (2, 26), (1, 21), (2, 17)])
    sp.poly([(11, 30), (15, 31), (11, 37), (7, 36)], FUR_DARK)    # far leg, stretched back
    sp.ellipse((4, 34, 11, 39), FUR_DARK)
    sp.ellipse((9, 19, 25, 35), FUR)                               # body
    sp.ellipse((15, 23, 23, 34), CREAM, ink=False, shade=0.9, light=0)
    sp.poly([(18, 30), (22, 30), (26, 35), (22, 36)], FUR)        # near leg, stepping forward
    sp.ellipse((21, 33, 29, 38), CREAM)
    sp.ellipse((12, 25, 18, 31), FUR_DARK)                         # far arm swinging back
    sp.ellipse((20, 23, 26, 29), FUR)                              # near arm forward
    sp.ellipse((23, 26, 28, 30), CREAM)
    _scarf(sp, [(12, 21), (4, 18), (2, 21), (6, 22), (3, 25), (12, 24)])
    _head(sp, dy=-1)
    return sp.done()


def clawing():
    sp = Sprite(W, H)
    _tail(sp, [(10, 30), (5, 29), (1, 26), (0, 21)])
    sp.poly([(10, 30), (14, 31), (9, 37), (5, 36)], FUR_DARK)     # far leg braced back
    sp.ellipse((3, 34, 10, 39), FUR_DARK)
    sp.ellipse((8, 20, 24, 35), FUR)                               # body, leaning in
    sp.ellipse((14, 24, 22, 34), CREAM, ink=False, shade=0.9, light=0)
    sp.rounded((17, 31, 21, 38), 2, FUR)                           # near leg planted
    sp.ellipse((16, 35, 24, 39), CREAM)
    # The near arm thrust out with the paw open and three claws.
    sp.rounded((18, 23, 27, 27), 2, FUR)
    sp.ellipse((24, 21, 30, 29), CREAM)
    d = sp.flat()
    for y in (21, 25, 28):
        d.line([(30, y), (31, y - 1)], fill=WHITE)
    _scarf(sp, [(11, 21), (3, 19), (1, 22), (5, 23), (2, 26), (11, 24)], dx=-1)
    _head(sp, dx=-1, dy=1, mouth_open=True, fierce=True)
    return sp.done()


def sp_gauge():
    """The skill-point gauge: shown from the left, 30 pixels per point, 28 high; it holds ten points,
    more than a player can gather."""
    w, h = 300, 28
    img = kit.new(w, h)
    d = ImageDraw.Draw(img)
    for x in range(w):
        t = x / (w - 1)
        top = kit.mix(rgb("#9fe8ff"), rgb("#c7a2ff"), t)
        bottom = kit.mix(rgb("#2a78c8"), rgb("#6a3cc8"), t)
        for y in range(4, h - 4):
            d.point((x, y), fill=kit.mix(top, bottom, (y - 4) / (h - 9)))
    # A frame top and bottom, a notch at every whole point, and a snowflake in each point's cell.
    d.rectangle((0, 3, w - 1, 4), fill=rgb("#e8f8ff"))
    d.rectangle((0, h - 5, w - 1, h - 4), fill=rgb("#1c2e60"))
    for k in range(10):
        x0 = k * 30
        d.line([(x0 + 29, 5), (x0 + 29, h - 6)], fill=rgb("#1c2e60"))
        cx, cy = x0 + 14, h // 2
        for dx, dy in ((1, 0), (0, 1), (1, 1), (1, -1)):
            d.line([(cx - 4 * dx, cy - 4 * dy), (cx + 4 * dx, cy + 4 * dy)], fill=(255, 255, 255))
    return img


def write(out_dir):
    for name, make in (("tarpi1.PNG", standing), ("tarpi2.PNG", walking), ("tarpi3.PNG", clawing)):
        kit.save_png(make(), out_dir, name)
    kit.save_png(sp_gauge(), out_dir, "SPgage.png")


TASKS = [("hero", write)]
