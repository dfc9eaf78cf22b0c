"""Pictures of the screens: the dialogue window, the seven letters of the stage-clear banner and the
title logo. The lettering starts from Unifont glyphs, scaled up, thickened, outlined and painted."""

from PIL import ImageChops, ImageDraw, ImageFilter

from . import kit
from .kit import rgb


def message_window():
    """The dialogue window; the game stretches it to 580 x 160 and blends it, so it is drawn at that
    size: a rounded navy panel with a double light border."""
    w, h = 580, 160
    img = kit.new(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), 14, fill=rgb("#e8eefc") + (255,))
    d.rounded_rectangle((3, 3, w - 4, h - 4), 12, fill=rgb("#25345e") + (255,))
    inner = kit.vgradient((w - 16, h - 16), [(0, rgb("#4a64b0")), (1, rgb("#1a2448"))])
    mask = kit.new_mask((w - 16, h - 16))
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, w - 17, h - 17), 9, fill=255)
    img.paste(inner, (8, 8), mask)
    d.rounded_rectangle((8, 8, w - 9, h - 9), 9, outline=rgb("#a8bcf0") + (255,), width=1)
    # Small stars in the corners.
    for cx, cy in ((18, 18), (w - 19, 18), (18, h - 19), (w - 19, h - 19)):
        d.line([(cx - 4, cy), (cx + 4, cy)], fill=(255, 244, 200, 255))
        d.line([(cx, cy - 4), (cx, cy + 4)], fill=(255, 244, 200, 255))
    return img


def _glyph_masks(text, scale, bold):
    masks = []
    for ch in text:
        if ch == "ー":
            # The long-vowel mark as a plain bar across the middle of its cell.
            m = kit.new_mask((16 * scale, 16 * scale))
            ImageDraw.Draw(m).rectangle((2 * scale, 8 * scale, 13 * scale, 9 * scale - 1), fill=255)
        else:
            m = kit.glyph_mask(ch, scale)
        if bold:
            m = m.filter(ImageFilter.MaxFilter(2 * bold + 1))
        masks.append(m)
    return masks


def _lettering(text, scale, top, bottom, edge, shadow=None, gap=2, bold=1, pad=4, rows_of=None):
    """Glyphs side by side, each trimmed to its ink, thickened by bold pixels, filled with a vertical
    gradient from top to bottom, outlined edge pixels wide in ink and optionally shadowed. The height
    is that of the ink of rows_of (the text itself by default), so letters drawn one by one from
    the same rows_of share their baseline."""
    masks = []
    for m in _glyph_masks(text, scale, bold):
        box = m.getbbox()
        masks.append(m.crop((box[0], 0, box[2], m.height)))
    width = sum(m.width for m in masks) + gap * (len(masks) - 1)
    rows = _glyph_masks(rows_of or text, scale, bold)
    ink_top = min(m.getbbox()[1] for m in rows)
    ink_bottom = max(m.getbbox()[3] for m in rows)
    height = ink_bottom - ink_top
    so = 0 if shadow is None else shadow[1]
    w, h = width + 2 * (edge + pad) + so, height + 2 * (edge + pad) + so
    letters = kit.new_mask((w, h))
    x = edge + pad
    for m in masks:
        letters.paste(m, (x, edge + pad - ink_top), m)
        x += m.width + gap
    grown = letters
    for _ in range(edge):
        grown = kit.grow(grown, diagonal=True)
    img = kit.new(w, h)
    if shadow is not None:
        colour, offset = shadow
        kit.fill_mask(img, kit.shift(grown, offset, offset), colour)
    kit.fill_mask(img, grown, kit.INK)
    fill = kit.vgradient((w, h), [(0, top), (1, bottom)]).convert("RGBA")
    img.paste(fill, (0, 0), letters)
    # A light line along the top of every stroke.
    gleam = ImageChops.subtract(letters, kit.shift(letters, 0, 2))
    kit.fill_mask(img, gleam, kit.lift(top, 0.6))
    return img


def clear_letter(ch, left_margin=0):
    img = _lettering(ch, 4, rgb("#fff27a"), rgb("#ff8a1e"), 3, (rgb("#8a2a10"), 2), pad=1,
                     rows_of="ステージクリア")
    if left_margin:
        out = kit.new(img.width + left_margin, img.height)
        out.alpha_composite(img, (left_margin, 0))
        img = out
    return img


def clear_letters():
    """ス テ ー ジ ク リ ア, spelling stage clear. The banner places the long-vowel mark only 40 pixels
    after テ, so its picture starts with a clear margin and the bar sits after the letter."""
    names = ["ス", "テ", "のばし", "ジ", "ク", "リ", "ア"]
    chars = "ステージクリア"
    out = {}
    for name, ch in zip(names, chars):
        out[name + ".png"] = clear_letter(ch, left_margin=24 if ch == "ー" else 0)
    return out


# The title scene draws this picture at (100, 100) and over it blinks "push [z] key" in mid grey at
# (260, 240), later its menu rows from (250, 200) to (412, 316), above the walking figure from (320,
# 320). The board under the prompt and the rows (in the picture's own coordinates, edges included) is
# dark enough for the grey prompt to read on it, whatever the mountains behind show.
TITLE_BOARD = (112, 80, 327, 219)


def title_board(w, h):
    """A dark navy board with a light rim, under the prompt and the menu."""
    img = kit.new(w, h)
    left, top, right, bottom = TITLE_BOARD
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(TITLE_BOARD, 10, fill=rgb("#dfe6f6") + (255,))
    inner = kit.vgradient((right - left - 3, bottom - top - 3), [(0, rgb("#151b34")), (1, rgb("#0a0d1e"))])
    mask = kit.new_mask(inner.size)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, inner.width - 1, inner.height - 1), 8, fill=255)
    img.paste(inner, (left + 2, top + 2), mask)
    return img


def title_logo():
    """The title: ペルカトラ in warm letters with a blue shadow over the board of the prompt and the
    menu, and paw prints."""
    logo = _lettering("ペルカトラ", 5, rgb("#ffe58a"), rgb("#f0781e"), 4, (rgb("#1f4c9a"), 4), gap=6)
    w, h = max(440, logo.width + 40), TITLE_BOARD[3] + 1
    img = title_board(w, h)
    img.alpha_composite(logo, ((w - logo.width) // 2, 0))
    paw = _paw(rgb("#fbe6bd"))
    paw_top = logo.height + 6 - paw.height - 2  # beside the foot of the lettering
    img.alpha_composite(paw, (2, paw_top))
    img.alpha_composite(kit.mirrored(paw), (w - paw.width - 2, paw_top))
    return img


def _paw(color):
    sp = kit.Sprite(20, 20)
    sp.ellipse((4, 8, 15, 18), color)
    for x, y in ((1, 4), (6, 0), (11, 0), (16, 4)):
        sp.ellipse((x, y, x + 4, y + 6), color)
    return sp.done()


def write(out_dir):
    kit.save_png(message_window(), out_dir, "mwindow.png")
    for name, img in clear_letters().items():
        kit.save_png(img, out_dir, name)
    kit.save_png(title_logo(), out_dir, "title.png")


TASKS = [("screens", write)]
