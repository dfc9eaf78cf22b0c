"""The backgrounds, opaque JPEGs: the stage backgrounds (640 x 480), the three panoramas that scroll
with the camera (pano1 and pano2 1600 wide, hiroba 1280), the train carriage, the story scenes and the
title strip (640 x 640, seamless left to right, since the title scrolls it and draws it from y -150).
They are painted in layers (sky, far shapes, near shapes) a little softer and paler than the sprites,
so that the sprites stand out in front of them."""


from PIL import Image, ImageDraw, ImageFilter

from . import kit
from .kit import rgb

W, H = 640, 480


# --------------------------------------------------------------------------------- helpers

def sky(w, h, top, bottom, middle=None):
    stops = [(0, top), (1, bottom)] if middle is None else [(0, top), (0.6, middle), (1, bottom)]
    return kit.vgradient((w, h), stops)


def clouds(img, rnd, count, y_range, colour=(250, 250, 255), size=(40, 90)):
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    for _ in range(count):
        x = rnd.randrange(-40, img.width)
        y = rnd.randrange(*y_range)
        s = rnd.randrange(*size)
        for k in range(5):
            dx = (k - 2) * s * 0.35
            r = s * (0.35 if k in (0, 4) else 0.5)
            d.ellipse((x + dx - r, y - r * 0.8, x + dx + r, y + r * 0.6), fill=colour + (235,))
        d.rectangle((x - s * 0.8, y, x + s * 0.8, y + s * 0.25), fill=colour + (235,))
    img.paste(layer.filter(ImageFilter.GaussianBlur(1.2)), (0, 0), layer.filter(ImageFilter.GaussianBlur(1.2)))


def hills(img, base, amp, waves, colour, phase=0.0, period=None):
    d = ImageDraw.Draw(img)
    ys = kit.ridge(img.width, base, amp, waves, phase, period)
    kit.fill_below(d, ys, colour, img.height)
    return ys


def round_tree(d, x, ground, size, leaf, trunk):
    d.rectangle((x - size * 0.12, ground - size * 0.9, x + size * 0.12, ground), fill=trunk)
    for dx, dy, r in ((0, -1.3, 0.55), (-0.35, -1.0, 0.45), (0.35, -1.0, 0.45), (0, -0.85, 0.5)):
        d.ellipse((x + dx * size - r * size, ground + dy * size - r * size,
                   x + dx * size + r * size, ground + dy * size + r * size), fill=leaf)


def pine(d, x, ground, size, leaf, trunk=None, snow=None):
    if trunk:
        d.rectangle((x - size * 0.08, ground - size * 0.3, x + size * 0.08, ground), fill=trunk)
    for k in range(3):
        top = ground - size * (1.3 - k * 0.3)
        bottom = ground - size * (0.25 + (2 - k) * 0.22)
        half = size * (0.25 + k * 0.12)
        d.polygon([(x, top), (x + half, bottom), (x - half, bottom)], fill=leaf)
        if snow:
            d.polygon([(x, top), (x + half * 0.45, top + (bottom - top) * 0.45),
                       (x - half * 0.45, top + (bottom - top) * 0.45)], fill=snow)


def building(d, x0, y0, x1, y1, wall, window, rnd, lit=0.0, roof=None):
    d.rectangle((x0, y0, x1, y1), fill=wall)
    if roof:
        d.polygon([(x0 - 6, y0), ((x0 + x1) / 2, y0 - (x1 - x0) * 0.35), (x1 + 6, y0)], fill=roof)
    for y in range(int(y0) + 10, int(y1) - 14, 22):
        for x in range(int(x0) + 8, int(x1) - 12, 18):
            c = rgb("#ffe8a0") if rnd.random() < lit else window
            d.rectangle((x, y, x + 9, y + 12), fill=c)


def soften(img, amount=0.15, toward=(210, 225, 245)):
    """Backgrounds sit behind the sprites: pale them a little toward the haze colour."""
    haze = Image.new("RGB", img.size, toward)
    return Image.blend(img, haze, amount)


# --------------------------------------------------------------------------------- stages

def rainbow_meadow():
    rnd = kit.rng(1)
    img = sky(W, H, rgb("#5aa8f0"), rgb("#cfe8ff"))
    d = ImageDraw.Draw(img)
    for k, c in enumerate(("#ff6a6a", "#ffb04a", "#ffe85a", "#7ae07a", "#5ab0ff", "#8a7aff")):
        r = 330 - k * 12
        d.arc((320 - r, 360 - r, 320 + r, 360 + r), 180, 360, fill=rgb(c), width=12)
    img = Image.blend(img, sky(W, H, rgb("#5aa8f0"), rgb("#cfe8ff")), 0.35)
    clouds(img, rnd, 6, (40, 200))
    hills(img, 330, 22, [(1, 1, 0.3), (3, 0.4, 1.2)], rgb("#8ad08a"))
    hills(img, 380, 18, [(2, 1, 2.0), (5, 0.3, 0.5)], rgb("#5ab85a"))
    d = ImageDraw.Draw(img)
    for x in (60, 180, 470, 590):
        round_tree(d, x, 392 + rnd.randrange(-6, 6), 34, rgb("#3a9a4a"), rgb("#7a5230"))
    for _ in range(80):
        x, y = rnd.randrange(W), rnd.randrange(400, H)
        d.point((x, y), fill=rnd.choice((rgb("#ffe85a"), rgb("#ffffff"), rgb("#ff9ab8"))))
    return soften(img, 0.08)


def forest(dark=False):
    rnd = kit.rng(2 if not dark else 3)
    top, bottom = (rgb("#9ad8a0"), rgb("#e8f8d0")) if not dark else (rgb("#3a6a4a"), rgb("#a8c890"))
    img = sky(W, H, top, bottom)
    d = ImageDraw.Draw(img)
    layers = [(rgb("#8ac890"), 300, 0.7), (rgb("#5aa868"), 340, 0.85), (rgb("#3a8a4a"), 390, 1.0)]
    if dark:
        layers = [(rgb("#5a8a68"), 290, 0.7), (rgb("#3a6a4a"), 330, 0.85), (rgb("#24503a"), 380, 1.0)]
        for k in range(5):
            x = 80 + k * 130
            d.polygon([(x, 0), (x + 40, 0), (x + 140, H), (x + 60, H)], fill=kit.mix(top, (255, 250, 200), 0.25))
        img = img.filter(ImageFilter.GaussianBlur(6))
        d = ImageDraw.Draw(img)
    for colour, ground, scale in layers:
        d.rectangle((0, ground, W, H), fill=colour)
        x = rnd.randrange(-20, 20)
        while x < W + 40:
            size = rnd.randrange(40, 70) * scale
            d.rectangle((x - size * 0.1, ground - size * 1.6, x + size * 0.1, ground + 4),
                        fill=kit.mul(colour, 0.7))
            for dx, dy, r in ((0, -1.9, 0.6), (-0.4, -1.5, 0.5), (0.4, -1.5, 0.5), (0, -1.3, 0.55)):
                d.ellipse((x + dx * size - r * size, ground + dy * size - r * size,
                           x + dx * size + r * size, ground + dy * size + r * size), fill=colour)
            x += int(size * rnd.uniform(0.9, 1.4))
    for _ in range(60):
        x, y = rnd.randrange(W), rnd.randrange(400, H)
        d.ellipse((x, y, x + 3, y + 3), fill=rgb("#f8f0a0") if not dark else rgb("#c8e8a0"))
    return soften(img, 0.1)


def snowy_mountains():
    rnd = kit.rng(4)
    img = sky(W, H, rgb("#8ab8e8"), rgb("#e8f2ff"))
    d = ImageDraw.Draw(img)
    for base, amp, colour, snow in ((250, 90, rgb("#a8b8d8"), rgb("#f4f8ff")),
                                    (320, 60, rgb("#8898c0"), rgb("#e8f0ff"))):
        ys = kit.ridge(W, base, amp, [(1.5, 1, rnd.uniform(0, 6)), (4, 0.35, rnd.uniform(0, 6))])
        kit.fill_below(d, ys, colour, H)
        kit.fill_below(d, [min(y + 38, H) if y < base - 20 else H for y in ys], colour, H)
        snowline = [y + 26 for y in ys]
        pts = [(x, y) for x, y in enumerate(ys)] + [(x, s) for x, s in reversed(list(enumerate(snowline)))]
        d.polygon(pts, fill=snow)
    d.rectangle((0, 400, W, H), fill=rgb("#f0f6ff"))
    for x in range(10, W, 46):
        pine(d, x + rnd.randrange(-8, 8), 404, rnd.randrange(34, 48), rgb("#3a6a6a"), rgb("#5a4030"),
             rgb("#f4f8ff"))
    for _ in range(160):
        x, y = rnd.randrange(W), rnd.randrange(H)
        d.ellipse((x, y, x + 2, y + 2), fill=(255, 255, 255))
    return soften(img, 0.06)


def grassland(kind):
    """sougen1 morning, sougen2 afternoon, sougen3 sunset."""
    rnd = kit.rng(5 + kind)
    if kind == 1:
        img = sky(W, H, rgb("#7ac0f0"), rgb("#fff0d8"))
    elif kind == 2:
        img = sky(W, H, rgb("#4a98e8"), rgb("#d8ecff"))
    else:
        img = sky(W, H, rgb("#4a4a8a"), rgb("#ffb070"), rgb("#e87a6a"))
    d = ImageDraw.Draw(img)
    if kind == 3:
        d.ellipse((400, 250, 480, 330), fill=rgb("#ffe0a0"))
    else:
        d.ellipse((500, 50, 560, 110), fill=rgb("#fff8d8"))
    clouds(img, rnd, 5, (40, 180), (255, 236, 220) if kind == 3 else (250, 250, 255))
    far = rgb("#9ac890") if kind != 3 else rgb("#8a6a6a")
    near = rgb("#7ab860") if kind != 3 else rgb("#6a5050")
    hills(img, 330, 10, [(2, 1, 0.5), (5, 0.5, 1.0)], far)
    d = ImageDraw.Draw(img)
    for x in (90, 130, 520):
        round_tree(d, x, 334, 22, kit.mul(far, 0.8), kit.mul(far, 0.6))
    hills(img, 370, 8, [(1, 1, 1.0), (3, 0.6, 2.0)], near)
    d = ImageDraw.Draw(img)
    for _ in range(300):
        x, y = rnd.randrange(W), rnd.randrange(372, H)
        d.line([(x, y), (x + rnd.randrange(-2, 3), y - rnd.randrange(3, 8))], fill=kit.mul(near, 1.2))
    return soften(img, 0.08)


def town_outskirts():
    """pano1: fields and farmhouses giving way to the first houses of town, 1600 wide."""
    w = 1600
    rnd = kit.rng(8)
    img = sky(w, H, rgb("#6ab0f0"), rgb("#e0f0ff"))
    clouds(img, rnd, 14, (30, 200))
    hills(img, 300, 18, [(3, 1, 0.2), (7, 0.4, 1.0)], rgb("#a0c8a0"))
    d = ImageDraw.Draw(img)
    for k in range(16):
        x = 40 + k * 100 + rnd.randrange(-20, 20)
        if x < 800:
            building(d, x, 300, x + 50, 350, rgb("#f0e0c8"), rgb("#8aa8c8"), rnd, roof=rgb("#b04a3a"))
        else:
            top = 240 - (x - 800) // 12
            building(d, x, top, x + 70, 350, rgb("#d8d8e0"), rgb("#7a98b8"), rnd)
    hills(img, 350, 6, [(4, 1, 0.0)], rgb("#7ab860"))
    d = ImageDraw.Draw(img)
    for k in range(0, w, 40):
        d.line([(k, 352), (k, 372)], fill=rgb("#a88a60"), width=3)
    d.line([(0, 358), (w, 358)], fill=rgb("#a88a60"), width=2)
    return soften(img, 0.1)


def town_street():
    """pano2: a street of shops and flats, 1600 wide."""
    w = 1600
    rnd = kit.rng(9)
    img = sky(w, H, rgb("#7ab8f0"), rgb("#f0f4ff"))
    clouds(img, rnd, 10, (20, 120))
    d = ImageDraw.Draw(img)
    x = 0
    while x < w:
        bw = rnd.randrange(60, 120)
        top = rnd.randrange(120, 220)
        building(d, x, top, x + bw, 400, rgb("#b8bcc8"), rgb("#8aa0c0"), rnd)
        x += bw + rnd.randrange(0, 10)
    x = 0
    colours = [rgb(c) for c in ("#f0c8a0", "#c8e0b0", "#f0b0b8", "#b8d0f0", "#f0e0a0")]
    while x < w:
        bw = rnd.randrange(90, 150)
        top = rnd.randrange(220, 290)
        c = rnd.choice(colours)
        building(d, x, top, x + bw, 400, c, rgb("#6a88b0"), rnd)
        d.rectangle((x + 6, 340, x + bw - 6, 352), fill=kit.mul(c, 0.75))       # awning
        for k in range(x + 6, x + bw - 6, 12):
            d.rectangle((k, 340, k + 5, 352), fill=(250, 250, 250))
        d.rectangle((x + 14, 358, x + bw - 14, 400), fill=rgb("#5a7090"))
        x += bw + 6
    d.rectangle((0, 400, w, H), fill=rgb("#9a9ea8"))
    for k in range(0, w, 80):
        d.rectangle((k, 440, k + 40, 446), fill=rgb("#f0f0f0"))
    for k in range(30, w, 200):
        d.rectangle((k, 300, k + 4, 400), fill=rgb("#5a5e68"))
        d.ellipse((k - 6, 290, k + 10, 304), fill=rgb("#fff0b0"))
    return soften(img, 0.12)


def plaza():
    """hiroba: a town square with a fountain, flower beds and a clock tower, 1280 wide."""
    w = 1280
    rnd = kit.rng(10)
    img = sky(w, H, rgb("#5a98e0"), rgb("#f8e8d8"))
    clouds(img, rnd, 8, (30, 140))
    d = ImageDraw.Draw(img)
    for x in range(0, w, 110):
        building(d, x, rnd.randrange(180, 240), x + 100, 360, rgb("#e0d0c0"), rgb("#8aa0c0"), rnd,
                 roof=rgb("#8a5a4a"))
    # Clock tower in the middle.
    d.rectangle((600, 80, 680, 360), fill=rgb("#c8b8a0"))
    d.polygon([(590, 80), (640, 20), (690, 80)], fill=rgb("#6a4a3a"))
    d.ellipse((615, 100, 665, 150), fill=(250, 250, 240), outline=rgb("#4a3a2a"), width=3)
    d.line([(640, 125), (640, 108)], fill=rgb("#2a2a2a"), width=3)
    d.line([(640, 125), (654, 125)], fill=rgb("#2a2a2a"), width=3)
    d.rectangle((0, 360, w, H), fill=rgb("#d8c8b0"))
    for y in range(360, H, 16):
        for x in range((y // 16 % 2) * 16, w, 32):
            d.rectangle((x, y, x + 15, y + 15), fill=rgb("#c8b8a0"))
    # Fountains and flower beds.
    for fx in (300, 980):
        d.ellipse((fx - 70, 370, fx + 70, 410), fill=rgb("#a8a8b0"))
        d.ellipse((fx - 60, 374, fx + 60, 404), fill=rgb("#7ac0f0"))
        d.rectangle((fx - 6, 330, fx + 6, 390), fill=rgb("#a8a8b0"))
        for k in range(-3, 4):
            d.arc((fx + k * 10 - 20, 320, fx + k * 10 + 20, 390), 200, 340, fill=rgb("#d8f0ff"), width=2)
    for fx in (120, 480, 800, 1160):
        d.rectangle((fx - 50, 420, fx + 50, 440), fill=rgb("#7a5a3a"))
        for k in range(-45, 50, 10):
            d.ellipse((fx + k - 4, 412, fx + k + 4, 420), fill=rnd.choice((rgb("#ff6a8a"), rgb("#ffd04a"),
                                                                             rgb("#ffffff"))))
    return soften(img, 0.1)


def train_interior():
    """syanai: inside a carriage: windows with sky and a blur of fields, seats, straps."""
    rnd = kit.rng(11)
    img = Image.new("RGB", (W, H), rgb("#e8e4d8"))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, W, 40), fill=rgb("#c8c4b8"))
    for x in range(20, W, 160):
        d.rounded_rectangle((x, 90, x + 130, 250), 10, fill=rgb("#8a96a8"))
        win = sky(122, 152, rgb("#7ab8f0"), rgb("#e0f0ff"))
        wd = ImageDraw.Draw(win)
        wd.rectangle((0, 110, 122, 152), fill=rgb("#8ac870"))
        for k in range(6):
            yy = 100 + rnd.randrange(-8, 8)
            wd.line([(rnd.randrange(0, 100), yy), (rnd.randrange(60, 122), yy)], fill=rgb("#c8e8b0"), width=2)
        img.paste(win, (x + 4, 94))
        d.line([(x + 65, 90), (x + 65, 250)], fill=rgb("#8a96a8"), width=4)
    d.rectangle((0, 50, W, 58), fill=rgb("#b0b8c4"))
    for x in range(40, W, 60):
        d.line([(x, 58), (x, 90)], fill=rgb("#9aa2b0"), width=2)
        d.ellipse((x - 9, 88, x + 9, 106), outline=rgb("#f0f0f0"), width=3)
    d.rectangle((0, 300, W, 360), fill=rgb("#3a6a9a"))
    d.rectangle((0, 290, W, 304), fill=rgb("#4a7aaa"))
    for x in range(0, W, 8):
        d.line([(x, 306), (x, 358)], fill=rgb("#345e8a"))
    d.rectangle((0, 360, W, H), fill=rgb("#8a8478"))
    d.rectangle((0, 360, W, 368), fill=rgb("#6a6458"))
    return soften(img, 0.08)


# --------------------------------------------------------------------------------- story scenes

def power_plant():
    rnd = kit.rng(12)
    img = sky(W, H, rgb("#2a3a6a"), rgb("#f0a070"), rgb("#8a6a9a"))
    d = ImageDraw.Draw(img)
    for x, wdt, top in ((60, 70, 150), (180, 90, 120), (420, 80, 140)):
        d.polygon([(x, 420), (x + 10, top), (x + wdt - 10, top), (x + wdt, 420)], fill=rgb("#8a8a98"))
        d.ellipse((x + 10, top - 8, x + wdt - 10, top + 8), fill=rgb("#6a6a78"))
        for k in range(4):
            cx = x + wdt / 2 + k * 14
            cy = top - 20 - k * 22
            d.ellipse((cx - 18 - k * 4, cy - 12 - k * 3, cx + 18 + k * 4, cy + 12 + k * 3),
                      fill=kit.mix(rgb("#e8e0e8"), rgb("#a89ab0"), k / 4))
    d.rectangle((300, 240, 400, 420), fill=rgb("#6a7080"))
    d.rectangle((310, 60, 330, 240), fill=rgb("#5a6070"))
    for y in range(70, 240, 24):
        d.rectangle((310, y, 330, y + 6), fill=rgb("#e04040"))
    d.rectangle((0, 330, W, 350), fill=rgb("#7a8090"))
    for x in range(0, W, 30):
        d.line([(x, 330), (x + 15, 350)], fill=rgb("#5a6070"), width=2)
    for x in range(520, 640, 24):
        d.line([(x, 200), (x + 12, 420)], fill=rgb("#4a5060"), width=3)
        d.line([(x + 24, 200), (x + 12, 420)], fill=rgb("#4a5060"), width=3)
    d.line([(500, 200), (640, 200)], fill=rgb("#4a5060"), width=3)
    d.rectangle((0, 420, W, H), fill=rgb("#5a5a62"))
    for _ in range(40):
        x, y = rnd.randrange(300, 400), rnd.randrange(250, 410)
        d.rectangle((x, y, x + 6, y + 4), fill=rgb("#ffe080") if rnd.random() < 0.5 else rgb("#4a5060"))
    return soften(img, 0.06)


def apartment():
    """mansyon: a block of flats at dusk, lights coming on."""
    rnd = kit.rng(13)
    img = sky(W, H, rgb("#3a3a7a"), rgb("#ffb890"), rgb("#b07aa0"))
    d = ImageDraw.Draw(img)
    for x in (0, 470):
        building(d, x, 200, x + 170, 420, rgb("#6a6a80"), rgb("#4a4a60"), rnd, lit=0.3)
    d.rectangle((170, 60, 470, 420), fill=rgb("#e0d8d0"))
    for row in range(10):
        y = 76 + row * 34
        d.rectangle((170, y + 22, 470, y + 26), fill=rgb("#b8b0a8"))
        for col in range(6):
            x = 186 + col * 48
            c = rgb("#ffe8a0") if rnd.random() < 0.45 else rgb("#6a7a9a")
            d.rectangle((x, y, x + 30, y + 20), fill=c)
    d.rectangle((290, 360, 350, 420), fill=rgb("#8a6a4a"))
    d.rectangle((0, 420, W, H), fill=rgb("#8a8a90"))
    for x in (120, 520):
        round_tree(d, x, 430, 40, rgb("#3a6a4a"), rgb("#5a4030"))
    return soften(img, 0.05)


def living_room_tv():
    """s_tv: a living room in the evening; the television shows the news of a strange power cut."""
    img = Image.new("RGB", (W, H), rgb("#f0e0c8"))
    d = ImageDraw.Draw(img)
    for x in range(0, W, 24):
        d.line([(x, 0), (x, 330)], fill=rgb("#e8d4b8"), width=2)
    d.rectangle((0, 330, W, H), fill=rgb("#b88a5a"))
    for y in range(340, H, 20):
        d.line([(0, y), (W, y)], fill=rgb("#a8784a"), width=2)
    # Window with the evening sky.
    win = sky(160, 140, rgb("#3a3a7a"), rgb("#ffa070"))
    img.paste(win, (440, 60))
    d.rectangle((436, 56, 604, 204), outline=rgb("#8a6a4a"), width=6)
    d.line([(520, 60), (520, 200)], fill=rgb("#8a6a4a"), width=4)
    # Television on its stand.
    d.rectangle((120, 300, 360, 380), fill=rgb("#6a4a3a"))
    d.rounded_rectangle((140, 150, 340, 300), 8, fill=rgb("#2a2a34"))
    screen = sky(176, 120, rgb("#3a6ab0"), rgb("#8ab0e0"))
    sd = ImageDraw.Draw(screen)
    sd.rectangle((0, 90, 176, 120), fill=rgb("#e04040"))
    sd.rectangle((10, 98, 120, 112), fill=(250, 250, 250))
    sd.ellipse((70, 20, 106, 56), fill=rgb("#f0d0b0"))
    sd.rectangle((60, 56, 116, 90), fill=rgb("#2a3a5a"))
    img.paste(screen, (152, 162))
    # Sofa.
    d.rounded_rectangle((380, 300, 640, 400), 20, fill=rgb("#5a8a6a"))
    d.rounded_rectangle((390, 260, 640, 320), 20, fill=rgb("#6a9a7a"))
    return soften(img, 0.06)


def station():
    """eki: a station platform with a train standing, signs and a roof."""
    rnd = kit.rng(14)
    img = sky(W, H, rgb("#7ab8f0"), rgb("#e8f4ff"))
    d = ImageDraw.Draw(img)
    clouds(img, rnd, 4, (20, 80))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 90, W, 110), fill=rgb("#6a7080"))
    for x in range(40, W, 150):
        d.rectangle((x, 110, x + 10, 380), fill=rgb("#8a909c"))
    # The train.
    d.rounded_rectangle((-20, 200, 660, 360), 14, fill=rgb("#e8ecf0"))
    d.rectangle((-20, 300, 660, 318), fill=rgb("#2a9a5a"))
    for x in range(10, W, 110):
        d.rectangle((x, 222, x + 70, 272), fill=rgb("#8ab8e0"))
        d.rectangle((x + 80, 222, x + 100, 330), fill=rgb("#c8ccd4"))
    # Platform.
    d.rectangle((0, 370, W, H), fill=rgb("#b8b4a8"))
    d.rectangle((0, 370, W, 382), fill=rgb("#ffd23c"))
    for x in range(0, W, 12):
        d.rectangle((x, 372, x + 6, 380), fill=rgb("#e0b020"))
    # Sign.
    d.rectangle((250, 130, 390, 170), fill=(250, 250, 250), outline=rgb("#2a4a8a"), width=3)
    d.rectangle((256, 156, 384, 164), fill=rgb("#2a9a5a"))
    for x in range(264, 380, 14):
        d.rectangle((x, 138, x + 8, 150), fill=rgb("#2a2a34"))
    return soften(img, 0.08)


def title_strip():
    """The title's strip: mountains under a morning sky, 640 x 640, repeating seamlessly left to right;
    the title draws it from y -150, so the lower 480 rows are the ones seen."""
    w, h = 640, 640
    rnd = kit.rng(15)
    img = sky(w, h, rgb("#3a6ad0"), rgb("#ffe0b0"), rgb("#8ac0f0"))
    d = ImageDraw.Draw(img)
    for k in range(12):
        x = (k * 97 + 23) % w
        y = 180 + (k * 53) % 160
        for dx in (-w, 0, w):
            d.ellipse((x + dx - 40, y - 12, x + dx + 40, y + 12), fill=(250, 246, 255))
    ridges = [(330, 80, rgb("#a8b0d8"), [(2, 1, 0.3), (5, 0.4, 1.0)]),
              (400, 60, rgb("#7a88c0"), [(3, 1, 2.0), (7, 0.3, 0.4)]),
              (470, 40, rgb("#5a8a7a"), [(4, 1, 1.0), (9, 0.3, 2.2)]),
              (540, 24, rgb("#3a7a4a"), [(5, 1, 0.7), (11, 0.4, 1.5)])]
    for base, amp, colour, waves in ridges:
        ys = kit.ridge(w, base, amp, waves, period=w)
        kit.fill_below(d, ys, colour, h)
        if base == 330:
            for x, y in enumerate(ys):
                if y < base - 40:
                    d.line([(x, y), (x, y + (base - 40 - y) * 0.6)], fill=rgb("#f4f8ff"))
    for k in range(0, w, 32):
        pine(d, k + 10, 600 + (k * 7) % 12, 40, rgb("#2a5a3a"))
    return img


BACKGROUNDS = [
    ("niji.jpg", rainbow_meadow),
    ("mori.jpg", forest),
    ("mori2.jpg", lambda: forest(dark=True)),
    ("yukiyama.jpg", snowy_mountains),
    ("sougen1.jpg", lambda: grassland(1)),
    ("sougen2.jpg", lambda: grassland(2)),
    ("sougen3.jpg", lambda: grassland(3)),
    ("pano1.jpg", town_outskirts),
    ("pano2.jpg", town_street),
    ("hiroba.jpg", plaza),
    ("syanai.jpg", train_interior),
    ("hatsudensyo_007_S2.jpg", power_plant),
    ("mansyon.jpg", apartment),
    ("s_tv.jpg", living_room_tv),
    ("eki.jpg", station),
    ("bg_tate_yama2.jpg", title_strip),
]


def _writer(group):
    def write(out_dir):
        for name, make in group:
            kit.save_jpeg(make(), out_dir, name)
    return write


# Three jobs of about equal weight, so the generator can spread them over its processes.
TASKS = [(f"backgrounds {k + 1}", _writer(BACKGROUNDS[k::3])) for k in range(3)]
