"""The sixteen dialogue portraits, drawn at half size and doubled so that their pixels match the
sprites. A portrait stands on the left facing right; the game mirrors the one on the right.
Portraits 1 to 8 (the animals) are 240 x 280; 9 to 16 (the people and the black fox) are drawn 60
pixels higher, so they are 240 x 340 and all sixteen end on the same line behind the window.

The cast, by portrait number:
     1 Tarpi, the hero: the orange cat with the blue scarf
     2 Piyo, a chick
     3 Usa, a white rabbit
     4 Pen, a penguin
     5 Shiro, a young polar bear
     6 Hachi, a Shiba dog
     7 Hoo, the old owl who teaches Tarpi (also beside the level-up window)
     8 Chuta, a mouse
     9 Kurou, the black fox (first boss)
    10 Kanata, the sky-blue mage
    11 Sakuya, the fire mage
    12 Reilis, the ice witch
    13 Kaori, the gunner
    14 Koyomi, the fighter with the steel arm (last boss)
    15 the Professor, who runs the power plant
    16 Hikari, the girl Tarpi lives with
"""

import math

from . import kit
from .kit import Sprite, rgb

SKIN = rgb("#f8dcc0")
WHITE = (252, 252, 252)
SHORT, TALL = (120, 140), (120, 170)


# --------------------------------------------------------------------------------- people

def _eye(sp, x, y, iris, w=9, h=13):
    d = sp.flat()
    d.ellipse((x, y, x + w, y + h), fill=WHITE)
    d.ellipse((x + 1, y + 1, x + w - 1, y + h), fill=iris)
    d.ellipse((x + 2, y + h // 2 - 1, x + w - 2, y + h), fill=kit.mul(iris, 0.65))
    d.ellipse((x + w // 2 - 1, y + 3, x + w // 2 + 2, y + h - 3), fill=rgb("#1e1a2a"))
    d.rectangle((x + 2, y + 2, x + 3, y + 4), fill=WHITE)
    d.point((x + w - 3, y + h - 3), fill=WHITE)
    d.line([(x - 1, y), (x + w, y - 1)], fill=kit.INK, width=2)
    d.line([(x + w, y - 1), (x + w + 2, y + 1)], fill=kit.INK)


def person(look):
    """A bust: shoulders and clothes, neck, a large head in three-quarter view, hair, eyes."""
    w, h = TALL
    sp = Sprite(w, h)
    hc = look["hair"]
    skin = look.get("skin", SKIN)
    style = look["style"]

    # Hair behind the head.
    if style in ("long", "ponytail_long"):
        sp.rounded((22, 40, 98, 150), 22, kit.mul(hc, 0.9))
    if style == "twintails":
        for x in (6, 90):
            sp.rounded((x, 44, x + 24, 140), 10, kit.mul(hc, 0.92))
    if style == "ponytail":
        sp.poly([(26, 44), (40, 40), (22, 128), (8, 120)], kit.mul(hc, 0.9))
    if "behind" in look:
        look["behind"](sp)

    # Shoulders and clothes.
    sp.rounded((10, 128, 110, 190), 18, look["clothes"])
    sp.rect((50, 104, 72, 132), skin, shade=0.8)
    if "collar" in look:
        look["collar"](sp)

    # Head.
    sp.ellipse((28, 32, 94, 116), skin)
    sp.ellipse((30, 68, 40, 84), skin)                                  # far ear, peeking out
    # Hair: a cap over the skull with bangs, and side locks framing the face.
    bang = [(24, 74), (26, 48), (38, 32), (60, 26), (82, 30), (96, 46), (98, 70), (92, 64),
            (88, 50), (82, 60), (78, 48), (70, 58), (64, 46), (54, 58), (48, 46), (42, 70), (34, 66),
            (32, 84), (26, 92)]
    if style == "spiky":
        bang = [(24, 74), (20, 40), (34, 36), (36, 20), (52, 28), (62, 12), (72, 28), (90, 18), (88, 36),
                (100, 44), (96, 62), (88, 52), (80, 60), (74, 48), (64, 58), (56, 46), (46, 62), (40, 56),
                (34, 80), (26, 90)]
    sp.poly(bang, hc, shade=0.8, light=1.2, depth=3)
    if style in ("long", "bob", "twintails", "ponytail_long"):
        sp.poly([(84, 52), (98, 60), (100, 104), (90, 112)], hc)          # near side lock
    if style == "bob":
        sp.poly([(24, 60), (34, 60), (36, 112), (22, 108)], hc)

    # Face: eyes, brows, nose, mouth, blush.
    iris = look["eyes"]
    _eye(sp, 54, 70, iris)
    _eye(sp, 74, 70, iris, w=8)
    d = sp.flat()
    d.line([(54, 62), (62, 60)], fill=kit.mul(hc, 0.6), width=2)
    d.line([(74, 60), (82, 62)], fill=kit.mul(hc, 0.6), width=2)
    d.point((86, 90), fill=kit.mul(skin, 0.75))
    mouth = look.get("mouth", "smile")
    if mouth == "smile":
        d.arc((68, 92, 80, 102), 20, 160, fill=rgb("#b04848"), width=2)
    elif mouth == "grin":
        d.chord((68, 94, 82, 104), 0, 180, fill=rgb("#a03838"))
        d.line([(70, 99), (80, 99)], fill=WHITE)
    else:
        d.line([(70, 99), (78, 99)], fill=rgb("#b04848"), width=2)
    d.ellipse((50, 88, 58, 92), fill=rgb("#f4a8a8"))
    d.ellipse((84, 88, 90, 92), fill=rgb("#f4a8a8"))
    if look.get("glasses"):
        d.rectangle((51, 68, 66, 84), outline=rgb("#404050"), width=2)
        d.rectangle((71, 68, 85, 84), outline=rgb("#404050"), width=2)
        d.line([(66, 74), (71, 74)], fill=rgb("#404050"), width=2)
    if "front" in look:
        look["front"](sp)
    return kit.scaled(sp.done(), 2)


def _sailor(color, scarf):
    def draw(sp):
        sp.poly([(30, 128), (90, 128), (76, 150), (60, 160), (44, 150)], color)
        sp.poly([(54, 136), (66, 136), (70, 156), (60, 150), (50, 156)], scarf)
    return draw


def _v_collar(inner, outer):
    def draw(sp):
        sp.poly([(46, 128), (74, 128), (60, 150)], inner)
        sp.poly([(38, 128), (48, 128), (60, 152), (52, 160)], outer)
        sp.poly([(72, 128), (82, 128), (68, 160), (60, 152)], outer)
    return draw


def _hat(sp):
    sp.poly([(10, 44), (110, 38), (72, 28), (52, -4), (40, 26)], rgb("#2a5ac0"))
    sp.flat().line([(14, 42), (106, 37)], fill=rgb("#ffe060"), width=3)
    sp.poly(_star((54, 4), 7, 3), rgb("#ffe060"))


def _star(c, r1, r2, n=5):
    return [(c[0] + (r1 if k % 2 == 0 else r2) * math.cos(-math.pi / 2 + k * math.pi / n),
             c[1] + (r1 if k % 2 == 0 else r2) * math.sin(-math.pi / 2 + k * math.pi / n))
            for k in range(2 * n)]


def _ribbons(sp):
    for x in (22, 88):
        sp.poly([(x, 40), (x + 8, 34), (x + 16, 40), (x + 8, 46)], rgb("#ffd030"))


def _tiara(sp):
    sp.poly([(40, 36), (46, 22), (52, 32), (60, 16), (68, 32), (74, 22), (82, 36)], rgb("#c8ecff"))
    sp.ellipse((56, 24, 64, 32), rgb("#4ac0ff"))


def _goggles(sp):
    sp.flat().line([(26, 46), (96, 38)], fill=rgb("#4a3a2a"), width=4)
    sp.ellipse((44, 30, 60, 46), rgb("#ffb030"), light=1.4)
    sp.ellipse((62, 28, 78, 44), rgb("#ffb030"), light=1.4)


def _headband(sp):
    sp.flat().line([(26, 52), (98, 44)], fill=rgb("#e02a4a"), width=5)


def _steel_shoulder(sp):
    sp.rounded((80, 124, 118, 168), 10, rgb("#c4ccda"), light=1.3)
    d = sp.flat()
    for y in (136, 148, 160):
        d.line([(86, y), (112, y)], fill=rgb("#6e7890"), width=2)


def _lab_coat(sp):
    sp.poly([(30, 128), (54, 128), (60, 170), (30, 170)], (244, 246, 250))
    sp.poly([(66, 128), (92, 128), (92, 170), (60, 170)], (244, 246, 250))
    sp.poly([(54, 128), (66, 128), (60, 146)], rgb("#4aa07a"))


def _cape(sp):
    sp.rounded((4, 120, 116, 170), 20, rgb("#7a4ad0"))


def _scarf_orange(sp):
    sp.rounded((34, 122, 88, 138), 8, rgb("#ff8a1e"))


PEOPLE = {
    10: dict(hair=rgb("#6ec8ff"), style="long", eyes=rgb("#2a6ad8"), clothes=rgb("#3a78d8"),
             collar=_v_collar((250, 250, 250), rgb("#f4f6ff")), front=_hat),
    11: dict(hair=rgb("#e8382a"), style="twintails", eyes=rgb("#d03020"), clothes=rgb("#ff6a2a"),
             collar=_v_collar(rgb("#2a2a34"), rgb("#2a2a34")), front=_ribbons, mouth="grin"),
    12: dict(hair=rgb("#e4ecff"), style="long", eyes=rgb("#6a4ad0"), clothes=rgb("#b8e0ff"),
             behind=_cape, front=_tiara, mouth="flat"),
    13: dict(hair=rgb("#8a5a2a"), style="spiky", eyes=rgb("#2a8a4a"), clothes=rgb("#6a7a3a"),
             collar=_scarf_orange, front=_goggles, mouth="grin"),
    14: dict(hair=rgb("#2a2034"), style="ponytail", eyes=rgb("#c02a6a"), clothes=rgb("#5a2a8a"),
             collar=_v_collar(rgb("#2a2034"), rgb("#3a1a5a")), front=lambda sp: (_headband(sp),
                                                                                   _steel_shoulder(sp))),
    15: dict(hair=rgb("#e8e8ee"), style="spiky", eyes=rgb("#6a5a4a"), clothes=rgb("#4a4a56"),
             skin=rgb("#f0d0b0"), collar=_lab_coat, glasses=True, mouth="flat"),
    16: dict(hair=rgb("#5a3420"), style="bob", eyes=rgb("#8a4a2a"), clothes=rgb("#ff9ab8"),
             collar=_sailor(rgb("#fff4f8"), rgb("#e04a7a"))),
}


# --------------------------------------------------------------------------------- animals

def _animal_eye(sp, x, y, iris=rgb("#2b3a2e"), size=10):
    d = sp.flat()
    d.ellipse((x, y, x + size, y + size + 3), fill=iris)
    d.ellipse((x + 2, y + 2, x + 5, y + 5), fill=WHITE)
    d.point((x + size - 3, y + size - 1), fill=WHITE)


def tarpi():
    sp = Sprite(*SHORT)
    fur, cream, pink = rgb("#e8913c"), rgb("#fbe6bd"), rgb("#f29aa8")
    sp.ellipse((20, 96, 100, 160), fur)                                   # body
    sp.ellipse((40, 104, 82, 150), cream, ink=False, shade=0.9, light=0)
    sp.rounded((22, 92, 98, 110), 8, rgb("#2f6fd6"))                      # scarf
    sp.poly([(30, 104), (12, 132), (26, 136), (40, 108)], rgb("#1f4c9a"))
    sp.poly([(18, 50), (24, 6), (52, 34)], kit.mul(fur, 0.85))            # ears
    sp.poly([(66, 32), (94, 4), (100, 48)], fur)
    sp.poly([(74, 32), (92, 14), (94, 42)], pink, ink=False, shade=0, light=0)
    sp.ellipse((14, 22, 104, 102), fur, depth=3)                           # head
    sp.ellipse((58, 62, 108, 100), cream, shade=0.88)                     # muzzle and cheek
    d = sp.flat()
    for x in (46, 54, 62):
        d.line([(x, 26), (x, 36)], fill=kit.mul(fur, 0.7), width=2)
    _animal_eye(sp, 62, 50, size=10)
    _animal_eye(sp, 84, 50, size=8)
    d.polygon([(98, 70), (104, 70), (101, 74)], fill=pink)
    d.arc((88, 74, 100, 84), 20, 160, fill=kit.mul(fur, 0.6), width=2)
    for y in (76, 82):
        d.line([(104, y), (116, y - 3)], fill=WHITE)
    return kit.scaled(sp.done(), 2)


def chick():
    sp = Sprite(*SHORT)
    yellow = rgb("#ffd838")
    sp.ellipse((16, 30, 104, 138), yellow, depth=3)
    sp.ellipse((14, 84, 44, 120), rgb("#f0b820"))                         # wing
    sp.poly([(90, 68), (116, 76), (90, 86)], rgb("#ff8a1e"))
    d = sp.flat()
    for x in (54, 60, 66):
        d.line([(x, 30), (x - 4 + (x - 54), 14)], fill=yellow, width=3)
    _animal_eye(sp, 70, 54, rgb("#1e1e28"), 10)
    d.ellipse((78, 80, 90, 88), fill=rgb("#ffa0a0"))
    return kit.scaled(sp.done(), 2)


def rabbit():
    sp = Sprite(*SHORT)
    white, pink = (248, 248, 250), rgb("#f29aa8")
    sp.ellipse((24, 100, 100, 160), white)
    sp.ellipse((30, 0, 50, 64), rgb("#e6e6ee"))
    sp.ellipse((56, -4, 78, 62), white)
    sp.ellipse((62, 6, 72, 54), pink, ink=False, shade=0, light=0)
    sp.ellipse((20, 34, 104, 112), white, depth=3)
    _animal_eye(sp, 62, 60, rgb("#d0283c"), 10)
    _animal_eye(sp, 84, 60, rgb("#d0283c"), 8)
    d = sp.flat()
    d.polygon([(96, 82), (102, 82), (99, 86)], fill=pink)
    d.ellipse((54, 88, 64, 94), fill=rgb("#f8c0c8"))
    d.rounded_rectangle((50, 122, 74, 134), 4, fill=rgb("#7ab0e0"))      # a little bow tie
    return kit.scaled(sp.done(), 2)


def penguin():
    sp = Sprite(*SHORT)
    navy, orange = rgb("#2c3448"), rgb("#ff9a1e")
    sp.ellipse((14, 40, 106, 170), navy, depth=3)
    sp.ellipse((34, 70, 100, 160), WHITE, shade=0.9)
    sp.ellipse((20, 20, 100, 100), navy)
    sp.ellipse((50, 40, 96, 92), WHITE, ink=False, shade=0, light=0)
    sp.poly([(88, 64), (116, 70), (88, 78)], orange)
    _animal_eye(sp, 70, 48, rgb("#1e1e28"), 9)
    sp.flat().rectangle((28, 108, 92, 116), fill=rgb("#e03a3a"))          # scarf
    return kit.scaled(sp.done(), 2)


def bear_cub():
    sp = Sprite(*SHORT)
    white = rgb("#f2f5fa")
    sp.ellipse((14, 96, 106, 170), white)
    sp.ellipse((16, 16, 40, 40), rgb("#e2e8f2"))
    sp.ellipse((74, 14, 98, 38), white)
    sp.ellipse((18, 24, 102, 110), white, depth=3)
    sp.ellipse((64, 66, 108, 100), (255, 255, 255), shade=0.9)
    d = sp.flat()
    d.ellipse((94, 70, 104, 78), fill=rgb("#2a2a34"))
    d.arc((84, 80, 98, 92), 20, 160, fill=rgb("#6a7282"), width=2)
    _animal_eye(sp, 64, 52, rgb("#1e1e28"), 8)
    _animal_eye(sp, 84, 52, rgb("#1e1e28"), 7)
    d.rectangle((36, 118, 84, 128), fill=rgb("#3a8ae0"))
    return kit.scaled(sp.done(), 2)


def shiba():
    sp = Sprite(*SHORT)
    tan, cream = rgb("#dc9440"), (250, 244, 230)
    sp.ellipse((18, 98, 102, 170), tan)
    sp.ellipse((42, 104, 82, 160), cream, ink=False, shade=0.9, light=0)
    sp.poly([(22, 52), (28, 8), (52, 34)], kit.mul(tan, 0.85))
    sp.poly([(66, 30), (90, 6), (98, 46)], tan)
    sp.ellipse((16, 26, 104, 110), tan, depth=3)
    sp.ellipse((60, 64, 114, 104), cream, shade=0.9)
    d = sp.flat()
    d.ellipse((104, 70, 114, 80), fill=rgb("#2a2a34"))
    d.arc((92, 84, 106, 96), 20, 160, fill=rgb("#8a5a2a"), width=2)
    _animal_eye(sp, 64, 54, rgb("#2a1a10"), 9)
    _animal_eye(sp, 86, 54, rgb("#2a1a10"), 7)
    d.rounded_rectangle((30, 108, 92, 118), 4, fill=rgb("#2a6ad8"))
    return kit.scaled(sp.done(), 2)


def owl():
    """Hoo, the old owl: round spectacles, a tuft of white brows, a little scholar's cape."""
    sp = Sprite(*SHORT)
    brown, light = rgb("#8a6a4a"), rgb("#e8d4b0")
    sp.ellipse((14, 70, 106, 170), brown)
    sp.ellipse((36, 90, 86, 164), light, shade=0.9)
    d = sp.flat()
    for y in range(100, 160, 10):
        for x in range(44, 80, 10):
            d.arc((x, y, x + 8, y + 6), 0, 180, fill=kit.mul(light, 0.75))
    sp.poly([(20, 40), (26, 6), (44, 30)], kit.mul(brown, 0.85))
    sp.poly([(76, 30), (94, 4), (100, 40)], brown)
    sp.ellipse((16, 20, 104, 98), brown, depth=3)
    sp.ellipse((36, 36, 68, 72), light, ink=False, shade=0.9)
    sp.ellipse((66, 36, 98, 72), light, ink=False, shade=0.9)
    _animal_eye(sp, 46, 44, rgb("#d8a020"), 12)
    _animal_eye(sp, 74, 44, rgb("#d8a020"), 12)
    d = sp.flat()
    d.ellipse((40, 40, 64, 66), outline=rgb("#c0a040"), width=2)
    d.ellipse((70, 40, 94, 66), outline=rgb("#c0a040"), width=2)
    d.line([(64, 52), (70, 52)], fill=rgb("#c0a040"), width=2)
    sp.poly([(60, 64), (72, 64), (66, 82)], rgb("#e0a030"))
    d = sp.flat()
    d.line([(38, 36), (58, 32)], fill=WHITE, width=3)
    d.line([(70, 32), (92, 36)], fill=WHITE, width=3)
    sp.poly([(14, 120), (40, 100), (40, 170), (10, 170)], rgb("#4a3a8a"))
    sp.poly([(106, 120), (80, 100), (80, 170), (110, 170)], rgb("#4a3a8a"))
    return kit.scaled(sp.done(), 2)


def mouse():
    sp = Sprite(*SHORT)
    grey, pink = rgb("#9a98a4"), rgb("#f29aa8")
    sp.ellipse((24, 100, 100, 170), grey)
    sp.ellipse((8, 12, 52, 56), kit.mul(grey, 0.9))
    sp.ellipse((14, 18, 46, 50), pink, ink=False, shade=0, light=0)
    sp.ellipse((62, 6, 104, 48), grey)
    sp.ellipse((68, 12, 98, 42), pink, ink=False, shade=0, light=0)
    head = sp.ellipse((24, 36, 100, 112), grey, depth=3)
    sp.poly([(76, 62), (116, 86), (80, 102)], rgb("#b4b2be"), open_to=head)
    d = sp.flat()
    d.ellipse((110, 82, 118, 90), fill=pink)
    _animal_eye(sp, 62, 58, rgb("#1e1e28"), 10)
    for y in (88, 94):
        d.line([(98, y), (118, y + 4)], fill=rgb("#5a5864"))
    d.rectangle((50, 122, 74, 128), fill=rgb("#ffd23c"))
    return kit.scaled(sp.done(), 2)


def kurou():
    """Kurou, the black fox: tall ears, gold eyes, a white muzzle and a red neckerchief."""
    w, h = TALL
    sp = Sprite(w, h)
    fur, light = rgb("#3a3050"), rgb("#e6e0f0")
    sp.rounded((14, 124, 106, 190), 20, fur)
    sp.ellipse((40, 130, 84, 176), light, ink=False, shade=0.9, light=0)
    sp.poly([(30, 122), (94, 122), (62, 150)], rgb("#e03040"))
    sp.poly([(20, 60), (26, 4), (54, 40)], kit.mul(fur, 0.8))
    sp.poly([(64, 36), (90, 0), (100, 58)], fur)
    sp.poly([(72, 36), (88, 12), (92, 48)], rgb("#a070c0"), ink=False, shade=0, light=0)
    head = sp.ellipse((16, 30, 100, 120), fur, depth=3)
    sp.poly([(66, 70), (116, 88), (118, 96), (104, 108), (66, 112)], light, shade=0.88, open_to=head)
    d = sp.flat()
    d.ellipse((110, 86, 118, 94), fill=kit.INK)
    d.polygon([(60, 60), (80, 64), (64, 72)], fill=rgb("#ffd030"))
    d.polygon([(82, 62), (94, 64), (84, 70)], fill=rgb("#ffd030"))
    d.line([(58, 58), (80, 60)], fill=light, width=2)
    d.point((66, 65), fill=kit.INK)
    d.point((86, 65), fill=kit.INK)
    d.line([(84, 104), (100, 102)], fill=kit.mul(light, 0.7), width=2)
    return kit.scaled(sp.done(), 2)


def write(out_dir):
    animals = {1: tarpi, 2: chick, 3: rabbit, 4: penguin, 5: bear_cub, 6: shiba, 7: owl, 8: mouse}
    for n in range(1, 17):
        if n in animals:
            img = animals[n]()
        elif n == 9:
            img = kurou()
        else:
            img = person(PEOPLE[n])
        kit.save_png(img, out_dir, f"tachie{n}.png")


TASKS = [("portraits", write)]
