"""The animals of the stages, all facing right: mouse, rabbit, chick, fox (standing; leaping and
clawing), snake, penguin (standing; sliding on its belly), polar bear, wolf (standing; leaping), the
dog sheet (four dogs, each standing, walking, leaping: 12 cells of 50 x 38 in a row), the cat sheet
(four cats, each standing, walking, pawing: 12 cells of 41 x 26 in a row) and the cloud over a dying
enemy. The four-legged ones share one recipe with a table of proportions and colours per animal."""


from PIL import ImageDraw

from . import kit
from .kit import Sprite, rgb

WHITE = (250, 250, 250)
EYE = rgb("#1e1e28")
PINK = rgb("#f29aa8")


# --------------------------------------------------------------------------------- four-legged recipe

def _leg(sp, hip, foot, width, color, paw_color=None):
    sp.part(lambda d: d.line([hip, foot], fill=255, width=width), color, shade=0.8, light=0)
    r = width / 2 + 0.5
    sp.ellipse((foot[0] - r, foot[1] - r + 0.5, foot[0] + r + 1, foot[1] + 0.5), paw_color or color,
               shade=0.85, light=0)


def _tail(sp, look, points):
    kind = look["tail"]
    color = look["fur"]
    if kind == "bushy":
        sp.part(lambda d: (d.line(points, fill=255, width=look["tail_w"], joint="curve"),
                           d.ellipse(_around(points[-1], look["tail_w"] // 2 + 1), fill=255)), color)
        tip = points[-1]
        sp.ellipse(_around(tip, look["tail_w"] // 2), look.get("tail_tip", color), ink=False, shade=0)
    elif kind == "thin":
        sp.part(lambda d: d.line(points, fill=255, width=2, joint="curve"), color, shade=0, light=0)
    elif kind == "curl":
        x, y = points[0]
        sp.part(lambda d: d.arc((x - 7, y - 9, x + 1, y - 1), 0, 300, fill=255, width=3), color,
                shade=0, light=0)
    elif kind == "stub":
        x, y = points[0]
        sp.ellipse((x - 3, y - 2, x + 2, y + 3), color)


def _around(p, r):
    return (p[0] - r, p[1] - r, p[0] + r, p[1] + r)


def quadruped(look, pose):
    """One picture of a four-legged animal. pose: stand, walk, leap or paw."""
    w, h = look["size"]
    sp = Sprite(w, h)
    bx0, by0, bx1, by1 = look["body"]
    lift = {"stand": 0, "walk": 0, "leap": look.get("leap_lift", 4), "paw": 0}[pose]
    by0, by1 = by0 - lift, by1 - lift
    ground = h - 2
    hip_y = by1 - 3
    hx, fx = look["hind_x"], look["front_x"]
    lw = look["leg_w"]
    dark = look.get("legs_dark", kit.mul(look["fur"], 0.78))
    near = look.get("legs", look["fur"])
    paw = look.get("paws")

    tail_pts = look["tail_pts"][pose if pose in look["tail_pts"] else "stand"]
    tail_pts = [(x, y - lift) for x, y in tail_pts]
    _tail(sp, look, tail_pts)

    # Far legs (darker), then the body, then the near legs.
    stride = look.get("stride", 4)
    if pose == "stand":
        legs = [((hx + 3, ground), (fx + 3, ground)), ((hx, ground), (fx, ground))]
    elif pose == "walk":
        legs = [((hx + 3 + stride, ground), (fx + 3 - stride, ground)),
                ((hx - stride, ground), (fx + stride, ground))]
    elif pose == "leap":
        legs = [((hx - 6, ground - 6), (fx + 9, hip_y - 2)), ((hx - 9, ground - 8), (fx + 11, hip_y + 1))]
    else:  # paw: the near front leg raised forward, drawn over the head below
        legs = [((hx + 3, ground), (fx + 3, ground)), ((hx, ground), None)]
    (hf, ff), (hn, fn) = legs
    _leg(sp, (hx + 3, hip_y), hf, lw, dark, paw and kit.mul(paw, 0.85))
    _leg(sp, (fx + 3, hip_y), ff, lw, dark, paw and kit.mul(paw, 0.85))
    if "hump" in look:
        x0, y0, x1, y1 = look["hump"]
        sp.ellipse((x0, y0 - lift, x1, y1 - lift), look["fur"])
    sp.ellipse((bx0, by0, bx1, by1), look["fur"])
    if "belly" in look:
        sp.ellipse((bx0 + 4, by0 + (by1 - by0) // 2, bx1 - 3, by1 - 1), look["belly"], ink=False,
                   shade=0, light=0)
    for stripe in look.get("stripes", ()):
        sp.flat().line([(stripe, by0 + 1), (stripe - 1, by0 + 4)], fill=look["stripe_color"])
    _leg(sp, (hx, hip_y), hn, lw, near, paw)
    if fn is not None:
        _leg(sp, (fx, hip_y), fn, lw, near, paw)
    else:
        # The swipe: the paw stretched out under the chin, claws out.
        tip = (w - 4, look["snout"][3] + 3)
        _leg(sp, (fx + 2, hip_y - 2), tip, lw, near, paw)
        d = sp.flat()
        for k in (-2, 0, 2):
            d.line([(tip[0] + 2, tip[1] - 1 + k), (tip[0] + 3, tip[1] - 2 + k)], fill=WHITE)

    _head(sp, look, lift, pose)
    return sp.done()


def _head(sp, look, lift, pose):
    hx0, hy0, hx1, hy1 = look["head"]
    dy = -lift
    hy0, hy1 = hy0 + dy, hy1 + dy
    fur = look["fur"]
    ears = look["ears"]
    cx = (hx0 + hx1) / 2
    if ears == "pointed":
        e = look.get("ear", 6)
        sp.poly([(hx0 + 1, hy0 + 4), (hx0 + 2, hy0 - e), (cx - 0, hy0 + 1)], kit.mul(fur, 0.8))
        sp.poly([(cx - 1, hy0 + 1), (cx + 2, hy0 - e), (hx1 - 1, hy0 + 4)], fur)
        sp.poly([(cx + 0.5, hy0 + 1), (cx + 2, hy0 - e + 3), (hx1 - 2.5, hy0 + 3)], look.get("ear_in", PINK),
                ink=False, shade=0, light=0)
    elif ears == "round":
        sp.ellipse((hx0, hy0 - 3, hx0 + 6, hy0 + 3), kit.mul(fur, 0.85))
        sp.ellipse((cx - 1, hy0 - 3, cx + 5, hy0 + 3), fur)
    sx0, sy0, sx1, sy1 = look["snout"]
    sy0, sy1 = sy0 + dy, sy1 + dy
    if look.get("snout_shape") == "pointed":
        # A long muzzle growing out of the head.
        head = sp.ellipse((hx0, hy0, hx1, hy1), fur)
        sp.poly([(sx0, sy0 - 1), (sx1 - 2, sy0 + (sy1 - sy0) * 0.45), (sx1, sy0 + (sy1 - sy0) * 0.6),
                 (sx1 - 3, sy1), (sx0, sy1)], look.get("muzzle", fur), shade=0.85, open_to=head)
    else:
        sp.ellipse((hx0, hy0, hx1, hy1), fur)
        sp.ellipse((sx0, sy0, sx1, sy1), look.get("muzzle", fur), shade=0.85)
    if ears == "floppy":
        ex = int(cx) - 3
        sp.poly([(ex, hy0 + 1), (ex + 6, hy0), (ex + 5, hy0 + 9), (ex + 1, hy0 + 10)],
                look.get("ear_color", kit.mul(fur, 0.7)))
    d = sp.flat()
    nose = look.get("nose", kit.INK)
    ny = int(sy0 + (sy1 - sy0) * 0.4)
    d.rectangle((sx1 - 2, ny, sx1 - 1, ny + 1), fill=nose)
    ex, ey = look["eye"]
    ey += dy
    d.rectangle((ex, ey, ex + 1, ey + 1), fill=look.get("eye_color", EYE))
    if look.get("eye_glint", True):
        sp.px(ex + 1, ey, WHITE)
    if "collar" in look:
        c = look["collar"]
        x0 = hx0 - 1
        d.line([(x0, hy1 - 1), (x0 + 4, hy1 + 1)], fill=c, width=2)
    for cheek in look.get("cheeks", ()):
        d.point((cheek[0], cheek[1] + dy), fill=look.get("cheek_color", WHITE))


FOX = dict(size=(44, 32), body=(11, 12, 33, 24), head=(25, 7, 36, 18), snout=(32, 11, 43, 18),
           snout_shape="pointed", ears="pointed", ear=7, fur=rgb("#e8782a"), belly=rgb("#fff1dc"), muzzle=rgb("#fff1dc"),
           legs=rgb("#3c2418"), legs_dark=rgb("#2a180e"), hind_x=15, front_x=28, leg_w=3,
           tail="bushy", tail_w=7, tail_tip=(250, 246, 236), eye=(31, 10),
           tail_pts={"stand": [(13, 16), (7, 14), (4, 10), (3, 5)],
                     "leap": [(13, 15), (7, 14), (2, 13)]},
           leap_lift=3)

WOLF = dict(size=(52, 36), body=(12, 13, 38, 27), head=(30, 7, 42, 20), snout=(37, 12, 51, 20),
            snout_shape="pointed", ears="pointed", ear=7, fur=rgb("#8c93a4"), belly=rgb("#d6dae4"), muzzle=rgb("#c4cad6"),
            legs_dark=rgb("#5e6474"), hind_x=17, front_x=33, leg_w=4, tail="bushy", tail_w=6,
            tail_tip=rgb("#5e6474"), eye=(37, 11), eye_color=rgb("#e0b020"), eye_glint=False,
            tail_pts={"stand": [(14, 17), (8, 19), (4, 24), (3, 28)],
                      "leap": [(14, 16), (8, 16), (2, 15)]},
            leap_lift=4)

BEAR = dict(size=(64, 44), body=(4, 9, 48, 36), head=(41, 12, 57, 28), snout=(50, 18, 62, 27),
            hump=(26, 6, 46, 24), ears="round", fur=rgb("#f2f5fa"), belly=rgb("#dfe7f2"), muzzle=rgb("#fbfcff"),
            legs_dark=rgb("#c2cee0"), hind_x=13, front_x=40, leg_w=7, stride=3, tail="stub",
            eye=(50, 16), nose=rgb("#2a2a34"), paws=rgb("#e8eef8"), tail_pts={"stand": [(5, 16)]})

DOGS = [
    # The big brown dog with a red collar.
    dict(size=(50, 38), body=(10, 15, 36, 28), head=(30, 6, 44, 19), snout=(38, 12, 49, 19),
         ears="floppy", fur=rgb("#9a5e30"), belly=rgb("#d9a56e"), muzzle=rgb("#d9a56e"),
         ear_color=rgb("#5e3418"), hind_x=15, front_x=31, leg_w=4, tail="thin", eye=(39, 10),
         collar=rgb("#e02828"), tail_pts={"stand": [(11, 19), (6, 15), (4, 10)],
                                          "leap": [(11, 18), (5, 17), (1, 16)]}),
    # The Shiba: tan with a white face and a curled tail.
    dict(size=(50, 38), body=(11, 17, 35, 29), head=(29, 8, 42, 20), snout=(36, 13, 47, 20),
         ears="pointed", ear=5, fur=rgb("#dc9440"), belly=(250, 244, 230), muzzle=(250, 244, 230),
         hind_x=16, front_x=30, leg_w=4, tail="curl", eye=(37, 11), collar=rgb("#2a6ad8"),
         cheeks=[(33, 16), (34, 17)], tail_pts={"stand": [(14, 19)]}),
    # The black dog with tan points and a yellow collar.
    dict(size=(50, 38), body=(10, 15, 37, 28), head=(31, 5, 44, 18), snout=(38, 11, 50, 18),
         ears="pointed", ear=8, fur=rgb("#34343e"), belly=rgb("#b8783c"), muzzle=rgb("#b8783c"),
         legs=rgb("#b8783c"), hind_x=15, front_x=32, leg_w=3, tail="thin", eye=(38, 8),
         eye_color=rgb("#e0a020"), collar=rgb("#ffd23c"), ear_in=rgb("#5a4a52"),
         tail_pts={"stand": [(11, 18), (5, 14), (2, 8)], "leap": [(11, 17), (5, 16), (0, 15)]}),
    # The little white dog with a pink collar.
    dict(size=(50, 38), body=(15, 22, 33, 31), head=(28, 14, 39, 24), snout=(34, 18, 43, 24),
         ears="floppy", fur=(246, 246, 240), belly=rgb("#e4e4da"), muzzle=(255, 255, 255),
         ear_color=rgb("#d8c8b0"), hind_x=18, front_x=28, leg_w=3, stride=3, tail="curl",
         eye=(35, 17), collar=rgb("#ff6aa8"), tail_pts={"stand": [(18, 24)]}),
]

CATS = [
    # The orange tabby.
    dict(size=(41, 26), body=(7, 10, 28, 19), head=(25, 4, 36, 14), snout=(31, 9, 38, 14),
         ears="pointed", ear=4, fur=rgb("#ee9a44"), belly=rgb("#fde2bc"), muzzle=rgb("#fde2bc"),
         hind_x=11, front_x=24, leg_w=3, stride=3, tail="thin", eye=(32, 7), nose=PINK,
         stripes=[12, 16, 20], stripe_color=rgb("#b8642a"), leap_lift=0,
         tail_pts={"stand": [(8, 13), (4, 9), (3, 4), (5, 1)], "paw": [(8, 13), (3, 12), (1, 8)]}),
    # The black cat with green eyes.
    dict(size=(41, 26), body=(7, 10, 28, 19), head=(25, 4, 36, 14), snout=(31, 9, 38, 14),
         ears="pointed", ear=4, fur=rgb("#2e2e38"), muzzle=rgb("#3c3c48"), hind_x=11, front_x=24,
         leg_w=3, stride=3, tail="thin", eye=(32, 7), eye_color=rgb("#7ae04a"), nose=PINK,
         ear_in=rgb("#6a5a66"), leap_lift=0,
         tail_pts={"stand": [(8, 13), (4, 9), (3, 4), (5, 1)], "paw": [(8, 13), (3, 12), (1, 8)]}),
    # The grey cat.
    dict(size=(41, 26), body=(7, 10, 28, 19), head=(25, 4, 36, 14), snout=(31, 9, 38, 14),
         ears="pointed", ear=4, fur=rgb("#9aa0ac"), belly=rgb("#e6e8ee"), muzzle=rgb("#e6e8ee"),
         hind_x=11, front_x=24, leg_w=3, stride=3, tail="thin", eye=(32, 7), eye_color=rgb("#3a8ae0"),
         nose=PINK, stripes=[13, 19], stripe_color=rgb("#6e7480"), leap_lift=0,
         tail_pts={"stand": [(8, 13), (4, 9), (3, 4), (5, 1)], "paw": [(8, 13), (3, 12), (1, 8)]}),
    # The white cat with brown and black patches.
    dict(size=(41, 26), body=(7, 10, 28, 19), head=(25, 4, 36, 14), snout=(31, 9, 38, 14),
         ears="pointed", ear=4, fur=(248, 246, 240), belly=(255, 255, 255), muzzle=(255, 255, 255),
         hind_x=11, front_x=24, leg_w=3, stride=3, tail="thin", eye=(32, 7), eye_color=rgb("#d0a020"),
         nose=PINK, stripes=[11, 12, 13, 21, 22], stripe_color=rgb("#c07030"), leap_lift=0,
         tail_pts={"stand": [(8, 13), (4, 9), (3, 4), (5, 1)], "paw": [(8, 13), (3, 12), (1, 8)]}),
]


def dog_sheet():
    cells = []
    for look in DOGS:
        for pose in ("stand", "walk", "leap"):
            cells.append(quadruped(look, pose))
    return kit.sheet(cells, 12, 50, 38)


def cat_sheet():
    cells = []
    for look in CATS:
        for pose in ("stand", "walk", "paw"):
            img = quadruped(look, pose)
            if look is CATS[3]:
                _patches(img)
            cells.append(img)
    return kit.sheet(cells, 12, 41, 26)


def _patches(img):
    """Calico patches on the white cat's back and head."""
    d = ImageDraw.Draw(img)
    px = img.load()
    for (x0, y0, x1, y1, c) in ((10, 10, 15, 13, rgb("#c07030")), (18, 10, 22, 12, rgb("#2e2e38")),
                                (27, 4, 30, 7, rgb("#c07030"))):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if px[x, y][3] and px[x, y][:3] != kit.INK:
                    px[x, y] = c + (255,)
    return d


# --------------------------------------------------------------------------------- small animals

def mouse():
    sp = Sprite(24, 16)
    sp.part(lambda d: d.line([(5, 11), (2, 9), (1, 6), (3, 4)], fill=255, width=1), PINK, shade=0, light=0,
            ink=False)
    sp.ellipse((3, 5, 19, 15), rgb("#9a98a4"))
    sp.ellipse((9, 1, 15, 8), rgb("#8a8894"))
    sp.ellipse((10, 2, 14, 7), PINK, ink=False, shade=0, light=0)
    sp.poly([(14, 6), (23, 11), (15, 13)], rgb("#aeacb8"))
    d = sp.flat()
    d.rectangle((21, 10, 22, 11), fill=PINK)
    d.rectangle((16, 8, 17, 9), fill=EYE)
    sp.px(17, 8, WHITE)
    d.line([(8, 15), (9, 15)], fill=PINK)
    d.line([(14, 15), (15, 15)], fill=PINK)
    d.line([(19, 13), (23, 14)], fill=rgb("#5a5864"))
    return sp.done()


def rabbit():
    sp = Sprite(24, 28)
    sp.ellipse((2, 16, 8, 22), (255, 255, 255))                      # tail
    sp.ellipse((10, 0, 15, 13), rgb("#e4e4ec"))                        # far ear
    sp.ellipse((4, 12, 19, 27), (248, 248, 250))                      # body
    sp.ellipse((13, 2, 18, 14), (250, 250, 252))                      # near ear
    sp.ellipse((14, 4, 16, 12), PINK, ink=False, shade=0, light=0)
    sp.ellipse((11, 9, 23, 20), (250, 250, 252))                      # head
    sp.ellipse((5, 23, 14, 27), rgb("#ececf2"))                       # foot
    d = sp.flat()
    d.rectangle((18, 12, 19, 13), fill=rgb("#d0283c"))
    d.point((22, 15), fill=PINK)
    d.line([(20, 17), (21, 18)], fill=rgb("#b0b0bc"))
    return sp.done()


def chick():
    sp = Sprite(20, 18)
    sp.ellipse((1, 2, 17, 16), rgb("#ffd838"))
    sp.poly([(16, 7), (20, 9), (16, 11)], rgb("#ff8a1e"))
    sp.ellipse((3, 8, 10, 13), rgb("#f0b820"), shade=0.8)             # wing
    d = sp.flat()
    d.line([(4, 9), (2, 7)], fill=kit.INK)
    d.rectangle((12, 6, 13, 7), fill=EYE)
    sp.px(13, 6, WHITE)
    d.line([(8, 1), (9, 3)], fill=rgb("#ffd838"))
    d.line([(7, 16), (7, 17)], fill=rgb("#ff8a1e"))
    d.line([(11, 16), (11, 17)], fill=rgb("#ff8a1e"))
    return sp.done()


def snake():
    """A green snake coiled along the ground, its head raised."""
    sp = Sprite(40, 20)
    body = rgb("#4aa83a")
    pts = [(2, 16), (8, 13), (14, 16), (20, 18), (26, 15), (30, 10), (33, 6)]
    sp.part(lambda d: d.line(pts, fill=255, width=5, joint="curve"), body)
    sp.ellipse((30, 2, 39, 10), body)
    d = sp.flat()
    for x, y in ((6, 14), (12, 15), (18, 17), (24, 16), (28, 12)):
        d.point((x, y), fill=rgb("#2e7424"))
        d.point((x + 1, y - 1), fill=rgb("#ffd838"))
    d.rectangle((35, 4, 36, 5), fill=rgb("#ffd838"))
    d.point((36, 4), fill=EYE)
    d.line([(39, 8), (39, 9)], fill=rgb("#e02838"))
    return sp.done()


def penguin(sliding):
    """A penguin, 32 x 32: standing upright, or sliding on its belly along the bottom."""
    sp = Sprite(32, 32)
    navy, belly, orange = rgb("#2c3448"), (250, 250, 250), rgb("#ff9a1e")
    if not sliding:
        sp.ellipse((10, 28, 16, 31), orange)
        sp.ellipse((16, 28, 22, 31), orange)
        sp.ellipse((8, 6, 24, 30), navy)
        sp.ellipse((12, 12, 23, 29), belly, shade=0.9)
        sp.ellipse((9, 0, 23, 13), navy)
        sp.ellipse((14, 4, 22, 11), belly, ink=False, shade=0, light=0)
        sp.poly([(21, 7), (27, 8), (21, 10)], orange)
        sp.poly([(9, 14), (6, 24), (11, 21)], navy)
        d = sp.flat()
        d.rectangle((18, 5, 19, 6), fill=EYE)
    else:
        sp.ellipse((0, 20, 5, 24), orange)
        sp.ellipse((1, 16, 27, 30), navy)
        sp.ellipse((4, 23, 26, 31), belly, shade=0.9)
        sp.ellipse((18, 14, 30, 26), navy)
        sp.ellipse((22, 17, 29, 24), belly, ink=False, shade=0, light=0)
        sp.poly([(28, 21), (31, 22), (28, 24)], orange)
        sp.poly([(10, 20), (2, 13), (14, 18)], navy)
        d = sp.flat()
        d.rectangle((25, 18, 26, 19), fill=EYE)
        for x in (6, 12, 18):
            d.line([(x - 4, 31), (x, 31)], fill=rgb("#bfe8ff"))
    return sp.done()


def puff():
    """The cloud over a dying enemy: soft grey-white puffs."""
    sp = Sprite(48, 48)
    for box in ((4, 20, 24, 40), (20, 22, 44, 44), (10, 6, 32, 28), (24, 10, 44, 30), (6, 28, 30, 47)):
        sp.ellipse(box, rgb("#eef0f6"), shade=0.82, light=1.05, depth=3, ink=rgb("#9aa0b4"))
    return sp.done()


def write(out_dir):
    save = lambda img, name: kit.save_png(img, out_dir, name)
    save(mouse(), "mouse.PNG")
    save(rabbit(), "usagi.PNG")
    save(chick(), "hiyoko.PNG")
    save(quadruped(FOX, "stand"), "kitune1.PNG")
    save(quadruped(FOX, "leap"), "kitune2.PNG")
    save(snake(), "hebi.PNG")
    save(penguin(False), "pengin.PNG")
    save(penguin(True), "pengin2.PNG")
    save(quadruped(BEAR, "stand"), "sirokuma.PNG")
    save(quadruped(WOLF, "stand"), "ookami1.PNG")
    save(quadruped(WOLF, "leap"), "ookami2.PNG")
    save(dog_sheet(), "inuset.png")
    save(cat_sheet(), "nekoset.png")
    save(puff(), "tyuu.PNG")


TASKS = [("animals", write)]
