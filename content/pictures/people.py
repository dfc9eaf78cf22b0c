"""The people of the towns (fourteen, 32 x 64: two tiles high) and the three cars (three to four tiles
wide), facing right. People share one recipe; a table gives each one's hair, clothes and what they
carry."""

from . import kit
from .kit import Sprite, rgb

SKIN = rgb("#f6cfa6")
SKIN_DARK = rgb("#d9a070")
EYE = rgb("#2a2430")
WHITE = (250, 250, 250)

PEOPLE = [
    # 1: the office worker in a navy suit with a red tie and a briefcase.
    dict(hair="short", hair_color=rgb("#2a2a30"), top="suit", top_color=rgb("#2c3a66"),
         shirt=(245, 245, 245), tie=rgb("#d02a2a"), legs="pants", legs_color=rgb("#2c3a66"),
         shoes=rgb("#3a2a20"), carry="briefcase"),
    # 2: the schoolgirl in a sailor uniform.
    dict(hair="long", hair_color=rgb("#7a4a26"), top="sailor", top_color=(245, 245, 250),
         collar=rgb("#26346a"), scarf=rgb("#e03040"), legs="skirt", legs_color=rgb("#26346a"),
         shoes=rgb("#3a2a20"), socks=(250, 250, 250)),
    # 3: the old man with a cane.
    dict(hair="bald", hair_color=rgb("#c8c8cc"), top="cardigan", top_color=rgb("#c8a878"),
         legs="pants", legs_color=rgb("#6a5038"), shoes=rgb("#3a2a20"), carry="cane", beard=True),
    # 4: the builder in a yellow helmet and orange vest.
    dict(hair="helmet", hair_color=rgb("#ffd028"), top="vest", top_color=rgb("#ff8a1e"),
         shirt=rgb("#4a6a9a"), legs="pants", legs_color=rgb("#3c5a8c"), shoes=rgb("#5a3a1c")),
    # 5: the police officer.
    dict(hair="cap", hair_color=rgb("#22305a"), badge=rgb("#ffd23c"), top="uniform",
         top_color=rgb("#2a4a9a"), legs="pants", legs_color=rgb("#22305a"), shoes=rgb("#20202a")),
    # 6: the cook in white.
    dict(hair="chef", hair_color=(252, 252, 252), top="coat", top_color=(248, 248, 244),
         legs="pants", legs_color=rgb("#3a3a44"), shoes=rgb("#20202a"), buttons=rgb("#8a8a96")),
    # 7: the scientist in a lab coat and glasses.
    dict(hair="messy", hair_color=rgb("#6a6a74"), top="coat", top_color=(240, 244, 248),
         shirt=rgb("#4aa07a"), legs="pants", legs_color=rgb("#4a4a56"), shoes=rgb("#3a2a20"),
         glasses=True),
    # 8: the shopper with a pink apron and a ponytail.
    dict(hair="ponytail", hair_color=rgb("#3a2418"), top="apron", top_color=rgb("#7ab0e0"),
         apron=rgb("#ff9ab8"), legs="skirt", legs_color=rgb("#4a5a8a"), shoes=rgb("#c04050"),
         carry="bag"),
    # 9: the boy in a red cap.
    dict(hair="kidcap", hair_color=rgb("#e02a2a"), top="tshirt", top_color=rgb("#3cb050"),
         legs="shorts", legs_color=rgb("#4a5aa0"), shoes=rgb("#f0f0f0"), small=True),
    # 10: the runner in a red tracksuit.
    dict(hair="short", hair_color=rgb("#d8a040"), top="track", top_color=rgb("#e0302c"),
         stripe=(250, 250, 250), legs="pants", legs_color=rgb("#e0302c"), shoes=rgb("#f0f0f0"),
         headband=(250, 250, 250)),
    # 11: the station attendant in green.
    dict(hair="cap", hair_color=rgb("#2a6a44"), badge=rgb("#ffd23c"), top="uniform",
         top_color=rgb("#2f8a5a"), legs="pants", legs_color=rgb("#234a36"), shoes=rgb("#20202a")),
    # 12: the punk with a purple crest and a leather jacket.
    dict(hair="mohawk", hair_color=rgb("#b040e0"), top="jacket", top_color=rgb("#3a3440"),
         shirt=rgb("#e03060"), legs="pants", legs_color=rgb("#4a6a9a"), shoes=rgb("#20202a")),
    # 13: the grandmother with a bun and a handbag.
    dict(hair="bun", hair_color=rgb("#d4d4dc"), top="dress", top_color=rgb("#8a4aa0"),
         legs="skirt", legs_color=rgb("#8a4aa0"), shoes=rgb("#3a2a20"), carry="bag", long_skirt=True),
    # 14: the businesswoman with a bob.
    dict(hair="bob", hair_color=rgb("#1e1a24"), top="suit", top_color=rgb("#6a6e7a"),
         shirt=(245, 245, 245), legs="skirt", legs_color=rgb("#6a6e7a"), shoes=rgb("#20202a"),
         socks=SKIN),
]


def person(p):
    sp = Sprite(32, 64)
    off = 8 if p.get("small") else 0
    y = lambda v: v + off if v > 18 else int(v * (1 - off / 64)) + off  # the small boy is shorter

    # Long hair and ponytails hang behind.
    hc = p["hair_color"]
    if p["hair"] == "long":
        sp.rounded((8, y(6), 19, y(30)), 4, hc)
    if p["hair"] == "ponytail":
        sp.ellipse((4, y(6), 12, y(24)), hc)

    # Legs, shoes.
    legs = p["legs"]
    lc = p["legs_color"]
    sock = p.get("socks", SKIN)
    if legs == "skirt":
        bottom = y(54) if p.get("long_skirt") else y(46)
        sp.rounded((11, y(40), 14, 61), 1, kit.mul(sock, 0.9))
        sp.rounded((17, y(40), 20, 61), 1, sock)
        sp.poly([(10, y(36)), (22, y(36)), (25, bottom), (7, bottom)], lc)
    elif legs == "shorts":
        sp.rounded((11, y(40), 14, 61), 1, kit.mul(SKIN, 0.92))
        sp.rounded((17, y(40), 20, 61), 1, SKIN)
        sp.rounded((9, y(36), 22, y(45)), 2, lc)
    else:
        sp.rounded((10, y(38), 15, 61), 2, kit.mul(lc, 0.85))
        sp.rounded((16, y(38), 21, 61), 2, lc)
    sp.ellipse((9, 58, 17, 63), kit.mul(p["shoes"], 0.85))
    sp.ellipse((15, 58, 24, 63), p["shoes"])

    # Torso.
    tc = p["top_color"]
    top = p["top"]
    sp.rounded((9, y(17), 22, y(40)), 4, tc)
    d = sp.flat()
    if top == "suit":
        d.polygon([(17, y(18)), (21, y(18)), (19, y(27))], fill=p["shirt"])
        if "tie" in p:
            d.line([(19, y(19)), (19, y(28))], fill=p["tie"], width=2)
    elif top == "sailor":
        d.polygon([(10, y(18)), (22, y(18)), (20, y(24)), (12, y(24))], fill=p["collar"])
        d.polygon([(17, y(22)), (22, y(24)), (18, y(27))], fill=p["scarf"])
    elif top == "cardigan":
        d.line([(19, y(18)), (19, y(39))], fill=kit.mul(tc, 0.7))
        for yy in (24, 30, 36):
            d.point((20, y(yy)), fill=rgb("#6a5038"))
    elif top == "vest":
        d.rectangle((10, y(18), 12, y(39)), fill=p["shirt"])
        d.line([(11, y(30)), (22, y(30))], fill=(250, 250, 230), width=2)
    elif top == "uniform":
        d.point((19, y(22)), fill=p["badge"])
        d.point((20, y(22)), fill=p["badge"])
        d.line([(9, y(33)), (22, y(33))], fill=kit.mul(tc, 0.6), width=2)
    elif top == "coat":
        d.line([(19, y(18)), (19, y(39))], fill=kit.mul(tc, 0.8))
        if "shirt" in p:
            d.polygon([(17, y(18)), (21, y(18)), (19, y(23))], fill=p["shirt"])
        for yy in (24, 30, 36):
            d.point((20, y(yy)), fill=p.get("buttons", rgb("#9a9aa6")))
    elif top == "apron":
        d.rectangle((16, y(24), 22, y(40)), fill=p["apron"])
        d.line([(16, y(24)), (12, y(19))], fill=p["apron"])
    elif top == "tshirt":
        d.line([(12, y(26)), (21, y(26))], fill=(250, 250, 250))
    elif top == "track":
        d.line([(13, y(18)), (13, y(39))], fill=p["stripe"])
        d.line([(19, y(18)), (19, y(39))], fill=kit.mul(tc, 0.75))
    elif top == "jacket":
        d.polygon([(17, y(18)), (21, y(18)), (20, y(30)), (17, y(30))], fill=p["shirt"])
        d.point((13, y(24)), fill=(220, 220, 230))
        d.point((13, y(28)), fill=(220, 220, 230))
    elif top == "dress":
        d.line([(10, y(33)), (21, y(33))], fill=kit.mul(tc, 0.7))

    # The near arm, and what the hand holds.
    carry = p.get("carry")
    if carry == "cane":
        sp.line([(24, y(30)), (26, 62)], rgb("#7a4a22"), width=2, ink=True)
    sp.rounded((15, y(19), 20, y(34)), 2, kit.mul(tc, 0.9) if top != "tshirt" else SKIN)
    sp.ellipse((15, y(32), 20, y(37)), SKIN)
    if carry == "briefcase":
        sp.rect((12, y(37), 22, y(44)), rgb("#5a3a20"))
        sp.flat().line([(15, y(36)), (19, y(36))], fill=kit.INK)
    elif carry == "bag":
        sp.rounded((14, y(36), 22, y(43)), 2, rgb("#c05080") if p["hair"] != "bun" else rgb("#3a3050"))

    # Head and hair.
    _head(sp, p, y)
    return sp.done()


def _head(sp, p, y):
    hc = p["hair_color"]
    hair = p["hair"]
    top = y(2)
    sp.ellipse((19, y(9), 22, y(13)), SKIN)                      # ear hidden behind the face edge
    sp.ellipse((9, top, 23, y(17)), SKIN)
    d = sp.flat()
    if hair in ("short", "messy", "bob", "long", "ponytail", "bun", "kidcap"):
        if hair == "bun":
            sp.ellipse((6, top - 1, 13, top + 6), hc)
        back = y(12) if hair in ("short", "messy", "kidcap") else y(16)
        sp.poly([(8, top + 5), (12, top - 1), (20, top - 1), (24, top + 5), (20, top + 3), (14, top + 4),
                 (13, back), (8, back)], hc)
        if hair == "messy":
            sp.poly([(9, top + 1), (6, top - 1), (10, top - 1)], hc)
            sp.poly([(20, top), (24, top - 2), (23, top + 3)], hc)
    elif hair == "bald":
        sp.poly([(8, top + 7), (10, top + 6), (10, y(13)), (8, y(13))], hc)
    elif hair == "helmet":
        sp.part(lambda dd: dd.chord((8, top - 2, 24, top + 12), 180, 360, fill=255), hc)
        sp.rect((7, top + 4, 25, top + 5), kit.mul(hc, 0.85))
    elif hair in ("cap", "kidcap"):
        pass
    elif hair == "chef":
        sp.rounded((9, top - 6, 22, top + 5), 4, hc)
        sp.rect((9, top + 3, 22, top + 5), kit.mul(hc, 0.9))
    elif hair == "mohawk":
        sp.poly([(10, top + 3), (12, top - 5), (16, top - 2), (18, top - 6), (20, top + 2), (14, top + 4)], hc)
    if hair == "cap":
        sp.part(lambda dd: dd.chord((8, top - 1, 24, top + 10), 180, 360, fill=255), hc)
        sp.rect((16, top + 4, 26, top + 5), kit.mul(hc, 0.8))
        d.point((16, top + 1), fill=p.get("badge", WHITE))
    if hair == "kidcap":
        sp.part(lambda dd: dd.chord((8, top - 1, 24, top + 10), 180, 360, fill=255), hc)
        sp.rect((18, top + 4, 27, top + 5), kit.mul(hc, 0.8))
    if p.get("headband"):
        d.line([(9, top + 4), (23, top + 4)], fill=p["headband"], width=2)
    d = sp.flat()
    ey = y(8)
    d.rectangle((19, ey, 20, ey + 2), fill=EYE)
    d.point((22, y(12)), fill=SKIN_DARK)
    d.line([(19, y(14)), (21, y(14))], fill=rgb("#b06060"))
    if p.get("glasses"):
        d.rectangle((17, ey - 1, 21, ey + 3), outline=rgb("#404050"))
        d.line([(13, ey), (17, ey)], fill=rgb("#404050"))
    if p.get("beard"):
        d.polygon([(14, y(13)), (22, y(14)), (20, y(18)), (15, y(17))], fill=hc)


# --------------------------------------------------------------------------------- cars

def car(style):
    if style == 1:
        w, h, body, roof = 112, 44, rgb("#e0302c"), rgb("#b8221e")
    elif style == 2:
        w, h, body, roof = 120, 56, rgb("#2a78d8"), rgb("#1e5aa8")
    else:
        w, h, body, roof = 128, 60, rgb("#ffc820"), rgb("#d89a10")
    sp = Sprite(w, h)
    glass = rgb("#a8dcff")
    wheel_r = 9 if style == 1 else 10
    ground = h - 1
    axle = ground - wheel_r
    if style == 1:
        sp.poly([(24, 18), (36, 4), (74, 4), (90, 18)], roof)            # cabin
        sp.poly([(30, 18), (39, 7), (54, 7), (54, 18)], glass, shade=0.9, light=1.1)
        sp.poly([(58, 18), (58, 7), (72, 7), (84, 18)], glass, shade=0.9, light=1.1)
        sp.rounded((2, 17, w - 3, axle + 4), 7, body)
        headlight = (w - 8, 22, w - 3, 27)
    elif style == 2:
        sp.rounded((4, 4, w - 10, axle + 4), 8, body)                    # van body
        sp.poly([(w - 30, 6), (w - 14, 6), (w - 3, 26), (w - 3, axle + 4), (w - 30, axle + 4)], body)
        for x in (12, 38, 62):
            sp.rect((x, 10, x + 20, 24), glass, shade=0.9, light=1.1)
        sp.poly([(w - 28, 10), (w - 16, 10), (w - 8, 25), (w - 28, 25)], glass, shade=0.9, light=1.1)
        sp.flat().line([(6, 30), (w - 6, 30)], fill=(250, 250, 250), width=3)
        headlight = (w - 8, 32, w - 3, 37)
    else:
        sp.rounded((2, 2, 86, axle + 2), 3, (246, 246, 240))              # cargo box
        sp.flat().rectangle((10, 14, 78, 30), fill=rgb("#e83a3a"))
        for k in range(3):
            cx = 24 + k * 20
            sp.flat().ellipse((cx - 6, 16, cx + 6, 28), fill=(250, 250, 250))
        sp.poly([(88, 14), (108, 14), (w - 3, 32), (w - 3, axle + 4), (88, axle + 4)], body)
        sp.poly([(94, 18), (107, 18), (116, 32), (94, 32)], glass, shade=0.9, light=1.1)
        sp.rect((2, axle, w - 3, axle + 5), roof)
        headlight = (w - 8, 36, w - 3, 41)
    d = sp.flat()
    d.rectangle(headlight, fill=rgb("#fff2a0"))
    d.rectangle((2, headlight[1], 5, headlight[3]), fill=rgb("#ff4040"))
    # Wheels under the arches.
    for cx in ((22, w - 26) if style != 3 else (20, 60, w - 22)):
        sp.ellipse((cx - wheel_r, axle - wheel_r, cx + wheel_r, axle + wheel_r), rgb("#2e2e36"), light=1.5)
        sp.ellipse((cx - 4, axle - 4, cx + 4, axle + 4), rgb("#c8ccd6"))
    return sp.done()


def write(out_dir):
    for i, p in enumerate(PEOPLE, 1):
        kit.save_png(person(p), out_dir, f"hito{i}.PNG")
    for k in (1, 2, 3):
        kit.save_png(car(k), out_dir, f"car{k}.PNG")


TASKS = [("people and cars", write)]
