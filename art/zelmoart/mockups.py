"""Screens put together from the resources the way the game lays them out, to judge sizes and fit by eye."""

import os
import plistlib

from PIL import Image, ImageDraw, ImageFont

from .svgkit import SEAT_NAMES

W, H = 750, 1334
FONT = "/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf"
SEAT_RGB = [(255, 64, 65), (255, 168, 0), (255, 102, 0), (45, 178, 17), (165, 77, 255), (0, 150, 255)]
GRID_PLACES = ((0.50, 0.16), (0.83, 0.33), (0.83, 0.73), (0.50, 0.88), (0.17, 0.73), (0.17, 0.33))


def _texts(resources, lang="en"):
    path = os.path.join(resources, "strings", f"gameinfo_{lang}.plist")
    try:
        with open(path, "rb") as f:
            data = plistlib.load(f)
    except (OSError, plistlib.InvalidFileException):
        data = {}
    return {k: str(v).replace("\\", "\n").replace("#", "\t") for k, v in data.items()}


class Screen:
    def __init__(self, background=None):
        self.img = Image.new("RGBA", (W, H), (255, 255, 255, 255))
        if background is not None:
            self.put(background, W / 2, H / 2, scale=max(1.0, H / background.height))

    def put(self, image, x, y, ax=0.5, ay=0.5, scale=1.0):
        """Places image with its anchor (ax, ay) at design point (x, y), y upwards."""
        if scale != 1.0:
            image = image.resize((round(image.width * scale), round(image.height * scale)), Image.LANCZOS)
        self.img.alpha_composite(image, (round(x - image.width * ax), round(H - y - image.height * (1 - ay))))

    def label(self, text, size, x, y, fill=(255, 255, 255), outline=0, outline_fill=(0, 0, 0), anchor="mm",
              width=None):
        if not text:
            return
        font = ImageFont.truetype(FONT, round(size))
        if width:
            text = _wrap(text, font, width)
        d = ImageDraw.Draw(self.img)
        d.multiline_text((x, H - y), text, font=font, fill=fill, anchor=anchor, stroke_width=outline,
                         stroke_fill=outline_fill, align="center" if anchor[0] == "m" else "left")

    def dim(self):
        self.img.alpha_composite(Image.new("RGBA", (W, H), (0, 0, 0, 180)))


def _wrap(text, font, width):
    lines = []
    for para in text.split("\n"):
        line = ""
        for ch in para:
            if font.getlength(line + ch) > width and line:
                cut = line.rfind(" ")
                if cut > 0:
                    lines.append(line[:cut])
                    line = line[cut + 1:] + ch
                else:
                    lines.append(line)
                    line = ch
            else:
                line += ch
        lines.append(line)
    return "\n".join(lines)


def _icon_button(screen, sheet, icon, x, y, caption=""):
    bg = sheet["icon_btn_bg.png"]
    screen.put(bg, x, y)
    screen.put(sheet[icon], x, y - bg.height * 0.5 + bg.height * 0.55)
    screen.label(caption, 0.25 * bg.height, x, y - bg.height * 0.5 - 0.1 * bg.height, outline=2,
                 outline_fill=(255, 133, 59))


def menu(f, t):
    s = Screen(f["bgs/menu_bg.png"])
    c = f["common"]
    s.put(c["btn_play.png"], W / 2, 0.56 * H)
    buttons = [("icon_sound_on.png", "str_sound_on"), ("icon_rate.png", "str_rate"), ("icon_help.png", "str_help"),
               ("icon_person.png", "str_about"), ("icon_more.png", "str_more")]
    w = c["icon_btn_bg.png"].width
    gap = (W - len(buttons) * w) / (len(buttons) + 1)
    for i, (icon, key) in enumerate(buttons):
        _icon_button(s, c, icon, gap + w / 2 + i * (w + gap), 0.8 * c["icon_btn_bg.png"].height, t.get(key, ""))
    return s.img


def game(f, t):
    s = Screen(f["bgs/game_bg.png"])
    c = f["common"]
    board = f["preview"]
    ih = c["icon_btn_bg.png"].height
    by = 0.52 * H
    s.put(board, W / 2, by)
    top = max(H - 0.65 * ih, by + 0.56 * board.height)
    _icon_button(s, c, "icon_pause.png", 0.12 * W, top)
    _icon_button(s, c, "icon_sound_on.png", 0.88 * W, top)
    _icon_button(s, c, "icon_help.png", 0.88 * W, (by - 0.5 * board.height) * 0.5)
    done = f["zelmo"]["done_1.png"]
    dx = W / 2 - board.width / 2 + 0.83 * board.width
    dy = by - board.height / 2 + 0.70 * board.height
    ox, oy = dx - done.width / 2, dy - done.height / 2
    s.label(t.get("str_done", ""), 0.2 * done.height, ox + 0.5 * done.width, oy + 0.42 * done.height,
            fill=(229, 34, 234), outline=6, outline_fill=(255, 254, 109))
    s.label(t.get("format_player_step", "%d").replace("%d", "37")[:23], 38, ox + 0.5 * done.width,
            oy + 0.2 * done.height, fill=(231, 67, 132), outline=4, outline_fill=(255, 255, 255))
    s.label(t.get("str_step", "Step"), 40, 0.48 * W, top, outline=4, outline_fill=(90, 37, 29), anchor="rm")
    s.label("12", 40, 0.52 * W, top, fill=(250, 85, 28), outline=4, outline_fill=(255, 255, 255), anchor="lm")
    return s.img


def setting(f, t):
    s = Screen(f["bgs/menu_bg.png"])
    s.dim()
    c, st = f["common"], f["setting"]
    panel, inner = f["bgs/panel_bg.png"], f["bgs/panel_inner_bg.png"]
    pw, ph = panel.size
    px, py = W / 2 - pw / 2, H / 2 - ph / 2  # body origin
    s.put(panel, W / 2, H / 2)
    iw, ih = inner.size
    ix, iy = px + 0.5 * pw - iw / 2, py + 0.525 * ph - ih / 2
    s.put(inner, px + 0.5 * pw, py + 0.525 * ph)
    s.label(t.get("title_setting", ""), 0.09 * pw, px + 0.5 * pw, py + 0.93 * ph, fill=(185, 101, 76), outline=4,
            outline_fill=(255, 255, 255))
    s.put(c["btn_close.png"], px + 0.92 * pw, py + 0.95 * ph)
    s.put(c["btn_common.png"], px + 0.5 * pw, py + 0.1 * ph)
    s.label(t.get("str_ok", ""), 38, px + 0.5 * pw, py + 0.1 * ph, outline=2, outline_fill=(178, 31, 199))
    s.label(t.get("setting_tips", ""), 0.05 * pw, ix + 0.03 * iw, iy + 0.94 * ih, anchor="lm")
    grid = st["setting_grid.png"]
    gx, gy = ix + 0.5 * iw, iy + 0.55 * ih
    s.put(grid, gx, gy)
    kinds = ["player", "computer", "none", "player", "computer", "none"]
    for seat, (fx, fy) in enumerate(GRID_PLACES):
        x, y = gx - 0.5 * grid.width + fx * grid.width, gy - 0.5 * grid.height + fy * grid.height
        kind = kinds[seat]
        pic = c["player_none.png"] if kind == "none" else c[f"{kind}_{SEAT_NAMES[seat]}.png"]
        s.put(pic, x, y)
        key = {"player": "str_player", "computer": "str_ai", "none": "str_none"}[kind]
        colour = (166, 166, 166) if kind == "none" else SEAT_RGB[seat]
        s.label(t.get(key, ""), 0.3 * pic.width, x, y - pic.height / 2 + 0.1 * pic.height, outline=4,
                outline_fill=colour)
    for fx, key, checked in ((0.3, "str_jump_tips", True), (0.7, "str_track_tips", False)):
        s.label(t.get(key, ""), 34, ix + fx * iw, iy + 0.15 * ih, fill=(251, 255, 152), outline=2,
                outline_fill=(239, 78, 0))
        s.put(st["icon_check_bg.png"], ix + fx * iw, iy + 0.05 * ih)
        if checked:
            s.put(st["icon_check.png"], ix + fx * iw, iy + 0.05 * ih)
    return s.img


def help_panel(f, t):
    s = Screen(f["bgs/game_bg.png"])
    s.dim()
    c, hp = f["common"], f["help"]
    panel = f["bgs/panel_bg.png"]
    pw, ph = panel.size
    px, py = W / 2 - pw / 2, H / 2 - ph / 2
    s.put(panel, W / 2, H / 2)
    s.put(hp["help_inner.png"], px + 0.5 * pw, py + 0.46 * ph)
    s.put(hp["help_3.png"], px + 0.5 * pw, py + 0.46 * ph)
    s.label(t.get("title_help", ""), 60, px + 0.5 * pw, py + 0.92 * ph, fill=(185, 101, 76), outline=4,
            outline_fill=(255, 255, 255))
    s.label(t.get("help_tips_3", ""), 30, px + 0.12 * pw, py + 0.82 * ph, anchor="la", width=0.76 * pw)
    s.put(c["btn_close.png"], px + 0.94 * pw, py + 0.94 * ph)
    s.put(hp["help_array_left.png"], px - 0.01 * pw, py + 0.46 * ph)
    s.put(hp["help_array_right.png"], px + 1.01 * pw, py + 0.46 * ph)
    return s.img


def pause(f, t):
    s = Screen(f["bgs/game_bg.png"])
    s.put(f["preview"], W / 2, 0.52 * H)
    s.dim()
    c = f["common"]
    body, inner = c["dialog_bg.png"], c["dialog_inner_bg.png"]
    bw, bh = body.size
    bx, by = W / 2 - bw / 2, H / 2 - bh / 2
    s.put(body, W / 2, H / 2)
    iw, ih = inner.size
    ix, iy = bx + 0.5 * bw - iw / 2, by + 0.42 * bh - ih / 2
    s.put(inner, bx + 0.5 * bw, by + 0.42 * bh)
    s.label(t.get("title_pause", ""), 60, bx + 0.5 * bw, by + 0.82 * bh, fill=(185, 101, 76), outline=4,
            outline_fill=(255, 255, 255))
    names = [("btn_continue.png", "str_continue"), ("btn_restart.png", "str_restart"), ("btn_home.png", "str_home")]
    widths = [c[n].width for n, _ in names]
    total = sum(widths) + 0.08 * bw * 2
    x = ix + 0.5 * iw - total / 2
    for (name, key), w in zip(names, widths):
        b = c[name]
        cy = iy + 0.56 * ih
        s.put(b, x + w / 2, cy)
        s.label(t.get(key, ""), 34, x + w / 2, cy - b.height / 2 - 0.08 * b.height)
        x += w + 0.08 * bw
    return s.img


def game_over(f, t):
    s = Screen(f["bgs/game_bg.png"])
    s.put(f["preview"], W / 2, 0.52 * H)
    s.dim()
    c, z = f["common"], f["zelmo"]
    panel, inner = f["bgs/panel_bg.png"], f["bgs/panel_inner_bg.png"]
    pw, ph = panel.size
    px, py = W / 2 - pw / 2, H / 2 - ph / 2
    s.put(panel, W / 2, H / 2)
    s.label(t.get("title_game_over", ""), 0.1 * pw, px + 0.5 * pw, py + 0.92 * ph, fill=(185, 101, 76), outline=4,
            outline_fill=(255, 255, 255))
    bw = c["btn_common.png"].width
    for i, key in enumerate(("str_restart", "str_home")):
        x = px + 0.5 * pw + (i - 0.5) * (bw + 0.01 * pw)
        s.put(c["btn_common.png"], x, py + 0.09 * ph)
        s.label(t.get(key, ""), 38, x, py + 0.09 * ph, outline=2, outline_fill=(178, 31, 199))
    iw, ih = inner.size
    ix, iy = px + 0.5 * pw - iw / 2, py + 0.5 * ph - ih / 2
    s.put(inner, px + 0.5 * pw, py + 0.5 * ph)
    r = ih / 6
    fmt = t.get("format_player_step", "%d")
    for p, (seat, kind, steps) in enumerate([(3, "computer", 41), (0, "player", 44), (1, "computer", 52),
                                            (4, "player", 60)], start=1):
        y = iy + ih - 0.5 * r - (p - 1) * r
        s.put(z[f"rank_{p}.png"], ix + 0.18 * iw, y)
        s.put(c[f"{kind}_{SEAT_NAMES[seat]}.png"], ix + 0.48 * iw, y, scale=0.71)
        s.label(fmt.replace("%d", str(steps)), 40, ix + 0.8 * iw, y, outline=2, outline_fill=(195, 57, 30))
    return s.img


def confirm(f, t):
    s = Screen(f["bgs/menu_bg.png"])
    s.dim()
    c = f["common"]
    body = c["dialog_bg.png"]
    dw, dh = body.size
    bx, by = W / 2 - dw / 2, H / 2 - dh / 2
    s.put(body, W / 2, H / 2)
    s.put(c["dialog_inner_bg.png"], bx + 0.5 * dw, by + 0.6 * dh)
    s.label(t.get("str_continue_game", ""), 0.06 * dw, bx + 0.5 * dw, by + 0.6 * dh, width=0.8 * dw)
    bw = c["btn_common.png"].width
    for i, key in enumerate(("str_continue", "str_renew")):
        x = bx + 0.5 * dw + (i - 0.5) * (bw + 0.08 * dw)
        s.put(c["btn_common.png"], x, by + 0.2 * dh)
        s.label(t.get(key, ""), 38, x, by + 0.2 * dh, outline=2, outline_fill=(178, 31, 199))
    return s.img


def splash(f, t):
    s = Screen()
    badge = f["res/game_age.png"]
    bw, bh = badge.size
    bx, by = 0.8 * W - bw / 2, 0.8 * H - bh / 2
    s.put(badge, 0.8 * W, 0.8 * H)
    s.label("8+", 0.5 * bw, bx + 0.5 * bw, by + 0.6 * bh)
    s.label("CADPA", 0.18 * bw, bx + 0.5 * bw, by + 0.32 * bh)
    s.label("适龄提示", 0.2 * bw, bx + 0.5 * bw, by + 0.14 * bh, fill=(0, 0, 0))
    s.label("健康游戏忠告", 0.064 * W, 0.5 * W, 0.725 * H, fill=(83, 51, 38))
    s.label("抵制不良游戏，拒绝盗版游戏。\n\n注意自我保护，谨防受骗上当。\n\n适度游戏益脑，沉迷游戏伤身。\n\n合理安排时间，享受健康生活。",
            0.043 * W, 0.5 * W, 0.45 * H, fill=(83, 51, 38))
    return s.img


def write(frames, singles, preview, resources, out_dir):
    f = dict(frames)
    f.update(singles)
    f["preview"] = preview
    for lang in ("en", "zh"):
        t = _texts(resources, lang)
        shots = [menu(f, t), game(f, t), setting(f, t), help_panel(f, t), pause(f, t), game_over(f, t),
                 confirm(f, t), splash(f, t)]
        half = [shot.resize((W // 2, H // 2), Image.LANCZOS) for shot in shots]
        sheet = Image.new("RGBA", (4 * (W // 2) + 5 * 10, 2 * (H // 2) + 3 * 10), (60, 50, 50, 255))
        for i, shot in enumerate(half):
            sheet.alpha_composite(shot, (10 + (i % 4) * (W // 2 + 10), 10 + (i // 4) * (H // 2 + 10)))
        sheet.convert("RGB").save(os.path.join(out_dir, f"mockups-{lang}.jpg"), quality=88, optimize=True)
