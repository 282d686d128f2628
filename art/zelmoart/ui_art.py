"""Pictures of the menu sheet (buttons, icons, dialogs, avatars, switch) and of the setting and help sheets."""

import math

from .svgkit import (SEAT_COLOURS, SEAT_MARKS, SEAT_NAMES, blur, darker, lighter, linear, mark, mix, polygon,
                     radial, rounded_polygon_path, star_points, svg, text)

GREEN, ORANGE, PINK, RED, BLUE = "#4cc23f", "#ff8a2a", "#ff4f96", "#f4473f", "#3a9af0"
PLUM_TOP, PLUM_BOTTOM = "#a4507c", "#86396a"
CREAM_TOP, CREAM_BOTTOM = "#fffaf0", "#ffe9c9"
BORDER = "#ff9a4d"


def candy_circle(cx, cy, r, colour, gid):
    """A glossy round button face with a white rim and a soft shadow."""
    defs = [radial(gid, [(0, lighter(colour, 0.35)), (0.65, colour), (1, darker(colour, 0.22))],
                   cy=0.3, r=0.75),
            linear(gid + "g", [(0, "#ffffff", 0.75), (1, "#ffffff", 0.05)]),
            blur(gid + "s", r * 0.05)]
    body = [f'<circle cx="{cx}" cy="{cy + r * 0.07:.1f}" r="{r}" fill="#5a2a0a" opacity="0.35" '
            f'filter="url(#{gid}s)"/>',
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#ffffff"/>',
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.88:.1f}" fill="url(#{gid})" stroke="{darker(colour, 0.15)}" '
            f'stroke-width="{max(1.0, r * 0.02):.1f}"/>',
            f'<ellipse cx="{cx}" cy="{cy - r * 0.45:.1f}" rx="{r * 0.6:.1f}" ry="{r * 0.32:.1f}" '
            f'fill="url(#{gid}g)"/>']
    return "".join(defs), "".join(body)


def candy_rect(x, y, w, h, rx, colour, gid):
    defs = [linear(gid, [(0, lighter(colour, 0.3)), (0.6, colour), (1, darker(colour, 0.18))]),
            linear(gid + "g", [(0, "#ffffff", 0.7), (1, "#ffffff", 0.05)]),
            blur(gid + "s", 2.5)]
    i = 5
    body = [f'<rect x="{x}" y="{y + 4}" width="{w}" height="{h}" rx="{rx}" fill="#5a2a0a" opacity="0.35" '
            f'filter="url(#{gid}s)"/>',
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="#ffffff"/>',
            f'<rect x="{x + i}" y="{y + i}" width="{w - 2 * i}" height="{h - 2 * i}" rx="{rx - i}" '
            f'fill="url(#{gid})"/>',
            f'<rect x="{x + 2 * i}" y="{y + i + 2}" width="{w - 4 * i}" height="{(h - 2 * i) * 0.42:.1f}" '
            f'rx="{(h - 2 * i) * 0.21:.1f}" fill="url(#{gid}g)"/>']
    return "".join(defs), "".join(body)


def _shadowed(shape, dy=2.5):
    return (f'<g transform="translate(0,{dy})" opacity="0.3" fill="#6a2c00" stroke="#6a2c00">{shape}</g>'
            f'<g fill="#ffffff" stroke="#ffffff">{shape}</g>')


# Icons: white glyphs drawn on a 64 x 64 square.
def icon(kind):
    s = 64
    if kind == "pause":
        shape = ('<rect x="17" y="14" width="11" height="36" rx="4" stroke="none"/>'
                 '<rect x="36" y="14" width="11" height="36" rx="4" stroke="none"/>')
    elif kind == "help":
        shape = ('<path d="M22,24 C22,14 42,12 43,23 C44,31 33,32 33,40" fill="none" stroke-width="8" '
                 'stroke-linecap="round"/><circle cx="33" cy="51" r="5" stroke="none"/>')
    elif kind in ("sound_on", "sound_off"):
        shape = '<path d="M10,25 L20,25 L32,14 L32,50 L20,39 L10,39 Z" stroke-width="3" stroke-linejoin="round"/>'
        if kind == "sound_on":
            shape += ('<path d="M39,24 Q45,32 39,40" fill="none" stroke-width="5" stroke-linecap="round"/>'
                      '<path d="M45,17 Q56,32 45,47" fill="none" stroke-width="5" stroke-linecap="round"/>')
        else:
            shape += ('<path d="M40,24 L54,40 M54,24 L40,40" fill="none" stroke-width="6" '
                      'stroke-linecap="round"/>')
    elif kind == "rate":
        shape = polygon(star_points(32, 34, 25, 11), 'stroke-width="4" stroke-linejoin="round"')
    elif kind == "person":
        shape = ('<circle cx="32" cy="21" r="11" stroke="none"/>'
                 '<path d="M11,54 C11,38 21,34 32,34 C43,34 53,38 53,54 Z" stroke-width="2" '
                 'stroke-linejoin="round"/>')
    elif kind == "undo":
        # A hooked arrow turning back to the left; the match mirrors it for right-to-left texts.
        shape = ('<path d="M22,22 L40,22 C50,22 55,29 55,36 C55,44 49,50 40,50 L27,50" fill="none" '
                 'stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
                 '<path d="M8,22 L24,9 L24,35 Z" stroke-width="3" stroke-linejoin="round"/>')
    elif kind == "records":
        # A cup on a stand: the records of earlier matches.
        shape = ('<path d="M17,10 L47,10 L47,24 C47,34 40,40 32,40 C24,40 17,34 17,24 Z" stroke-width="2" '
                 'stroke-linejoin="round"/>'
                 '<path d="M17,15 C7,15 7,29 19,30 M47,15 C57,15 57,29 45,30" fill="none" stroke-width="5" '
                 'stroke-linecap="round"/>'
                 '<rect x="28" y="39" width="8" height="9" stroke="none"/>'
                 '<rect x="18" y="47" width="28" height="8" rx="3" stroke="none"/>')
    elif kind == "previous":
        shape = ('<rect x="12" y="15" width="8" height="34" rx="3" stroke="none"/>'
                 '<path d="M50,15 L50,49 L22,32 Z" stroke-width="4" stroke-linejoin="round"/>')
    elif kind == "next":
        shape = ('<rect x="44" y="15" width="8" height="34" rx="3" stroke="none"/>'
                 '<path d="M14,15 L14,49 L42,32 Z" stroke-width="4" stroke-linejoin="round"/>')
    elif kind == "play":
        shape = '<path d="M20,13 L20,51 L51,32 Z" stroke-width="5" stroke-linejoin="round"/>'
    elif kind == "hint":
        # A light bulb: the best move, shown when a person asks for it.
        shape = ('<path d="M32,7 C20,7 12,16 12,26 C12,34 17,38 21,43 L22,47 L42,47 L43,43 C47,38 52,34 '
                 '52,26 C52,16 44,7 32,7 Z" stroke-width="2" stroke-linejoin="round"/>'
                 '<rect x="22" y="50" width="20" height="5" rx="2.5" stroke="none"/>'
                 '<rect x="26" y="57" width="12" height="4" rx="2" stroke="none"/>')
    elif kind == "more":
        shape = "".join(f'<rect x="{x}" y="{y}" width="18" height="18" rx="5" stroke="none"/>'
                        for x in (12, 34) for y in (12, 34))
    else:
        raise ValueError(kind)
    return svg(s, s, _shadowed(shape))


def icon_btn_bg():
    defs, body = candy_circle(56, 54, 50, ORANGE, "b")
    return svg(112, 112, body, defs)


def glyph_button(size, colour, glyph, gid):
    c = size / 2
    defs, body = candy_circle(c, c - size * 0.02, size * 0.45, colour, gid)
    k = size / 100
    return svg(size, size, body + f'<g transform="translate({c - 50 * k:.2f},{c - 52 * k:.2f}) scale({k:.4f})">'
                                  f'{_shadowed(glyph, 3)}</g>', defs)


GLYPH_PLAY = '<path d="M40,28 L74,50 L40,72 Z" stroke-width="8" stroke-linejoin="round"/>'
GLYPH_CLOSE = ('<path d="M33,33 L67,67 M67,33 L33,67" fill="none" stroke-width="13" '
               'stroke-linecap="round"/>')
GLYPH_RESTART = ('<path d="M61,32.9 A22,22 0 1 1 39,32.9" fill="none" stroke-width="10" stroke-linecap="round"/>'
                 '<path d="M50.5,26.4 L42.8,43.5 L31.8,27.2 Z" stroke-width="4" stroke-linejoin="round"/>')
GLYPH_HOME = ('<path d="M24,50 L50,27 L76,50" fill="none" stroke-width="9" stroke-linecap="round" '
              'stroke-linejoin="round"/><path d="M32,50 L32,73 L44,73 L44,59 L56,59 L56,73 L68,73 L68,50 '
              'L50,35 Z" stroke-width="3" stroke-linejoin="round"/>')


def btn_common():
    defs, body = candy_rect(4, 4, 242, 86, 43, PINK, "b")
    return svg(250, 96, body, defs)


def _body_panel(w, h, gid):
    defs = [linear(gid, [(0, CREAM_TOP), (1, CREAM_BOTTOM)]), blur(gid + "s", 5)]
    body = [f'<rect x="10" y="16" width="{w - 20}" height="{h - 22}" rx="44" fill="#5a2a0a" opacity="0.35" '
            f'filter="url(#{gid}s)"/>',
            f'<rect x="6" y="6" width="{w - 12}" height="{h - 14}" rx="44" fill="url(#{gid})" stroke="{BORDER}" '
            f'stroke-width="10"/>',
            f'<rect x="18" y="18" width="{w - 36}" height="{h - 38}" rx="34" fill="none" stroke="#ffffff" '
            f'stroke-width="4"/>']
    return defs, body


def dialog_bg():
    w, h = 620, 520
    defs, body = _body_panel(w, h, "p")
    return svg(w, h, "".join(body), "".join(defs))


def inner_bg(w, h):
    defs = [linear("i", [(0, PLUM_TOP), (1, PLUM_BOTTOM)]),
            linear("e", [(0, "#4a1636", 0.45), (0.12, "#4a1636", 0), (1, "#4a1636", 0)])]
    body = [f'<rect x="0" y="0" width="{w}" height="{h}" rx="30" fill="url(#i)"/>',
            f'<rect x="0" y="0" width="{w}" height="{h}" rx="30" fill="url(#e)"/>',
            f'<rect x="5" y="5" width="{w - 10}" height="{h - 10}" rx="26" fill="none" stroke="#ffffff" '
            f'stroke-opacity="0.35" stroke-width="2.5"/>']
    return svg(w, h, "".join(body), "".join(defs))


PANEL_W, PANEL_H = 660, 980
PANEL_INNER_W, PANEL_INNER_H = 580, 650
# The help caption sits on this plum plate; the inner background of the other panels hides it.
CAPTION_PLATE = (60, 168, 540, 140)


def panel_bg():
    w, h = PANEL_W, PANEL_H
    defs, body = _body_panel(w, h, "p")
    defs.append(linear("band", [(0, "#ffc27a"), (1, "#ff944d")]))
    band = rounded_polygon_path([(16, 16), (w - 16, 16), (w - 16, 140), (16, 140)], 34)
    body.append(f'<path d="{band}" fill="url(#band)"/>')
    scallops = "".join(f'<circle cx="{x}" cy="140" r="13" fill="url(#band)"/>' for x in range(42, w - 30, 36))
    body.append(scallops)
    body.append(f'<rect x="40" y="30" width="{w - 80}" height="16" rx="8" fill="#ffffff" opacity="0.35"/>')
    x, y, cw, ch = CAPTION_PLATE
    body.append(f'<rect x="{x}" y="{y}" width="{cw}" height="{ch}" rx="26" fill="{PLUM_TOP}"/>')
    return svg(w, h, "".join(body), "".join(defs))


def _avatar_disc(colour, gid, faded=False):
    defs = [radial(gid, [(0, lighter(colour, 0.7)), (1, lighter(colour, 0.25))], cy=0.3, r=0.7), blur(gid + "s", 2)]
    dash = ' stroke-dasharray="10 7"' if faded else ""
    body = [f'<circle cx="57" cy="59" r="52" fill="#4a2810" opacity="0.35" filter="url(#{gid}s)"/>',
            f'<circle cx="56" cy="56" r="52" fill="#ffffff"/>',
            f'<circle cx="56" cy="56" r="46" fill="url(#{gid})" stroke="{colour}" stroke-width="6"{dash}/>']
    return defs, body


def _seat_badge(seat):
    colour = SEAT_COLOURS[seat]
    return (f'<circle cx="91" cy="21" r="14" fill="#ffffff"/>'
            f'<circle cx="91" cy="21" r="11" fill="{colour}"/>' + mark(SEAT_MARKS[seat], 91, 21, 5.5, "#ffffff"))


def human(seat):
    colour = SEAT_COLOURS[seat]
    defs, body = _avatar_disc(colour, "a")
    clip = '<clipPath id="c"><circle cx="56" cy="56" r="46"/></clipPath>'
    figure = (f'<g clip-path="url(#c)">'
              f'<path d="M20,112 C20,82 36,74 56,74 C76,74 92,82 92,112 Z" fill="{colour}" '
              f'stroke="{darker(colour, 0.25)}" stroke-width="2"/>'
              f'<circle cx="56" cy="47" r="22" fill="#ffdcb8" stroke="#e3a977" stroke-width="2"/>'
              f'<path d="M33,44 C33,22 79,22 79,44 C72,34 62,31 56,34 C48,30 39,35 33,44 Z" '
              f'fill="{darker(colour, 0.2)}"/>'
              f'<circle cx="48" cy="49" r="3" fill="#4a2a18"/><circle cx="64" cy="49" r="3" fill="#4a2a18"/>'
              f'<path d="M49,57 Q56,63 63,57" fill="none" stroke="#c0583a" stroke-width="2.6" '
              f'stroke-linecap="round"/>'
              f'<circle cx="43" cy="56" r="3.5" fill="#ff9d8a" opacity="0.6"/>'
              f'<circle cx="69" cy="56" r="3.5" fill="#ff9d8a" opacity="0.6"/></g>')
    return svg(112, 112, "".join(body) + figure + _seat_badge(seat), "".join(defs) + clip)


def computer(seat):
    colour = SEAT_COLOURS[seat]
    defs, body = _avatar_disc(darker(colour, 0.1), "a")
    clip = '<clipPath id="c"><circle cx="56" cy="56" r="46"/></clipPath>'
    figure = (f'<g clip-path="url(#c)">'
              f'<path d="M24,112 L28,84 C30,78 82,78 84,84 L88,112 Z" fill="#dfe6ee" stroke="#9aa8b8" '
              f'stroke-width="2"/>'
              f'<line x1="56" y1="24" x2="56" y2="17" stroke="#9aa8b8" stroke-width="3"/>'
              f'<circle cx="56" cy="17" r="5" fill="{colour}" stroke="#ffffff" stroke-width="2"/>'
              f'<rect x="30" y="22" width="52" height="46" rx="14" fill="#f4f7fb" stroke="#9aa8b8" '
              f'stroke-width="2.5"/>'
              f'<rect x="24" y="38" width="7" height="14" rx="3" fill="#9aa8b8"/>'
              f'<rect x="81" y="38" width="7" height="14" rx="3" fill="#9aa8b8"/>'
              f'<rect x="36" y="33" width="40" height="20" rx="10" fill="{darker(colour, 0.45)}"/>'
              f'<circle cx="47" cy="43" r="5" fill="{lighter(colour, 0.75)}"/>'
              f'<circle cx="65" cy="43" r="5" fill="{lighter(colour, 0.75)}"/>'
              f'<rect x="46" y="58" width="20" height="4" rx="2" fill="#9aa8b8"/></g>')
    return svg(112, 112, "".join(body) + figure + _seat_badge(seat), "".join(defs) + clip)


def player_none():
    defs, body = _avatar_disc("#b7aea6", "a", faded=True)
    clip = '<clipPath id="c"><circle cx="56" cy="56" r="46"/></clipPath>'
    figure = ('<g clip-path="url(#c)" opacity="0.45">'
              '<path d="M20,112 C20,82 36,74 56,74 C76,74 92,82 92,112 Z" fill="#ffffff"/>'
              '<circle cx="56" cy="47" r="22" fill="#ffffff"/></g>')
    return svg(112, 112, "".join(body) + figure, "".join(defs) + clip)


def switch_bg():
    defs = [linear("s", [(0, "#e9e9e9"), (1, "#ffffff")]), blur("b", 1.5)]
    body = ['<rect x="3" y="5" width="104" height="46" rx="23" fill="#000000" opacity="0.25" filter="url(#b)"/>',
            '<rect x="3" y="3" width="104" height="46" rx="23" fill="url(#s)" stroke="#ffffff" stroke-width="3"/>']
    return svg(110, 54, "".join(body), "".join(defs))


def switch_point():
    defs = [radial("k", [(0, "#ffffff"), (1, "#e8e2dc")], cy=0.3, r=0.7), blur("b", 1.5)]
    body = ['<circle cx="23" cy="25" r="19" fill="#000000" opacity="0.3" filter="url(#b)"/>',
            '<circle cx="23" cy="23" r="19" fill="url(#k)" stroke="#d7cfc6" stroke-width="1.5"/>']
    return svg(46, 48, "".join(body), "".join(defs))


def common_pictures():
    out = {"icon_btn_bg.png": icon_btn_bg()}
    for kind in ("pause", "help", "sound_on", "sound_off", "rate", "person", "more", "undo", "records",
                 "previous", "next", "play", "hint"):
        out[f"icon_{kind}.png"] = icon(kind)
    out["btn_play.png"] = glyph_button(260, GREEN, GLYPH_PLAY, "b")
    from . import bgs_art
    out["menu_title.png"] = bgs_art.menu_title()
    out["btn_close.png"] = glyph_button(84, RED, GLYPH_CLOSE, "b")
    out["btn_continue.png"] = glyph_button(132, GREEN, GLYPH_PLAY, "b")
    out["btn_restart.png"] = glyph_button(132, ORANGE, GLYPH_RESTART, "b")
    out["btn_home.png"] = glyph_button(132, BLUE, GLYPH_HOME, "b")
    out["btn_common.png"] = btn_common()
    out["dialog_bg.png"] = dialog_bg()
    out["dialog_inner_bg.png"] = inner_bg(560, 300)
    for seat, name in enumerate(SEAT_NAMES):
        out[f"player_{name}.png"] = human(seat)
        out[f"computer_{name}.png"] = computer(seat)
    out["player_none.png"] = player_none()
    out["switch_bg.png"] = switch_bg()
    out["switch_point.png"] = switch_point()
    return out


# Seat places on the setting grid, as fractions from its lower-left corner.
GRID_PLACES = ((0.50, 0.16), (0.83, 0.33), (0.83, 0.73), (0.50, 0.88), (0.17, 0.73), (0.17, 0.33))


def setting_grid():
    w, h = 520, 430
    cx, cy = w / 2, h / 2
    places = [(w * fx, h - h * fy) for fx, fy in GRID_PLACES]
    body = [f'<rect x="0" y="0" width="{w}" height="{h}" rx="36" fill="#ffffff" opacity="0.08"/>']
    ring = " ".join(f"{x:.1f},{y:.1f}" for x, y in places)
    body.append(f'<polygon points="{ring}" fill="none" stroke="#ffffff" stroke-opacity="0.25" stroke-width="4" '
                f'stroke-dasharray="2 12" stroke-linecap="round"/>')
    tri_a = [places[0], places[2], places[4]]
    tri_b = [places[1], places[3], places[5]]
    for tri in (tri_a, tri_b):
        inner = [(cx + (x - cx) * 0.5, cy + (y - cy) * 0.5) for x, y in tri]
        body.append(f'<path d="{rounded_polygon_path(inner, 14)}" fill="#ffffff" fill-opacity="0.12"/>')
    for seat, (x, y) in enumerate(places):
        colour = SEAT_COLOURS[seat]
        body.append(f'<line x1="{cx}" y1="{cy}" x2="{x:.1f}" y2="{y:.1f}" stroke="{lighter(colour, 0.3)}" '
                    f'stroke-opacity="0.5" stroke-width="5" stroke-linecap="round"/>')
    for seat, (x, y) in enumerate(places):
        colour = SEAT_COLOURS[seat]
        body.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="62" fill="#4a1636" fill-opacity="0.35" '
                    f'stroke="{lighter(colour, 0.2)}" stroke-width="5"/>')
    body.append(f'<circle cx="{cx}" cy="{cy}" r="26" fill="#ffffff" fill-opacity="0.2"/>')
    body.append(polygon(star_points(cx, cy, 18, 8, n=6), 'fill="#ffffff" fill-opacity="0.7"'))
    return svg(w, h, "".join(body))


def check_bg():
    defs = [linear("c", [(0, "#ffffff"), (1, "#ffeede")]), blur("b", 1.5)]
    body = ['<rect x="5" y="8" width="46" height="46" rx="12" fill="#4a1636" opacity="0.4" filter="url(#b)"/>',
            f'<rect x="5" y="5" width="46" height="46" rx="12" fill="url(#c)" stroke="{BORDER}" stroke-width="4"/>']
    return svg(56, 56, "".join(body), "".join(defs))


def check():
    d = "M14,29 L24,39 L43,15"
    body = [f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="13" stroke-linecap="round" '
            f'stroke-linejoin="round"/>',
            f'<path d="{d}" fill="none" stroke="{GREEN}" stroke-width="7" stroke-linecap="round" '
            f'stroke-linejoin="round"/>']
    return svg(56, 56, "".join(body))


def setting_pictures():
    return {"setting_grid.png": setting_grid(), "icon_check_bg.png": check_bg(), "icon_check.png": check()}


def help_arrow(left):
    w, h = 72, 104
    defs, body = candy_rect(4, 4, 64, 92, 26, ORANGE, "a")
    chevron = "M44,30 L26,50 L44,70" if left else "M28,30 L46,50 L28,70"
    glyph = (f'<path d="{chevron}" fill="none" stroke-width="11" stroke-linecap="round" '
             f'stroke-linejoin="round"/>')
    return svg(w, h, body + _shadowed(glyph, 2.5), defs)


def page_dot(current):
    """The help panel's page indicator: one dot per page, the current one larger and filled."""
    size = 28
    if current:
        body = (f'<circle cx="14" cy="15" r="11" fill="#5a2a0a" opacity="0.25"/>'
                f'<circle cx="14" cy="14" r="11" fill="{ORANGE}" stroke="#ffffff" stroke-width="3"/>')
    else:
        body = f'<circle cx="14" cy="14" r="7" fill="{lighter(BORDER, 0.35)}" stroke="{BORDER}" stroke-width="2"/>'
    return svg(size, size, body)


def help_pictures():
    from . import help_art
    out = {"help_inner.png": inner_bg(600, 470),
           "help_array_left.png": help_arrow(True), "help_array_right.png": help_arrow(False),
           "help_dot.png": page_dot(False), "help_dot_on.png": page_dot(True)}
    for page in range(4):
        out[f"help_{page}.png"] = help_art.page(page)
    return out
