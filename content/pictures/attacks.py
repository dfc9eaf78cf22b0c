"""Every attack picture: claws, shots, beams, magic circles, flames, ice, wind, bombs, the explosion, and
the sheets of their later steps. Each kind of attack has a shape of its own: claws are crescents,
beams long bars, fire is tongues of flame, ice is angular crystals, wind is a whirl, circles are rings
of runes. Each is drawn where the game places it and hits: an attack that the game draws from its
owner's top keeps clear of the rows below a standing owner's feet unless it hits there. Pictures that
move face right; the game mirrors them, turns them (tama-pin, tama4, misile, fire2) or, for the beams
and counter signs, never mirrors them.

The sheets are cut into cells; cells the game does not use carry neighbouring steps of the same effect,
so each sheet reads as one animation:
    honooanime  5 of 96 x 80   fire burning on the ground: catching, growing, full, flickering, dying
    koorianime  25 of 96 x 96  ice on the ground: 15 frost steps; 15, 16, 17 small, half and full ice
                               (the three the game uses); 18..24 melting
    efe_ice01   8 of 96 x 96   the ice burst: sparkles gathering, a crystal forming, the finished crystal,
                               all in the top 20 rows that the crystal falls and lands on
    infe        25 of 96 x 96  the falling flame (cell 5), its ball on the cell's bottom row, and the flame
                               pillar growing from that row (cells 6..9)
    fire        25 of 96 x 96  fireballs (cell 5 the one the game uses)
    frez2       25 of 96 x 96  the freeze: mist (0), crystal growing (1, 2), the ice star (3); its shards
                               diagonal, diagonal, upright, level (15..18)
    tamay       8 of 24 x 24   eight small bullets in eight colours
    stack       25 of 96 x 96  the rolling wall, above the floor line of row 24: standing (19, 18), lower
                               (17), sunk to sparks (16, 15)
    efe_wind02  8 of 96 x 128  the whirlwind down to the floor line as it rises (0..4), fading (5..7)
"""

import math

from PIL import ImageDraw

from . import kit
from .kit import Sprite, rgb

WHITE = (255, 255, 255)


def _glow(img, shapes, color, radius):
    layer = kit.glow_layer(img.size, shapes, color, radius)
    img.alpha_composite(kit.dither_alpha(layer))


def _poly(img, pts, fill, outline=None):
    d = ImageDraw.Draw(img)
    d.polygon(pts, fill=tuple(fill) + (255,), outline=None if outline is None else tuple(outline) + (255,))


# --------------------------------------------------------------------------------- claws and shots

def claw():
    """Three curved claw slashes across the sweep, white with a blue edge, thickest in the middle.
    The game centres the picture on the owner's top edge, so its upper half lies above the owner's head
    and only the lower half, rows 20 to 39, faces the owner's body, where the sweep hits (the player's
    sweep facing right from 17 pixels above its top down to its feet; facing left, and an enemy's, from
    5 pixels below its top). The slashes sweep down from row 19 to the bottom row, across the owner's head
    and chest, where the sweeps hit; the upper rows stay clear."""
    w, h = 48, 40
    img = kit.new(w, h)
    for k in range(3):
        y0 = 23 + k * 6
        top, bottom = [], []
        for i in range(21):
            t = i / 20
            x = 2 + 44 * t
            y = y0 + 3 * t - 2 * math.sin(math.pi * t)
            half = 0.3 + 1.1 * math.sin(math.pi * t)
            top.append((x, y - half))
            bottom.append((x, y + half))
        layer = kit.new(w, h)
        mask = kit.new_mask((w, h))
        ImageDraw.Draw(mask).polygon(top + bottom[::-1], fill=255)
        kit.fill_mask(layer, mask, (240, 252, 255))
        kit.fill_mask(layer, kit.rim(mask, 0, 2), rgb("#8ad8ff"))
        img.alpha_composite(kit.outline(layer, rgb("#2a6ab0")))
    return img


def pellet():
    sp = Sprite(12, 12)
    sp.ellipse((1, 1, 10, 10), rgb("#ffb43c"), ink=rgb("#8a4a10"))
    sp.px(4, 3, WHITE)
    return sp.done()


def homing_orb():
    sp = Sprite(14, 14)
    sp.ellipse((1, 1, 12, 12), rgb("#ff5ac8"), ink=rgb("#7a1a60"))
    sp.flat().ellipse((4, 4, 9, 9), outline=WHITE)
    sp.px(4, 3, WHITE)
    return sp.done()


def beam(length, thickness, outer, inner, core=WHITE):
    """A beam: a long bar with rounded ends, its colours banded from the edge to a white core."""
    img = kit.new(length, thickness)
    d = ImageDraw.Draw(img)
    r = thickness // 2
    d.rounded_rectangle((0, 0, length - 1, thickness - 1), r, fill=tuple(outer) + (255,))
    d.rounded_rectangle((1, max(1, thickness // 4), length - 2, thickness - 1 - max(1, thickness // 4)),
                        max(1, r // 2), fill=tuple(inner) + (255,))
    c = max(1, thickness // 8)
    d.line([(r, r - c // 2), (length - 1 - r, r - c // 2)], fill=tuple(core) + (255,), width=c + 1)
    # Ripples along the beam.
    for x in range(6, length - 6, 14):
        d.line([(x, 1), (x + 3, 1)], fill=tuple(kit.lift(outer, 0.5)) + (255,))
    return img


def fireball(size, core=rgb("#fff3a0")):
    img = kit.new(size, size)
    c = size / 2
    d = ImageDraw.Draw(img)
    d.ellipse((1, 1, size - 2, size - 2), fill=rgb("#e8401a") + (255,), outline=rgb("#8a1a08") + (255,))
    d.ellipse((size * 0.2, size * 0.2, size * 0.75, size * 0.75), fill=rgb("#ff9a20") + (255,))
    d.ellipse((size * 0.3, size * 0.28, size * 0.6, size * 0.58), fill=core + (255,))
    # Tongues licking backward.
    for k in range(3):
        a = math.pi * (0.8 + 0.2 * k)
        x, y = c + c * 0.9 * math.cos(a), c + c * 0.9 * math.sin(a)
        d.ellipse((x - 2, y - 2, x + 2, y + 2), fill=rgb("#ff6a1e") + (255,))
    return img


def ice_shot(size=24):
    sp = Sprite(size, size)
    c = size / 2
    sp.poly([(c, 1), (size - 2, c), (c, size - 2), (1, c)], rgb("#9ae0ff"), ink=rgb("#2a6ab0"), shade=0.75,
            light=1.25)
    d = sp.flat()
    d.line([(c, 3), (c, size - 4)], fill=WHITE)
    d.line([(3, c), (size - 4, c)], fill=rgb("#d8f4ff"))
    return sp.done()


def salmon():
    """The polar bear's thrown salmon."""
    sp = Sprite(32, 14)
    sp.poly([(0, 2), (6, 7), (0, 12)], rgb("#c86a5a"))
    sp.ellipse((4, 2, 31, 12), rgb("#f08a78"), light=1.15)
    sp.ellipse((6, 7, 28, 12), rgb("#e8e4ee"), ink=False, shade=0, light=0)
    d = sp.flat()
    d.rectangle((25, 5, 26, 6), fill=kit.INK)
    d.line([(22, 4), (21, 9)], fill=rgb("#b05040"))
    for x in (10, 14, 18):
        d.point((x, 5), fill=rgb("#b05040"))
    return sp.done()


def pin():
    """A homing pin pointing right."""
    sp = Sprite(20, 8)
    sp.poly([(0, 2), (13, 2), (19, 4), (13, 6), (0, 6)], rgb("#e8ecf6"), ink=rgb("#a02a6a"))
    sp.flat().line([(1, 4), (12, 4)], fill=rgb("#ff6ab8"))
    return sp.done()


def star_shot():
    sp = Sprite(20, 20)
    pts = []
    for k in range(10):
        r = 9 if k % 2 == 0 else 4
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((10 + r * math.cos(a), 10 + r * math.sin(a)))
    sp.poly(pts, rgb("#ffe040"), ink=rgb("#a06a10"))
    sp.px(9, 7, WHITE)
    return sp.done()


def small_bullet(color):
    img = kit.new(24, 24)
    _glow(img, [lambda d: d.ellipse((4, 4, 19, 19), fill=255)], color, 2)
    sp = Sprite(24, 24)
    sp.img = img
    sp.ellipse((7, 7, 16, 16), kit.lift(color, 0.3), ink=kit.mul(color, 0.45))
    sp.px(10, 9, WHITE)
    return sp.done()


def ice_wave():
    """A wave of ice along the ground: spikes rising toward the front."""
    sp = Sprite(48, 32)
    spikes = [(4, 14), (12, 20), (20, 26), (28, 30), (37, 24)]
    for x, hgt in spikes:
        sp.poly([(x - 6, 31), (x + 1, 31 - hgt), (x + 7, 31)], rgb("#a8e4ff"), ink=rgb("#2a6ab0"), light=1.3)
    d = sp.flat()
    for x, hgt in spikes:
        d.line([(x + 1, 33 - hgt), (x + 1, 29)], fill=WHITE)
    d.line([(40, 6), (46, 4)], fill=WHITE)
    d.line([(42, 12), (47, 11)], fill=WHITE)
    return sp.done()


def paw_print():
    sp = Sprite(24, 24)
    pink, ink = rgb("#ff8ab0"), rgb("#a02a5a")
    sp.ellipse((6, 10, 19, 22), pink, ink=ink)
    for x, y in ((2, 6), (7, 1), (13, 1), (18, 6)):
        sp.ellipse((x, y, x + 5, y + 6), pink, ink=ink)
    return sp.done()


def counter_sign():
    """The counter: a red burst with an exclamation mark."""
    img = kit.new(36, 36)
    pts = []
    for k in range(16):
        r = 17 if k % 2 == 0 else 11
        a = k * math.pi / 8
        pts.append((17.5 + r * math.cos(a), 17.5 + r * math.sin(a)))
    _poly(img, pts, rgb("#ff3a2a"), rgb("#7a0a0a"))
    d = ImageDraw.Draw(img)
    d.polygon([(15, 7), (21, 7), (19, 21), (17, 21)], fill=(255, 250, 220, 255))
    d.rectangle((16, 24, 19, 27), fill=(255, 250, 220, 255))
    return img


def fast_shot():
    sp = Sprite(24, 10)
    sp.poly([(0, 3), (16, 2), (23, 5), (16, 8), (0, 7)], rgb("#ff9a1e"), ink=rgb("#8a3a08"))
    sp.flat().line([(4, 5), (18, 5)], fill=rgb("#fff0a0"))
    return sp.done()


def missile():
    sp = Sprite(32, 12)
    sp.poly([(0, 1), (6, 4), (6, 8), (0, 11)], rgb("#ff8a1e"), ink=False)
    sp.poly([(2, 4), (6, 5), (6, 7), (2, 8)], rgb("#fff0a0"), ink=False)
    sp.rect((6, 3, 24, 8), rgb("#b8c0cc"))
    sp.poly([(24, 3), (31, 5.5), (24, 8)], rgb("#e0302c"))
    sp.poly([(8, 3), (12, 0), (14, 3)], rgb("#6a7282"))
    sp.poly([(8, 8), (12, 11), (14, 8)], rgb("#6a7282"))
    return sp.done()


def bomb():
    sp = Sprite(20, 20)
    sp.ellipse((1, 4, 17, 19), rgb("#3a3a48"), light=1.6)
    sp.rect((11, 3, 15, 6), rgb("#6a6a78"))
    sp.line([(14, 3), (17, 0)], rgb("#c8a060"), width=1, ink=False)
    d = sp.flat()
    d.point((18, 0), fill=rgb("#ffe060"))
    d.point((19, 1), fill=rgb("#ff8a1e"))
    d.point((5, 8), fill=WHITE)
    return sp.done()


def fire_drop():
    """A drop of fire heading down (the game turns it along its flight)."""
    img = kit.new(12, 20)
    _poly(img, [(6, 19), (11, 11), (9, 4), (6, 0), (3, 5), (1, 11)], rgb("#ff5a1e"), rgb("#8a1a08"))
    _poly(img, [(6, 17), (9, 11), (6, 5), (3, 11)], rgb("#ffb43c"))
    _poly(img, [(6, 15), (7, 11), (6, 8), (5, 11)], rgb("#fff3a0"))
    return img


def ring():
    """The guard ring round the last boss's feet, lying flat on the ground. The game draws it 80 pixels
    below her top, 4 above her feet: so the ring fills only the top rows, its middle on the row of her
    feet, and the rest of the picture is clear rather than sunk into the floor."""
    img = kit.new(96, 24)
    _glow(img, [lambda d: d.ellipse((2, 0, 93, 8), outline=255, width=2)], rgb("#ffd84a"), 1)
    d = ImageDraw.Draw(img)
    d.ellipse((3, 0, 92, 8), outline=rgb("#ffe070") + (255,), width=2)
    d.ellipse((12, 2, 83, 6), outline=rgb("#fff6c0") + (255,), width=1)
    for k in range(8):
        a = k * math.pi / 4
        x, y = 47.5 + 44 * math.cos(a), 4 + 3.5 * math.sin(a)
        d.rectangle((x - 1, y - 1, x + 1, y + 1), fill=(255, 255, 255, 255))
    img.paste(kit.CLEAR, (0, 11, 96, 24))
    return img


def explosion():
    img = kit.new(64, 64)
    _glow(img, [lambda d: d.ellipse((2, 2, 61, 61), fill=255)], rgb("#ff7a1e"), 4)
    d = ImageDraw.Draw(img)
    pts = []
    for k in range(20):
        r = 28 if k % 2 == 0 else 21
        a = k * math.pi / 10
        pts.append((31.5 + r * math.cos(a), 31.5 + r * math.sin(a)))
    d.polygon(pts, fill=rgb("#ff5a1e") + (255,))
    d.ellipse((12, 12, 51, 51), fill=rgb("#ffa030") + (255,))
    d.ellipse((20, 18, 45, 43), fill=rgb("#ffe070") + (255,))
    d.ellipse((26, 23, 39, 36), fill=(255, 255, 236, 255))
    return img


# --------------------------------------------------------------------------------- magic circles

def _rune_ring(d, box, color, width, runes, turn=0.0):
    x0, y0, x1, y1 = box
    d.ellipse(box, outline=tuple(color) + (255,), width=width)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    rx, ry = (x1 - x0) / 2 - width - 2, (y1 - y0) / 2 - width - 2
    for k in range(runes):
        a = turn + k * 2 * math.pi / runes
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        d.rectangle((x - 1, y - 1, x + 1, y + 1), fill=tuple(color) + (255,))


def standing_circle(color, glow, inner, emblem, w=24, h=96, ring_h=80):
    """A magic circle standing upright, seen edge-on: a tall, narrow ellipse of runes.

    The game draws it from the caster's top, in front of a caster facing right and over the front of one
    facing left (a picture never reaches left of the caster's left edge), and sends its shots from that
    same edge. So the circle is narrow, about a hand's width, and covers the front of a caster facing
    left rather than her whole body. The picture's height sets where the lower shots start and stays as
    the game needs it; the ring fills only the top ring_h rows, at most a standing caster's height, so
    that it does not reach into the floor under her feet."""
    img = kit.new(w, h)
    bottom = ring_h - 1
    _glow(img, [lambda d: d.ellipse((2, 2, w - 3, bottom - 2), fill=255)], glow, 2)
    d = ImageDraw.Draw(img)
    _rune_ring(d, (3, 2, w - 4, bottom - 2), color, 2, 12)
    d.ellipse((7, 11, w - 8, bottom - 11), outline=tuple(inner) + (255,), width=1)
    cx, cy = w / 2 - 0.5, bottom / 2
    reach = bottom / 2 - 12
    if emblem == "star":
        pts = []
        for k in range(5):
            a = -math.pi / 2 + k * 4 * math.pi / 5
            pts.append((cx + 3 * math.cos(a), cy + reach * math.sin(a)))
        d.line(pts + [pts[0]], fill=tuple(inner) + (255,), width=1)
    else:
        d.polygon([(cx, cy - reach), (cx + 3, cy), (cx, cy + reach), (cx - 3, cy)],
                  outline=tuple(inner) + (255,))
    d.ellipse((cx - 2, cy - 4, cx + 2, cy + 4), fill=tuple(kit.lift(inner, 0.6)) + (255,))
    if ring_h < h:
        img.paste(kit.CLEAR, (0, ring_h, w, h))  # the glow's fringe, below her feet
    return img


def rolling_circle():
    """The rolling magic circle, seen face on: a red ring with a pentagram, 64 x 64."""
    img = kit.new(64, 64)
    _glow(img, [lambda d: d.ellipse((1, 1, 62, 62), fill=255)], rgb("#ff4a1e"), 4)
    d = ImageDraw.Draw(img)
    _rune_ring(d, (3, 3, 60, 60), rgb("#ffb040"), 2, 20)
    d.ellipse((11, 11, 52, 52), outline=rgb("#ffe070") + (255,), width=1)
    pts = []
    for k in range(5):
        a = -math.pi / 2 + k * 4 * math.pi / 5
        pts.append((31.5 + 20 * math.cos(a), 31.5 + 20 * math.sin(a)))
    d.line(pts + [pts[0]], fill=rgb("#ffe070") + (255,), width=2)
    return img


def column_emitter():
    """The column that fires small bullets: five small circles stacked on a beam of light, 24 x 240.
    The bullets start at the column's own edge, anywhere from its top down to 216 pixels below it, and are
    as wide as the column: so each one leaves from one of its circles, and a column cast facing left
    covers only the front of its caster."""
    w, h = 24, 240
    img = kit.new(w, h)
    _glow(img, [lambda d: d.rectangle((8, 4, 15, h - 5), fill=255)], rgb("#c08aff"), 3)
    d = ImageDraw.Draw(img)
    d.line([(11, 6), (11, h - 7)], fill=(240, 230, 255, 255), width=2)
    colours = [rgb(c) for c in ("#ff5a5a", "#ffb03a", "#ffe04a", "#5ae05a", "#5ab0ff")]
    for k, c in enumerate(colours):
        cy = 24 + k * 48
        _rune_ring(d, (1, cy - 14, 22, cy + 14), c, 2, 6, turn=k * 0.4)
        d.ellipse((7, cy - 5, 16, cy + 5), fill=tuple(kit.lift(c, 0.5)) + (255,))
    return img


# --------------------------------------------------------------------------------- flames

def flame(w, h, base_y, height, width, seed, colours=None):
    """A flame of tongues rising from base_y, height tall and width wide, centred."""
    img = kit.new(w, h)
    if height <= 0:
        return img
    r = kit.rng(seed)
    colours = colours or [rgb("#c8200c"), rgb("#ff6a1e"), rgb("#ffb43c"), rgb("#fff3a0")]
    cx = w / 2
    phases = [r.uniform(0, 6.28) for _ in range(3)]
    for layer, colour in enumerate(colours):
        s = 1.0 - layer * 0.24
        hw = width / 2 * s
        pts = []
        steps = 24
        for i in range(steps + 1):
            t = i / steps
            x = cx - hw + 2 * hw * t
            env = math.sin(math.pi * t) ** 0.8
            wob = 0.75 + 0.25 * math.sin(9 * t + phases[0]) + 0.12 * math.sin(21 * t + phases[1])
            top = base_y - height * s * env * wob
            pts.append((x, top))
        pts += [(cx + hw * 0.9, base_y), (cx - hw * 0.9, base_y)]
        _poly(img, pts, colour, kit.mul(colours[0], 0.6) if layer == 0 else None)
    return img


def ground_fire_sheet():
    """honooanime: fire burning on the ground, 5 cells of 96 x 80. It burns over the whole square it hits
    from its first frame: all but the outer 20, 18, 13, 12 and 12 columns, from row 20, 10, 5, 3 and 3
    down to the ground; so each step's flames reach that high, catching, growing, full, flickering and
    dying with smoke above them."""
    cells = []
    for k, (top, inset) in enumerate(((20, 20), (10, 18), (5, 13), (3, 12), (3, 12))):
        img = _flame_to(96, 80, 79, top, 96 - 2 * inset, 10 + k)
        if k == 4:
            d = ImageDraw.Draw(img)
            for x, y in ((30, 12), (52, 6), (66, 14)):
                d.ellipse((x - 5, y - 5, x + 5, y + 5), fill=rgb("#8a8a96") + (255,))
        cells.append(img)
    return kit.sheet(cells, 5, 96, 80)


def _flame_to(w, h, base, top, width, seed):
    """A flame from row base up to row top, width wide and centred: the flame of the least height that
    reaches top."""
    img = None
    for height in range((base - top) // 2, 2 * h):
        img = flame(w, h, base, height, width, seed)
        box = img.getbbox()
        if box is None or box[1] <= top + 1:
            break
    return img


def flame_sheet():
    """infe: the falling flame (cell 5) and the pillar of flame growing from the ground (cells 6 to 9).
    The falling flame comes to rest with its cell's bottom row on the ground, so its ball sits at the
    bottom of the cell; the pillars burn in the middle fifth of the cell from the ground up to a quarter,
    a half, three quarters and the whole of its height, where they hit."""
    cells = [None] * 25
    for k in range(5):
        cells[k] = _ember(96, 10 + 3 * k, seed=40 + k)
    cells[5] = _falling_flame()
    for k in range(4):
        cells[6 + k] = _pillar(72 - 24 * k, 50 + k)
    for k in range(10, 25):
        frac = 0.25 + 0.75 * abs(math.sin((k - 10) * 0.42))
        cells[k] = flame(96, 96, 95, 94 * frac, 30, 60 + k)
    return kit.sheet(cells, 5, 96, 96)


def _pillar(top, seed):
    """A pillar of flame from the bottom row up to row top, about as wide as the middle fifth."""
    return _flame_to(96, 96, 95, top, 22, seed)


def _ember(size, r, seed):
    img = kit.new(size, size)
    c = size // 2
    _glow(img, [lambda d: d.ellipse((c - r, c - r, c + r, c + r), fill=255)], rgb("#ff7a1e"), 3)
    rnd = kit.rng(seed)
    d = ImageDraw.Draw(img)
    for _ in range(6):
        x, y = rnd.randrange(c - r, c + r), rnd.randrange(c - r, c + r)
        d.rectangle((x, y, x + 1, y + 1), fill=rgb("#fff3a0") + (255,))
    return img


def _falling_flame():
    img = flame(96, 96, 84, 44, 30, 77)
    d = ImageDraw.Draw(img)
    d.ellipse((36, 71, 59, 94), fill=rgb("#ff6a1e") + (255,), outline=rgb("#8a1a08") + (255,))
    d.ellipse((42, 77, 53, 88), fill=rgb("#fff3a0") + (255,))
    return img


def fireball_sheet():
    """fire: fireballs, 25 cells of 96 x 96; the game uses cell 5, a fireball in the middle of its cell,
    where it hits (its hits ignore the outer 35 pixels). So a fireball shows 48 pixels right of and below
    the point its circle sends it from: that is where it burns, and the ball stays on it."""
    cells = []
    for k in range(25):
        size = 30 if k == 5 else 20 + (k * 7) % 20
        img = kit.new(96, 96)
        _glow(img, [lambda d, s=size: d.ellipse((48 - s // 2 - 4, 48 - s // 2 - 4, 48 + s // 2 + 4,
                                                    48 + s // 2 + 4), fill=255)], rgb("#ff5a1e"), 3)
        ball = fireball(size)
        img.alpha_composite(ball, (48 - size // 2, 48 - size // 2))
        cells.append(img)
    return kit.sheet(cells, 5, 96, 96)


# --------------------------------------------------------------------------------- ice

ICE = rgb("#a8e4ff")
ICE_EDGE = rgb("#2a6ab0")


def _shard(img, base, angle, length, width, colour=ICE):
    """A crystal: a long diamond from base in the direction angle (radians, 0 = up)."""
    bx, by = base
    dx, dy = math.sin(angle), -math.cos(angle)
    px, py = -dy, dx
    tip = (bx + dx * length, by + dy * length)
    mid = (bx + dx * length * 0.25, by + dy * length * 0.25)
    pts = [(bx, by), (mid[0] + px * width / 2, mid[1] + py * width / 2), tip,
           (mid[0] - px * width / 2, mid[1] - py * width / 2)]
    _poly(img, pts, colour, ICE_EDGE)
    d = ImageDraw.Draw(img)
    d.line([(mid[0] - px, mid[1] - py), (tip[0] - px * 0.5, tip[1] - py * 0.5)], fill=(255, 255, 255, 255))


def ice_cluster(size, height, seed, melt=0.0):
    """Crystals growing from the bottom of a size x size cell, the tallest height pixels high; the lower
    they are, the closer they stand round the middle, as the ice hits in a narrower strip while it is
    small."""
    img = kit.new(size, size)
    if height < 2:
        return img
    r = kit.rng(seed)
    base = size - 1
    cx = size / 2
    for k, (dx, tilt, scale) in enumerate(((-18, -0.5, 0.55), (16, 0.45, 0.6), (-8, -0.18, 0.85),
                                           (8, 0.2, 0.8), (0, 0.0, 1.0))):
        length = height * scale * (1 - 0.5 * melt)
        spread = min(1.0, 0.3 + 0.7 * height / 93)
        _shard(img, (cx + dx * spread, base + 2), tilt, length, max(6, length * 0.32))
    if melt:
        d = ImageDraw.Draw(img)
        for _ in range(int(8 * melt)):
            x = r.randrange(int(cx - 24), int(cx + 24))
            d.ellipse((x, base - 3, x + 5, base), fill=rgb("#6ac0ff") + (255,))
    return img


def ice_ground_sheet():
    cells = []
    for k in range(15):
        img = ice_cluster(96, 6 + k * 1.2, 70 + k)
        d = ImageDraw.Draw(img)
        rnd = kit.rng(90 + k)
        for _ in range(4 + k):
            x, y = rnd.randrange(8, 88), rnd.randrange(40, 92)
            d.line([(x - 2, y), (x + 2, y)], fill=(255, 255, 255, 255))
            d.line([(x, y - 2), (x, y + 2)], fill=(255, 255, 255, 255))
        cells.append(img)
    cells.append(ice_cluster(96, 22, 85))    # 15: just formed (hits only its lowest part)
    cells.append(ice_cluster(96, 62, 86))    # 16: half grown
    cells.append(ice_cluster(96, 93, 87))    # 17: full
    for k in range(7):
        cells.append(ice_cluster(96, 93 - k * 10, 88 + k, melt=(k + 1) / 7))
    return kit.sheet(cells, 5, 96, 96)


def big_crystal(size, grow, seed):
    """The ice burst's crystal: a cluster pointing down that falls; grow from 0 (sparkles) to 1. The
    game lets it fall on its top 20 rows and lays it to rest where those meet the ground, so the crystal
    forms in those rows, in the middle third where it hits, and stands on what it lands on instead of
    lying buried under it."""
    img = kit.new(size, size)
    c = size / 2
    d = ImageDraw.Draw(img)
    rnd = kit.rng(seed)
    n = int(12 * (1 - grow)) + 3
    for _ in range(n):
        a = rnd.uniform(0, 6.28)
        rr = (1 - grow) * 30 + 4
        x, y = c + rr * math.cos(a), 10 + rr * 0.5 * math.sin(a)
        d.line([(x - 3, y), (x + 3, y)], fill=(255, 255, 255, 255))
        d.line([(x, y - 3), (x, y + 3)], fill=(220, 244, 255, 255))
    if grow > 0.1:
        length = 19 * grow
        for dx, tilt, scale in ((-10, math.pi - 0.5, 0.6), (10, math.pi + 0.5, 0.6), (-5, math.pi - 0.2, 0.8),
                                (5, math.pi + 0.2, 0.8), (0, math.pi, 1.0)):
            _shard(img, (c + dx * grow, 0), tilt, length * scale, max(5, 10 * grow))
    return img


def ice_burst_sheet():
    cells = [big_crystal(96, k / 7, 100 + k) for k in range(8)]
    return kit.sheet(cells, 8, 96, 96)


def freeze_sheet():
    """frez2: mist gathering (0), the crystal growing (1, 2), the ice star (3), its shards (15 to 18),
    and between them the star breaking and single sparkles. The freeze hits all but the outer 5 pixels
    of its cell from its first frame on, so its mist fills that square and the growing crystal stands in
    it."""
    cells = [None] * 25
    cells[0] = _frost(96, 0)
    cells[1] = _frost(96, 1)
    cells[1].alpha_composite(_ice_star(96, 0.35))
    cells[2] = _frost(96, 2)
    cells[2].alpha_composite(_ice_star(96, 0.7))
    cells[3] = _ice_star(96, 1.0)
    cells[4] = _ice_star(96, 1.0, broken=True)
    for k in range(5, 15):
        cells[k] = _mist(96, k)
    for k, angle in zip(range(15, 25), (135, 45, 0, 90, 135, 45, 0, 90, 22, 67)):
        cells[k] = _shard_cell(96, math.radians(angle), k)
    return kit.sheet(cells, 5, 96, 96)


def _mist(size, seed):
    img = kit.new(size, size)
    rnd = kit.rng(200 + seed)
    shapes = []
    for _ in range(6):
        x, y, r = rnd.randrange(20, 76), rnd.randrange(20, 76), rnd.randrange(8, 16)
        shapes.append(lambda d, x=x, y=y, r=r: d.ellipse((x - r, y - r, x + r, y + r), fill=160))
    _glow(img, shapes, rgb("#d8f0ff"), 4)
    d = ImageDraw.Draw(img)
    for _ in range(5):
        x, y = rnd.randrange(16, 80), rnd.randrange(16, 80)
        d.point((x, y), fill=(255, 255, 255, 255))
    return img


def _frost(size, seed):
    """A freezing mist filling the cell but its outer 5 pixels."""
    img = kit.new(size, size)
    rnd = kit.rng(300 + seed)
    shapes = [lambda d: d.rectangle((12, 12, size - 13, size - 13), fill=120)]
    for _ in range(8):
        x, y, r = rnd.randrange(20, 76), rnd.randrange(20, 76), rnd.randrange(10, 16)
        shapes.append(lambda d, x=x, y=y, r=r: d.ellipse((x - r, y - r, x + r, y + r), fill=200))
    _glow(img, shapes, rgb("#d8f0ff"), 4)
    img.paste(kit.CLEAR, (0, 0, size, 5))
    img.paste(kit.CLEAR, (0, size - 5, size, size))
    img.paste(kit.CLEAR, (0, 0, 5, size))
    img.paste(kit.CLEAR, (size - 5, 0, size, size))
    d = ImageDraw.Draw(img)
    for _ in range(9):
        x, y = rnd.randrange(8, size - 8), rnd.randrange(8, size - 8)
        d.point((x, y), fill=(255, 255, 255, 255))
    return img


def _ice_star(size, grow, broken=False):
    img = kit.new(size, size)
    c = size / 2
    _glow(img, [lambda d: d.ellipse((c - 40 * grow, c - 40 * grow, c + 40 * grow, c + 40 * grow), fill=200)],
          rgb("#8ad8ff"), 4)
    for k in range(8):
        a = k * math.pi / 4 + (0.15 if broken and k % 2 else 0)
        length = (40 if k % 2 == 0 else 28) * grow
        if broken:
            length *= 0.8
        _shard(img, (c, c), a, length, 8 + 6 * grow)
    d = ImageDraw.Draw(img)
    d.ellipse((c - 6 * grow - 2, c - 6 * grow - 2, c + 6 * grow + 2, c + 6 * grow + 2),
              fill=(240, 252, 255, 255), outline=ICE_EDGE + (255,))
    return img


def _shard_cell(size, angle, seed):
    """A double-pointed ice shard through the middle of the cell at angle (0 = upright, 90 = level)."""
    img = kit.new(size, size)
    c = size / 2
    for a in (angle, angle + math.pi):
        _shard(img, (c, c), a, 18, 12)
    return img


# --------------------------------------------------------------------------------- stack and wind

def stack_sheet():
    """stack: a wall of stacked energy plates at the front (right) edge of the cell that rolls forward.
    The game draws the cell 60 pixels below the owner's top, so with the last boss standing the floor
    runs along row 24 of the cell, and the wall hits only in its front strip, from 5, 15, 25 and 35
    rows below the cell's top as it shrinks. What can touch someone on that floor is the part of the strip
    above row 24: the wall stands from row 5 (cells 19 and 18), then from row 15 (cell 17), down to the
    floor line; from cell 16 on its strip lies wholly below the floor, and only sparks settle on it."""
    cells = [None] * 25
    tops = {19: 5, 18: 5, 17: 15}
    for k in range(25):
        if k in tops:
            cells[k] = _wall(96, tops[k], 23)
        elif k in (16, 15):
            cells[k] = _wall_sparks(96, 40 + k)
        else:
            cells[k] = _wall(96, 5 + (k % 3) * 5, 23)
    return kit.sheet(cells, 5, 96, 96)


def _wall(size, top, bottom):
    """Plates from row top to row bottom in the front strip (columns 84 to 92), trails behind them."""
    img = kit.new(size, size)
    _glow(img, [lambda d: d.rectangle((size - 14, top, size - 4, bottom - 1), fill=255)], rgb("#c060ff"), 1)
    d = ImageDraw.Draw(img)
    for y in range(top, bottom, 6):
        d.rectangle((size - 12, y, size - 4, min(bottom, y + 4)), fill=rgb("#f0d8ff") + (255,),
                    outline=rgb("#7a2ac0") + (255,))
    for y in range(top + 2, bottom - 1, 6):
        d.line([(size - 34, y), (size - 15, y)], fill=rgb("#d8a8ff") + (255,), width=1)
    return img


def _wall_sparks(size, seed):
    """The wall sunk below the floor: a few sparks on the floor line where it rolls."""
    img = kit.new(size, size)
    rnd = kit.rng(seed)
    d = ImageDraw.Draw(img)
    for _ in range(5):
        x, y = rnd.randrange(size - 16, size - 3), rnd.randrange(20, 24)
        d.point((x, y), fill=rgb("#f0d8ff") + (255,))
    return img


def whirlwind(width, height, base, grow, fade, seed):
    """A whirlwind from row 3 down to its foot at row base: stacked ellipses, wider toward the top,
    within the columns 13 to 82 where it hits."""
    img = kit.new(width, height)
    tall = base - 3
    rnd = kit.rng(seed)
    d = ImageDraw.Draw(img)
    rings = 11
    colour_out = kit.mix(rgb("#e8f8ff"), rgb("#a8c8e0"), fade)
    for k in range(rings):
        t = k / (rings - 1)
        y = base - 4 - t * (tall - 8)
        rx = 12 + 21 * t * (0.7 + 0.3 * grow)
        cx = width / 2 + 2 * math.sin(t * 5 + seed)
        if fade and rnd.random() < fade * 0.7:
            continue
        d.ellipse((cx - rx, y - 4, cx + rx, y + 4), outline=colour_out + (255,), width=2)
        d.arc((cx - rx + 3, y - 3, cx + rx - 3, y + 3), 200, 340, fill=rgb("#6aa8d8") + (255,), width=1)
    for _ in range(int(10 * (1 - fade))):
        x, y = rnd.randrange(20, width - 25), rnd.randrange(6, base - 4)
        d.line([(x, y), (x + 5, y - 2)], fill=(255, 255, 255, 255))
    return img


def wind_sheet():
    """efe_wind02: the game draws the wind from its owner's top, so with the last boss standing the floor
    runs along row 84, and it hits from row 3 to row 124 of the cell while the wind rises: 2 pixels by the
    end of cell 0, 6 by the end of cell 1, 12, then 21, and from 23 to 127 pixels in cell 4. Each cell
    stands the whole height down to the floor line where it is at that time, so the wind shows all of
    what can reach someone on the floor and never sinks into it; the last cells lift off and fade."""
    steps = ((83, 0.1), (85, 0.3), (90, 0.55), (97, 0.8), (106, 1.0))
    cells = [whirlwind(96, 128, base, g, 0.0, k) for k, (base, g) in enumerate(steps)]
    cells += [whirlwind(96, 128, 106, 1.0, f, 5 + k) for k, f in enumerate((0.3, 0.6, 0.85))]
    return kit.sheet(cells, 8, 96, 128)


# --------------------------------------------------------------------------------- the whole set

def landing_shot(img, w, h):
    """A thrown fire or ice keeps its picture's top-left where it lands and burns or freezes there as a
    cell of its ground sheet: so its picture has the cell's size, the shot at the bottom middle."""
    out = kit.new(w, h)
    out.alpha_composite(img, ((w - img.width) // 2, h - img.height - 2))
    return out


def pictures():
    rainbow = [rgb(c) for c in ("#ff4a4a", "#ff9a2a", "#ffe02a", "#6ae03a", "#2ad0c0", "#3a8aff",
                                "#8a5aff", "#ff5ad0")]
    return {
        "hikkaki.png": claw(),
        "tama1.png": pellet(),
        "tama2.png": homing_orb(),
        "tama3long2.png": beam(240, 14, rgb("#6a2ab0"), rgb("#c080ff")),
        "honoo.png": landing_shot(fireball(24), 96, 80),
        "honooanime.png": ground_fire_sheet(),
        "koori.png": landing_shot(ice_shot(), 96, 96),
        "koorianime.png": ice_ground_sheet(),
        "syake.png": salmon(),
        "mahoujinA.png": standing_circle(rgb("#5ae07a"), rgb("#2aa04a"), rgb("#d0ffd8"), "diamond"),
        # Kanata's level shot sends its second beam and its last stars from 10 rows above the circle's
        # bottom: at 70 rows that is 20 px above her feet, in the body of a player standing on her floor.
        "mahoujinS.png": standing_circle(rgb("#7ab8ff"), rgb("#2a5ad8"), rgb("#e0f0ff"), "star",
                                         h=70, ring_h=70),
        "tama-pin.png": pin(),
        "tama-hosi.png": star_shot(),
        "tamalong2.png": beam(200, 10, rgb("#ff5aa8"), rgb("#ffc0e0")),
        "tamalong3.png": beam(300, 20, rgb("#2a6ad8"), rgb("#8ad0ff")),
        "efe_ice01.png": ice_burst_sheet(),
        "mahoujinB.png": rolling_circle(),
        "infe.png": flame_sheet(),
        "fire.png": fireball_sheet(),
        "frez2.png": freeze_sheet(),
        "mahoujinS2.png": column_emitter(),
        "tamay.png": kit.sheet([small_bullet(c) for c in rainbow], 4, 24, 24),
        "icewave.png": ice_wave(),
        "nikukyu.png": paw_print(),
        "counter.png": counter_sign(),
        "tama4.png": fast_shot(),
        "misile.png": missile(),
        "tama5.png": bomb(),
        "stack.png": stack_sheet(),
        "ring.png": ring(),
        "efe_wind02.png": wind_sheet(),
        "nuclear.png": explosion(),
        "fire2.png": fire_drop(),
    }


def write(out_dir):
    for name, img in pictures().items():
        kit.save_png(img, out_dir, name)


TASKS = [("attacks", write)]
