"""The six bosses, every form of each, facing right. Each boss keeps one picture size for all its forms
and stands in the middle of it (the game mirrors a picture within its own box and hits the middle third),
so forms can change without the body jumping.

    kurou   the black fox: idle; leaping with the beam; dancing, swaying left and right
    kanata  the sky-blue mage: watching; casting the level shot; flying up
    sakuya  the fire mage: casting from the ground; leaping and flying
    reilis  the ice witch: on the ground with her wand; flying
    kaori   the gunner: two frames of throwing fire bombs; aiming the gun; the missile launcher
    koyomi  the fighter with the steel arm: ready and guarding; low blow; wind sweep; high blow;
            holding; the arm shot out; dashing

One recipe draws them all: a figure of parts (hair, limbs, body, dress, head) placed by a pose table,
with each boss's colours, dress and what it carries.
"""

import math

from . import kit
from .kit import Sprite, rgb

SKIN = rgb("#f8d6b4")
WHITE = (250, 250, 250)


# --------------------------------------------------------------------------------- poses
# Each pose gives, relative to the body's centre line cx and the ground gy (the bottom row):
# the far and near arm (shoulder -> elbow -> hand), the far and near leg (hip -> knee -> foot),
# lean (the upper body's sideways shift) and lift (how high the whole figure floats).

def _pose(name, cx, gy):
    s_far, s_near = (cx - 4, 28), (cx + 3, 28)
    h_far, h_near = (cx - 3, 47), (cx + 3, 47)
    stand_legs = ([h_far, (cx - 3, 62), (cx - 4, gy)], [h_near, (cx + 3, 62), (cx + 4, gy)])
    p = dict(lean=0, lift=0)
    if name == "stand":
        p["arms"] = ([s_far, (cx - 8, 37), (cx - 9, 45)], [s_near, (cx + 6, 37), (cx + 6, 45)])
        p["legs"] = stand_legs
    elif name == "cast":
        p["arms"] = ([s_far, (cx - 8, 37), (cx - 10, 44)], [s_near, (cx + 12, 29), (cx + 21, 27)])
        p["legs"] = ([h_far, (cx - 6, 62), (cx - 9, gy)], [h_near, (cx + 6, 62), (cx + 9, gy)])
    elif name == "cast_up":
        p["arms"] = ([s_far, (cx - 9, 36), (cx - 10, 44)], [s_near, (cx + 8, 19), (cx + 10, 9)])
        p["legs"] = ([h_far, (cx - 6, 62), (cx - 8, gy)], [h_near, (cx + 5, 62), (cx + 7, gy)])
    elif name == "fly":
        p["arms"] = ([s_far, (cx - 11, 31), (cx - 18, 34)], [s_near, (cx + 11, 33), (cx + 18, 37)])
        p["legs"] = ([h_far, (cx - 5, 58), (cx - 15, 63)], [h_near, (cx + 1, 60), (cx - 8, 68)])
        p["lift"] = 6
    elif name == "jump":
        p["arms"] = ([s_far, (cx - 10, 22), (cx - 14, 14)], [s_near, (cx + 10, 22), (cx + 15, 14)])
        p["legs"] = ([h_far, (cx + 2, 57), (cx - 5, 66)], [h_near, (cx + 9, 55), (cx + 4, 65)])
        p["lift"] = 8
    elif name == "leap_beam":
        p["arms"] = ([s_far, (cx - 10, 33), (cx - 16, 37)], [s_near, (cx + 12, 29), (cx + 22, 28)])
        p["legs"] = ([h_far, (cx - 5, 56), (cx - 13, 60)], [h_near, (cx + 8, 55), (cx + 5, 66)])
        p["lift"] = 8
    elif name in ("run1", "run2"):
        a = 1 if name == "run1" else -1
        p["arms"] = ([s_far, (cx - 2 + 8 * a, 36), (cx + 4 + 10 * a, 33)],
                     [s_near, (cx + 2 - 8 * a, 36), (cx - 2 - 10 * a, 33)])
        p["legs"] = ([h_far, (cx - 1 - 8 * a, 61), (cx - 3 - 11 * a, gy)],
                     [h_near, (cx + 3 + 8 * a, 61), (cx + 3 + 11 * a, gy)])
        p["lean"] = 2
    elif name in ("dance_left", "dance_right"):
        a = -1 if name == "dance_left" else 1
        p["arms"] = ([s_far, (cx - 4 + 6 * a, 17), (cx - 2 + 10 * a, 7)],
                     [s_near, (cx + 9, 22 + 4 * a), (cx + 15, 14 + 10 * a)])
        p["legs"] = ([h_far, (cx - 5, 62), (cx - 8, gy)],
                     [h_near, (cx + 8 + 2 * a, 58), (cx + 10 + 4 * a, gy - 6 - 4 * a)])
        p["lean"] = 3 * a
    elif name == "throw":
        p["arms"] = ([s_far, (cx - 9, 35), (cx - 4, 40)], [s_near, (cx + 2, 16), (cx - 6, 8)])
        p["legs"] = ([h_far, (cx - 6, 62), (cx - 9, gy)], [h_near, (cx + 6, 62), (cx + 9, gy)])
        p["lean"] = -2
    elif name == "throw_follow":
        p["arms"] = ([s_far, (cx - 10, 33), (cx - 16, 36)], [s_near, (cx + 12, 24), (cx + 20, 18)])
        p["legs"] = ([h_far, (cx - 6, 62), (cx - 9, gy)], [h_near, (cx + 6, 62), (cx + 9, gy)])
        p["lean"] = 2
    elif name == "aim":
        p["arms"] = ([s_far, (cx + 6, 34), (cx + 16, 31)], [s_near, (cx + 12, 30), (cx + 21, 29)])
        p["legs"] = ([h_far, (cx - 6, 62), (cx - 9, gy)], [h_near, (cx + 6, 62), (cx + 9, gy)])
    elif name == "shoulder":
        p["arms"] = ([s_far, (cx + 2, 38), (cx + 8, 33)], [s_near, (cx + 9, 40), (cx + 12, 33)])
        p["legs"] = ([h_far, (cx - 6, 62), (cx - 9, gy)], [h_near, (cx + 6, 62), (cx + 9, gy)])
    elif name == "guard":
        p["arms"] = ([s_far, (cx + 8, 33), (cx + 12, 22)], [s_near, (cx + 11, 38), (cx + 4, 25)])
        p["legs"] = ([h_far, (cx - 6, 62), (cx - 9, gy)], [h_near, (cx + 6, 62), (cx + 9, gy)])
    elif name == "punch_low":
        p["arms"] = ([s_far, (cx - 9, 33), (cx - 3, 30)], [s_near, (cx + 14, 36), (cx + 30, 40)])
        p["legs"] = ([h_far, (cx - 8, 61), (cx - 14, gy)], [h_near, (cx + 9, 60), (cx + 13, gy)])
        p["lean"] = 4
    elif name == "punch_high":
        p["arms"] = ([s_far, (cx - 9, 33), (cx - 3, 30)], [s_near, (cx + 14, 22), (cx + 30, 14)])
        p["legs"] = ([h_far, (cx - 8, 61), (cx - 14, gy)], [h_near, (cx + 9, 60), (cx + 13, gy)])
        p["lean"] = 3
    elif name == "wind":
        p["arms"] = ([s_far, (cx - 12, 22), (cx - 20, 13)], [s_near, (cx + 12, 22), (cx + 21, 13)])
        p["legs"] = ([h_far, (cx - 7, 62), (cx - 11, gy)], [h_near, (cx + 7, 62), (cx + 11, gy)])
    elif name == "hold":
        p["arms"] = ([s_far, (cx - 9, 35), (cx - 8, 43)], [s_near, (cx + 14, 34), (cx + 26, 26)])
        p["legs"] = ([h_far, (cx - 6, 62), (cx - 9, gy)], [h_near, (cx + 6, 62), (cx + 9, gy)])
    elif name == "arm_out":
        p["arms"] = ([s_far, (cx - 9, 35), (cx - 10, 43)], [s_near, (cx + 22, 29), None])
        p["legs"] = ([h_far, (cx - 8, 61), (cx - 13, gy)], [h_near, (cx + 8, 61), (cx + 12, gy)])
        p["lean"] = 2
    elif name == "dash":
        p["arms"] = ([s_far, (cx - 12, 33), (cx - 20, 30)], [s_near, (cx - 8, 36), (cx - 16, 36)])
        p["legs"] = ([h_far, (cx - 10, 58), (cx - 20, 66)], [h_near, (cx + 10, 58), (cx + 12, gy)])
        p["lean"] = 7
    else:
        raise ValueError(name)
    return p


# --------------------------------------------------------------------------------- the figure

def _limb(sp, pts, width, color, end_color, end_r, shade=0.78):
    pts = [p for p in pts if p is not None]
    sp.part(lambda d: d.line(pts, fill=255, width=width, joint="curve"), color, shade=shade, light=0)
    x, y = pts[-1]
    sp.ellipse((x - end_r, y - end_r, x + end_r, y + end_r), end_color, shade=0.85, light=0)


def figure(look, pose_name):
    w, h = look["size"]
    cx, gy = w // 2, h - 2
    p = _pose(pose_name, cx, gy)
    lean, lift = p["lean"], p["lift"]
    sp = Sprite(w, h)

    def up(pts):
        return [None if q is None else (q[0], q[1] - lift) for q in pts]

    def upper(pts):
        return [None if q is None else (q[0] + lean, q[1] - lift) for q in pts]

    far_arm, near_arm = (upper(a) for a in p["arms"])
    far_leg, near_leg = (up(l) for l in p["legs"])
    # The hip end of each leg follows the lean a little, the shoulder end of each arm fully.
    far_leg[0] = (far_leg[0][0] + lean // 2, far_leg[0][1])
    near_leg[0] = (near_leg[0][0] + lean // 2, near_leg[0][1])

    skin = look.get("skin", SKIN)
    sleeve = look.get("sleeve", look["top"])
    leg_color = look.get("leg", skin)
    boot = look.get("boot", rgb("#3a2a30"))
    ox = cx + lean
    oy = -lift

    if "behind" in look:
        look["behind"](sp, ox, oy, pose_name)
    _hair_back(sp, look, ox, oy, pose_name)

    # Far limbs, darker.
    _limb(sp, far_leg, 5, kit.mul(leg_color, 0.82), kit.mul(boot, 0.85), 3)
    far_hand = kit.mul(look.get("hand", skin), 0.85)
    _limb(sp, far_arm, look.get("far_arm_w", 4), kit.mul(sleeve, 0.8), far_hand, 3)
    if "far_hand_item" in look:
        look["far_hand_item"](sp, far_arm[-1], pose_name)

    # Body: legs, then dress and torso.
    _limb(sp, near_leg, 5, leg_color, boot, 3)
    hip_y = 47 - lift
    dress = look.get("dress")
    if dress:
        flow = -6 if pose_name in ("fly", "dash", "leap_beam") else 0
        length = {"short": 58, "long": 70, "coat": 64}[dress] - lift
        hem = look.get("hem", kit.mul(look["dress_color"], 0.7))
        sp.poly([(ox - 7, 38 - lift), (ox + 7, 38 - lift), (ox + 13 + flow // 2, length),
                 (ox - 13 + flow, length + (3 if flow else 0))], look["dress_color"])
        sp.flat().line([(ox - 12 + flow, length - 1), (ox + 12 + flow // 2, length - 1)], fill=hem, width=2)
    sp.rounded((ox - 7, 24 - lift, ox + 7, hip_y), 4, look["top"])
    if "chest" in look:
        look["chest"](sp, ox, oy, pose_name)

    head_box = (ox - 10, 3 - lift, ox + 10, 25 - lift)
    if look.get("head") == "fox":
        _fox_head(sp, look, ox, oy)
    else:
        _head(sp, look, head_box, pose_name)

    # The near arm over everything.
    if look.get("steel_arm"):
        _steel_arm(sp, near_arm, w, pose_name)
    else:
        _limb(sp, near_arm, look.get("near_arm_w", 4), sleeve, look.get("hand", skin), 3)
    if "hand_item" in look:
        look["hand_item"](sp, near_arm[-1] if near_arm[-1] else near_arm[-2], pose_name)
    if "front" in look:
        look["front"](sp, ox, oy, pose_name)
    return sp.done()


def _hair_back(sp, look, ox, oy, pose_name):
    style = look.get("hair_style")
    hc = look.get("hair")
    flow = pose_name in ("fly", "dash", "jump", "leap_beam")
    if style == "long":
        if flow:
            sp.poly([(ox - 8, 8 + oy), (ox + 4, 8 + oy), (ox - 4, 34 + oy), (ox - 22, 40 + oy)], hc)
        else:
            sp.rounded((ox - 12, 8 + oy, ox + 2, 48 + oy), 6, hc)
    elif style == "twintails":
        for dx in (-12, 8):
            if flow:
                sp.poly([(ox + dx - 2, 8 + oy), (ox + dx + 4, 8 + oy), (ox + dx - 8, 30 + oy),
                         (ox + dx - 14, 28 + oy)], hc)
            else:
                sp.poly([(ox + dx - 2, 8 + oy), (ox + dx + 5, 8 + oy), (ox + dx + 4, 34 + oy),
                         (ox + dx - 3, 38 + oy)], hc)
    elif style == "ponytail":
        if flow:
            sp.poly([(ox - 8, 6 + oy), (ox - 4, 10 + oy), (ox - 24, 20 + oy), (ox - 30, 16 + oy)], hc)
        else:
            sp.poly([(ox - 8, 6 + oy), (ox - 3, 9 + oy), (ox - 10, 40 + oy), (ox - 16, 38 + oy)], hc)


def _head(sp, look, box, pose_name):
    x0, y0, x1, y1 = box
    hc = look["hair"]
    sp.ellipse((x0 + 1, y0 + 2, x1, y1), look.get("skin", SKIN))
    # Hair over the head: a cap of hair with bangs over the forehead, the face open to the right.
    sp.poly([(x0 - 1, y0 + 12), (x0, y0 + 3), (x0 + 6, y0 - 1), (x1 - 3, y0), (x1 + 1, y0 + 6),
             (x1 - 1, y0 + 9), (x1 - 5, y0 + 7), (x1 - 8, y0 + 10), (x1 - 11, y0 + 7), (x0 + 6, y0 + 10),
             (x0 + 5, y1 - 2), (x0, y1 - 4)], hc)
    d = sp.flat()
    # A big eye with a coloured iris and a glint, a brow, a mouth.
    ex, ey = x1 - 6, y0 + 11
    d.rectangle((ex, ey, ex + 2, ey + 4), fill=look.get("eye", rgb("#3a2a50")))
    d.rectangle((ex, ey, ex + 2, ey), fill=kit.INK)
    d.point((ex + 1, ey + 1), fill=WHITE)
    d.line([(ex - 1, ey - 2), (ex + 2, ey - 2)], fill=kit.mul(hc, 0.6))
    mouth = rgb("#c05050")
    if pose_name in ("cast", "leap_beam", "punch_low", "punch_high", "throw", "wind", "dash", "arm_out",
                     "hold", "aim"):
        d.rectangle((x1 - 4, y1 - 6, x1 - 3, y1 - 5), fill=mouth)
    else:
        d.line([(x1 - 5, y1 - 5), (x1 - 3, y1 - 5)], fill=mouth)
    d.point((x1 - 9, y0 + 16), fill=rgb("#f4a0a0"))
    if "headgear" in look:
        look["headgear"](sp, box, pose_name)


def _fox_head(sp, look, ox, oy):
    fur, light = look["fur"], look["fur_light"]
    sp.poly([(ox - 8, 8 + oy), (ox - 7, -1 + oy + 1), (ox - 1, 5 + oy)], kit.mul(fur, 0.8))
    sp.poly([(ox + 0, 5 + oy), (ox + 5, 0 + oy), (ox + 8, 9 + oy)], fur)
    sp.poly([(ox + 2, 5 + oy), (ox + 5, 2 + oy), (ox + 6, 8 + oy)], look["ear_in"], ink=False, shade=0, light=0)
    head = sp.ellipse((ox - 10, 4 + oy, ox + 9, 23 + oy), fur)
    sp.poly([(ox + 2, 12 + oy), (ox + 14, 16 + oy), (ox + 16, 18 + oy), (ox + 12, 21 + oy), (ox + 2, 22 + oy)],
            light, shade=0.85, open_to=head)
    d = sp.flat()
    d.rectangle((ox + 14, 16 + oy, ox + 15, 17 + oy), fill=kit.INK)
    d.polygon([(ox + 2, 10 + oy), (ox + 7, 11 + oy), (ox + 3, 13 + oy)], fill=look["eye"])
    d.point((ox + 5, 11 + oy), fill=WHITE)
    d.line([(ox + 1, 9 + oy), (ox + 6, 9 + oy)], fill=light)


def _steel_arm(sp, arm, w, pose_name):
    """Koyomi's steel arm: thick plated segments, joints and a heavy fist; shot out, it reaches up to the
    top corner of the picture on a chain of links, since the shot-out arm catches whoever is above her
    middle, up to the top of the map and 50 pixels beyond either side of her picture."""
    steel, dark = rgb("#c4ccda"), rgb("#6e7890")
    shoulder, elbow, hand = arm
    sp.ellipse((shoulder[0] - 6, shoulder[1] - 5, shoulder[0] + 6, shoulder[1] + 6), rgb("#8a92a8"))
    if hand is None:
        # The arm shot out: a chain of links up to a fist at the top right corner.
        fist = (w - 9, 9)
        sp.part(lambda d: d.line([shoulder, fist], fill=255, width=4), dark, shade=0, light=0)
        links = int(math.hypot(fist[0] - shoulder[0], fist[1] - shoulder[1]) // 7)
        for k in range(1, links - 1):
            t = k / links
            x = shoulder[0] + (fist[0] - shoulder[0]) * t
            y = shoulder[1] + (fist[1] - shoulder[1]) * t
            sp.ellipse((x - 2, y - 3, x + 3, y + 3), steel)
        sp.rounded((fist[0] - 8, fist[1] - 7, fist[0] + 7, fist[1] + 7), 4, steel, light=1.3)
        d = sp.flat()
        for k in (-3, 1, 5):
            d.line([(fist[0] + 3, fist[1] + k - 2), (fist[0] + 7, fist[1] + k - 2)], fill=dark)
        d.line([(fist[0] - 12, fist[1] - 9), (fist[0] - 2, fist[1] - 12)], fill=rgb("#ffe070"))
        d.line([(fist[0] - 12, fist[1] + 9), (fist[0] - 2, fist[1] + 12)], fill=rgb("#ffe070"))
        return
    sp.part(lambda d: d.line([shoulder, elbow], fill=255, width=7), steel, light=1.3)
    sp.ellipse((elbow[0] - 4, elbow[1] - 4, elbow[0] + 4, elbow[1] + 4), dark)
    sp.part(lambda d: d.line([elbow, hand], fill=255, width=8), steel, light=1.3)
    r = 6
    sp.rounded((hand[0] - r, hand[1] - r, hand[0] + r, hand[1] + r), 3, rgb("#d8dee8"), light=1.3)
    d = sp.flat()
    for k in (-3, 0, 3):
        d.line([(hand[0] + 2, hand[1] + k), (hand[0] + r, hand[1] + k)], fill=dark)
    if pose_name in ("punch_low", "punch_high"):
        for k in (-6, 0, 6):
            d.line([(hand[0] - 16, hand[1] + k), (hand[0] - 9, hand[1] + k)], fill=rgb("#ffe070"))


# --------------------------------------------------------------------------------- the six bosses

def _fox_tail(sp, ox, oy, pose_name):
    sway = {"dance_left": -6, "dance_right": 6}.get(pose_name, 0)
    pts = [(ox - 4, 44 + oy), (ox - 14, 40 + oy), (ox - 20 + sway, 28 + oy), (ox - 18 + sway, 16 + oy)]
    if pose_name == "leap_beam" or pose_name.startswith("run"):
        pts = [(ox - 4, 44 + oy), (ox - 14, 42 + oy), (ox - 22, 38 + oy), (ox - 27, 32 + oy)]
    sp.part(lambda d: (d.line(pts, fill=255, width=10, joint="curve"),
                       d.ellipse((pts[-1][0] - 6, pts[-1][1] - 6, pts[-1][0] + 6, pts[-1][1] + 6),
                                 fill=255)), rgb("#3a3050"))
    tip = pts[-1]
    sp.ellipse((tip[0] - 5, tip[1] - 6, tip[0] + 5, tip[1] + 2), rgb("#f0ecf8"), ink=False, shade=0.85)


def _kurou_chest(sp, ox, oy, pose_name):
    sp.ellipse((ox - 4, 27 + oy, ox + 6, 43 + oy), rgb("#e6e0f0"), ink=False, shade=0.85, light=0)
    sp.poly([(ox - 7, 24 + oy), (ox + 8, 24 + oy), (ox + 2, 32 + oy)], rgb("#e03040"))


def _beam_glow(sp, hand, pose_name):
    if pose_name != "leap_beam" or hand is None:
        return
    x, y = hand
    layer = kit.glow_layer(sp.img.size, [lambda d: d.ellipse((x - 2, y - 7, x + 12, y + 7), fill=255)],
                           rgb("#c070ff"), 3)
    sp.img.alpha_composite(kit.dither_alpha(layer))
    sp.ellipse((x + 1, y - 4, x + 9, y + 4), rgb("#f0d8ff"), ink=rgb("#7a3ac0"))


KUROU = dict(size=(64, 80), head="fox", fur=rgb("#3a3050"), fur_light=rgb("#e6e0f0"),
             ear_in=rgb("#a070c0"), eye=rgb("#ffd030"), top=rgb("#3a3050"), sleeve=rgb("#3a3050"),
             leg=rgb("#3a3050"), boot=rgb("#2a2238"), hand=rgb("#4a4064"), skin=rgb("#3a3050"),
             behind=_fox_tail, chest=_kurou_chest, hand_item=_beam_glow, near_arm_w=5, far_arm_w=5)


def _staff(sp, hand, pose_name):
    x, y = hand
    top = (x + 3, y - 22) if pose_name != "fly" else (x + 14, y - 14)
    bottom = (x - 2, y + 16) if pose_name != "fly" else (x - 12, y + 12)
    sp.line([bottom, top], rgb("#8a5a2a"), width=2, ink=True)
    sp.poly(_star(top, 6, 2.5), rgb("#ffe060"))


def _star(c, r1, r2, points=5, turn=0.0):
    pts = []
    for k in range(points * 2):
        r = r1 if k % 2 == 0 else r2
        a = -math.pi / 2 + turn + k * math.pi / points
        pts.append((c[0] + r * math.cos(a), c[1] + r * math.sin(a)))
    return pts


def _kanata_hat(sp, box, pose_name):
    x0, y0, x1, y1 = box
    sp.poly([(x0 - 4, y0 + 4), (x1 + 4, y0 + 3), (x0 + 12, y0 - 2), (x0 + 2, y0 - 12), (x0 + 2, y0 - 1)],
            rgb("#2a5ac0"))
    sp.flat().line([(x0 - 2, y0 + 3), (x1 + 2, y0 + 2)], fill=rgb("#ffe060"), width=2)


def _casting_circle(color, glow):
    def draw(sp, hand, pose_name):
        if pose_name not in ("cast", "cast_up") or hand is None:
            return
        x, y = hand
        cx = x + 6 if pose_name == "cast" else x
        cy = y if pose_name == "cast" else y - 6
        layer = kit.glow_layer(sp.img.size, [lambda d: d.ellipse((cx - 7, cy - 11, cx + 7, cy + 11), fill=255)],
                               glow, 3)
        sp.img.alpha_composite(kit.dither_alpha(layer))
        d = sp.flat()
        if pose_name == "cast":
            d.ellipse((cx - 4, cy - 10, cx + 4, cy + 10), outline=color, width=2)
            d.line([(cx, cy - 7), (cx, cy + 7)], fill=color)
        else:
            d.ellipse((cx - 9, cy - 4, cx + 9, cy + 4), outline=color, width=2)
    return draw


KANATA = dict(size=(56, 80), hair=rgb("#6ec8ff"), hair_style="long", eye=rgb("#2a6ad8"),
              top=rgb("#f4f6ff"), sleeve=rgb("#3a78d8"), dress="long", dress_color=rgb("#3a78d8"),
              hem=(250, 250, 250), boot=rgb("#2a3a78"), headgear=_kanata_hat, far_hand_item=_staff,
              hand_item=_casting_circle(rgb("#ffffff"), rgb("#7ad0ff")))


def _sakuya_ribbons(sp, box, pose_name):
    x0, y0, x1, y1 = box
    for x in (x0 - 2, x1 - 6):
        sp.poly([(x, y0 + 4), (x + 4, y0), (x + 8, y0 + 4), (x + 4, y0 + 8)], rgb("#ffd030"))


def _flame_hand(sp, hand, pose_name):
    if hand is None:
        return
    x, y = hand
    size = 9 if pose_name == "cast" else 5
    sp.poly([(x - size // 2, y + 2), (x, y - size - 4), (x + 2, y - size // 2), (x + 5, y - size - 1),
             (x + size // 2 + 2, y + 2)], rgb("#ff7a1e"), ink=rgb("#9a2a10"))
    sp.poly([(x - 1, y + 1), (x + 1, y - size // 2), (x + 3, y + 1)], rgb("#ffe060"), ink=False)


SAKUYA = dict(size=(56, 80), hair=rgb("#e8382a"), hair_style="twintails", eye=rgb("#c02020"),
              top=rgb("#ff6a2a"), sleeve=rgb("#2a2a34"), dress="short", dress_color=rgb("#ff6a2a"),
              hem=rgb("#2a2a34"), leg=rgb("#2a2a34"), boot=rgb("#8a2a14"), headgear=_sakuya_ribbons,
              hand_item=_flame_hand)


def _tiara(sp, box, pose_name):
    x0, y0, x1, y1 = box
    sp.poly([(x0 + 3, y0 + 1), (x0 + 6, y0 - 5), (x0 + 9, y0), (x0 + 12, y0 - 7), (x0 + 15, y0),
             (x0 + 18, y0 - 4), (x1, y0 + 2)], rgb("#bfe8ff"))
    sp.flat().point((x0 + 12, y0 - 4), fill=rgb("#4ac0ff"))


def _cape(sp, ox, oy, pose_name):
    flow = pose_name == "fly"
    pts = [(ox - 6, 24 + oy), (ox + 4, 24 + oy), (ox - 4, 66 + oy), (ox - 20, 68 + oy)] if flow else \
          [(ox - 6, 24 + oy), (ox + 4, 24 + oy), (ox - 2, 72 + oy), (ox - 16, 74 + oy)]
    sp.poly(pts, rgb("#7a4ad0"))


def _ice_wand(sp, hand, pose_name):
    if hand is None:
        return
    x, y = hand
    sp.line([(x - 4, y + 6), (x + 6, y - 8)], rgb("#e0f4ff"), width=2, ink=True)
    sp.poly([(x + 6, y - 16), (x + 10, y - 9), (x + 6, y - 4), (x + 2, y - 9)], rgb("#8ad8ff"))
    if pose_name == "cast_up":
        d = sp.flat()
        for dx, dy in ((10, -20), (-4, -18), (14, -8)):
            d.line([(x + dx - 2, y + dy), (x + dx + 2, y + dy)], fill=(255, 255, 255))
            d.line([(x + dx, y + dy - 2), (x + dx, y + dy + 2)], fill=(255, 255, 255))


REILIS = dict(size=(56, 80), hair=rgb("#e4ecff"), hair_style="long", eye=rgb("#6a4ad0"),
              top=rgb("#b8e0ff"), sleeve=rgb("#b8e0ff"), dress="long", dress_color=rgb("#d8f0ff"),
              hem=rgb("#7a4ad0"), boot=rgb("#5a3aa0"), headgear=_tiara, behind=_cape,
              hand_item=_ice_wand)


def _goggles(sp, box, pose_name):
    x0, y0, x1, y1 = box
    d = sp.flat()
    d.line([(x0, y0 + 5), (x1, y0 + 3)], fill=rgb("#4a3a2a"), width=2)
    d.ellipse((x0 + 8, y0, x0 + 14, y0 + 6), fill=rgb("#ffb030"), outline=kit.INK)
    d.ellipse((x0 + 14, y0 - 1, x0 + 20, y0 + 5), fill=rgb("#ffb030"), outline=kit.INK)


def _kaori_gear(sp, hand, pose_name):
    if hand is None:
        return
    x, y = hand
    if pose_name == "aim":
        sp.rect((x - 4, y - 4, x + 12, y + 1), rgb("#4a4e5a"))
        sp.rect((x - 2, y, x + 2, y + 6), rgb("#3a3e48"))
        sp.flat().line([(x + 12, y - 3), (x + 14, y - 3)], fill=rgb("#ffe070"))
    elif pose_name == "throw":
        sp.ellipse((x - 5, y - 6, x + 5, y + 4), rgb("#3a3a44"), light=1.6)
        sp.flat().line([(x + 2, y - 6), (x + 5, y - 10)], fill=rgb("#ff9a1e"), width=2)
    elif pose_name == "throw_follow":
        sp.poly(_star((x + 6, y - 4), 5, 2), rgb("#ff9a1e"))


def _launcher(sp, ox, oy, pose_name):
    if pose_name != "shoulder":
        return
    top = 22 + oy
    sp.rounded((ox - 18, top, ox + 24, top + 10), 3, rgb("#6a7a3a"))
    d = sp.flat()
    d.rectangle((ox + 20, top + 1, ox + 24, top + 9), fill=rgb("#3a3a30"))
    for k in range(3):
        d.ellipse((ox + 21, top + 1 + k * 3, ox + 23, top + 3 + k * 3), fill=rgb("#e04030"))
    d.line([(ox - 16, top + 2), (ox + 18, top + 2)], fill=rgb("#9aaa5a"))


KAORI = dict(size=(64, 80), hair=rgb("#8a5a2a"), hair_style=None, eye=rgb("#2a6a3a"),
             top=rgb("#6a7a3a"), sleeve=rgb("#6a7a3a"), dress="coat", dress_color=rgb("#7a8a44"),
             hem=rgb("#4a5a2a"), leg=rgb("#3a3a30"), boot=rgb("#4a3020"), headgear=_goggles,
             hand_item=_kaori_gear, front=_launcher)


def _speed_lines(sp, ox, oy, pose_name):
    if pose_name != "dash":
        return
    d = sp.flat()
    for y, length in ((20, 14), (34, 20), (48, 16), (62, 12)):
        d.line([(ox - 34, y + oy), (ox - 34 + length, y + oy)], fill=rgb("#f0e8ff"), width=2)


def _koyomi_band(sp, box, pose_name):
    x0, y0, x1, y1 = box
    sp.flat().line([(x0 + 1, y0 + 5), (x1 - 2, y0 + 3)], fill=rgb("#e02a4a"), width=3)


KOYOMI = dict(size=(96, 84), hair=rgb("#2a2034"), hair_style="ponytail", eye=rgb("#c02a6a"),
              top=rgb("#5a2a8a"), sleeve=rgb("#5a2a8a"), dress="short", dress_color=rgb("#3a1a5a"),
              hem=rgb("#e02a4a"), leg=rgb("#2a2034"), boot=rgb("#e02a4a"), headgear=_koyomi_band,
              steel_arm=True, front=_speed_lines)


FORMS = [
    ("kurou2.PNG", KUROU, "stand"),
    ("kurou3.PNG", KUROU, "leap_beam"),
    ("kurou1L.PNG", KUROU, "dance_left"),
    ("kurou1R.PNG", KUROU, "dance_right"),
    ("kanata1.PNG", KANATA, "stand"),
    ("kanata2.PNG", KANATA, "cast"),
    ("kanata3.PNG", KANATA, "fly"),
    ("sakuya1.PNG", SAKUYA, "cast"),
    ("sakuya2.PNG", SAKUYA, "jump"),
    ("reilis1.PNG", REILIS, "cast_up"),
    ("reilis2.PNG", REILIS, "fly"),
    ("kaori1.PNG", KAORI, "throw"),
    ("kaori2.PNG", KAORI, "throw_follow"),
    ("kaori3.PNG", KAORI, "aim"),
    ("kaori4.PNG", KAORI, "shoulder"),
    ("koyomi1.PNG", KOYOMI, "guard"),
    ("koyomi2.PNG", KOYOMI, "punch_low"),
    ("koyomi3.PNG", KOYOMI, "wind"),
    ("koyomi4.PNG", KOYOMI, "punch_high"),
    ("koyomi5.PNG", KOYOMI, "hold"),
    ("koyomi6.PNG", KOYOMI, "arm_out"),
    ("koyomi7.PNG", KOYOMI, "dash"),
]


def write(out_dir):
    for name, look, pose in FORMS:
        kit.save_png(figure(look, pose), out_dir, name)


TASKS = [("bosses", write)]
