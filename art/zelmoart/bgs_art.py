"""Stand-alone images: the two screen backgrounds, the panel bodies and the age badge."""

import math

from . import ui_art
from .svgkit import SEAT_COLOURS, blur, darker, lighter, linear, radial, star_points, polygon, svg, text

SW, SH = 750, 1334
FONT_FILE = "/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf"


def _scatter(seed, count):
    """Fixed pseudo-random points, so the pictures never change between runs."""
    state = seed
    out = []
    for _ in range(count):
        vals = []
        for _ in range(3):
            state = (state * 1103515245 + 12345) % (1 << 31)
            vals.append(state / (1 << 31))
        out.append(vals)
    return out


def _marble(x, y, r, colour, gid):
    return (radial(gid, [(0, lighter(colour, 0.6)), (0.45, colour), (1, darker(colour, 0.4))],
                   cx=0.4, cy=0.36, r=0.68, fx=0.34, fy=0.28),
            f'<circle cx="{x + r * 0.12:.1f}" cy="{y + r * 0.18:.1f}" r="{r}" fill="#5a2a0a" opacity="0.25"/>'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#{gid})"/>'
            f'<ellipse cx="{x - r * 0.33:.1f}" cy="{y - r * 0.42:.1f}" rx="{r * 0.4:.1f}" ry="{r * 0.23:.1f}" '
            f'fill="#ffffff" opacity="0.85" transform="rotate(-32 {x - r * 0.33:.1f} {y - r * 0.42:.1f})"/>')


def menu_bg():
    defs = [linear("sky", [(0, "#ffd6a5"), (0.55, "#ffb3a7"), (1, "#f59bc3")]),
            radial("sun", [(0, "#fff8e0", 0.95), (0.5, "#ffe7b8", 0.5), (1, "#ffe7b8", 0)], r=0.5),
            linear("ground", [(0, "#ffffff", 0.0), (0.4, "#ffffff", 0.35), (1, "#ffffff", 0.5)]),
            blur("soft", 10)]
    body = [f'<rect width="{SW}" height="{SH}" fill="url(#sky)"/>']
    cx, cy = SW / 2, SH - SH * 0.56
    rays = []
    for i in range(16):
        a0, a1 = math.radians(i * 22.5), math.radians(i * 22.5 + 10)
        r = 900
        rays.append(f"M{cx},{cy} L{cx + r * math.cos(a0):.1f},{cy + r * math.sin(a0):.1f} "
                    f"L{cx + r * math.cos(a1):.1f},{cy + r * math.sin(a1):.1f} Z")
    body.append(f'<path d="{" ".join(rays)}" fill="#ffffff" opacity="0.12"/>')
    body.append(f'<circle cx="{cx}" cy="{cy}" r="330" fill="url(#sun)"/>')
    for (u, v, k) in _scatter(7, 26):
        body.append(f'<circle cx="{u * SW:.1f}" cy="{v * SH:.1f}" r="{8 + k * 26:.1f}" fill="#ffffff" '
                    f'opacity="{0.08 + k * 0.12:.2f}"/>')
    # Clear of the bottom row also where the picture grows to cover a tablet's window.
    spots = [(92, 560, 34), (668, 470, 28), (610, 810, 40), (120, 960, 26), (690, 1010, 22), (60, 200, 22),
             (700, 130, 30), (260, 1000, 18)]
    for i, (x, y, r) in enumerate(spots):
        d, b = _marble(x, y, r, SEAT_COLOURS[i % 6], f"d{i}")
        defs.append(d)
        body.append(b)
    body.append(f'<rect x="0" y="{SH - 230}" width="{SW}" height="230" fill="url(#ground)"/>')
    body.append(f'<path d="M0,{SH - 200} C200,{SH - 250} 550,{SH - 250} {SW},{SH - 200} L{SW},{SH} L0,{SH} Z" '
                f'fill="#ffffff" opacity="0.25"/>')
    return svg(SW, SH, "".join(body), "".join(defs))


# The title sits apart from the menu background, which is scaled to cover wide screens: on a
# tablet held wide the picture grows by its width and would cut the title off. The letters and
# stars drawn around (cx, cy) reach from cy - 177 to cy + 97, so the frame's centre lies 40
# points above cy. The menu puts that centre at 0.805 of the window's height (260 points below
# the top of a 1334-point screen).
TITLE_W, TITLE_H = 564, 290


def menu_title():
    defs = [blur("title", 5)]
    body = _title(TITLE_W / 2, TITLE_H / 2 + 40, defs)
    return svg(TITLE_W, TITLE_H, body, "".join(defs))


def _title(cx, cy, defs):
    from PIL import ImageFont
    letters = "Zelmo"
    colours = [SEAT_COLOURS[i] for i in (0, 2, 1, 3, 5)]
    size = 210
    font = ImageFont.truetype(FONT_FILE, size)
    gap = 6
    widths = [font.getlength(ch) for ch in letters]
    total = sum(widths) + gap * (len(letters) - 1)
    x = cx - total / 2
    shadow, outline, fills = [], [], []
    for i, (ch, colour) in enumerate(zip(letters, colours)):
        y = cy + (-10 if i % 2 else 8)
        gid = f"t{i}"
        defs.append(linear(gid, [(0, lighter(colour, 0.45)), (0.55, colour), (1, darker(colour, 0.2))]))
        shadow.append(text(x + 6, y + 12, ch, size, "#7a2c1a", "#7a2c1a", 30, anchor="start"))
        outline.append(text(x, y, ch, size, "#ffffff", "#ffffff", 28, anchor="start"))
        fills.append(text(x, y, ch, size, f"url(#{gid})", darker(colour, 0.3), 4, anchor="start"))
        x += widths[i] + gap
    return (f'<g opacity="0.4" filter="url(#title)">{"".join(shadow)}</g>' + "".join(outline) + "".join(fills)
            + polygon(star_points(cx + total / 2 + 10, cy - 100, 26, 10), 'fill="#fff3a0" stroke="#ffffff" '
                      'stroke-width="4" stroke-linejoin="round"')
            + polygon(star_points(cx - total / 2 - 10, cy + 80, 18, 7), 'fill="#fff3a0" stroke="#ffffff" '
                      'stroke-width="3" stroke-linejoin="round"'))


def game_bg():
    defs = [linear("sky", [(0, "#ffe3c4"), (0.6, "#ffd0b5"), (1, "#f7b9c4")]),
            radial("glow", [(0, "#fff6e4", 0.9), (1, "#fff6e4", 0)], r=0.5)]
    body = [f'<rect width="{SW}" height="{SH}" fill="url(#sky)"/>',
            f'<ellipse cx="{SW / 2}" cy="{SH * 0.48}" rx="560" ry="640" fill="url(#glow)"/>']
    for (u, v, k) in _scatter(11, 40):
        x, y = u * SW, v * SH
        if k < 0.5:
            body.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{4 + k * 14:.1f}" fill="#ffffff" opacity="0.25"/>')
        else:
            body.append(polygon(star_points(x, y, 6 + k * 10, 3 + k * 4), 'fill="#ffffff" opacity="0.22"'))
    body.append(f'<rect x="0" y="0" width="{SW}" height="150" fill="#ffffff" opacity="0.12"/>')
    return svg(SW, SH, "".join(body), "".join(defs))


def game_age():
    w, h = 160, 200
    defs = [linear("g", [(0, "#52c46a"), (1, "#239447")])]
    body = [f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="22" fill="#ffffff" stroke="#239447" '
            f'stroke-width="6"/>',
            f'<path d="M6,28 Q6,6 28,6 L{w - 28},6 Q{w - 6},6 {w - 6},28 L{w - 6},{h - 46} L6,{h - 46} Z" '
            f'fill="url(#g)"/>',
            f'<rect x="14" y="14" width="{w - 28}" height="10" rx="5" fill="#ffffff" opacity="0.25"/>']
    return svg(w, h, "".join(body), "".join(defs))


def pictures():
    return {"bgs/menu_bg.png": menu_bg(), "bgs/game_bg.png": game_bg(), "bgs/panel_bg.png": ui_art.panel_bg(),
            "bgs/panel_inner_bg.png": ui_art.inner_bg(ui_art.PANEL_INNER_W, ui_art.PANEL_INNER_H),
            "res/game_age.png": game_age()}
