"""Pictures of the match sheet: the board, marbles, marks, pointer and badges."""

import math

from .board_layout import AREAS, BOARD_SIZE, GRID_POSITIONS, HOLES, PLAYER_POS_RATIOS, is_hole
from .svgkit import (SEAT_COLOURS, SEAT_MARKS, SEAT_NAMES, blur, darker, lighter, linear, mark, mix, polygon,
                     radial, rounded_polygon_path, star_points, svg, text)

BW, BH = BOARD_SIZE
HOLE_RADIUS = 16.5  # the dark disc; the only dark round areas of the board picture


def _screen(x, y):
    """Lattice cell to picture point (y downwards, as SVG draws)."""
    return 159.31 + 55.32 * x - 27.64 * y, BH - (53.31 + 51.37 * y)


def _hole(x, y):
    sx, sy = GRID_POSITIONS[x][y]
    return sx, BH - sy


def _offset_polygon(pts, margin):
    """Moves every edge of a convex polygon outwards (counter-clockwise on screen) by margin."""
    n = len(pts)
    cx = sum(p[0] for p in pts) / n
    cy = sum(p[1] for p in pts) / n
    lines = []
    for i in range(n):
        (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % n]
        dx, dy = x2 - x1, y2 - y1
        length = math.hypot(dx, dy)
        nx, ny = dy / length, -dx / length
        if (x1 - cx) * nx + (y1 - cy) * ny < 0:
            nx, ny = -nx, -ny
        lines.append(((x1 + nx * margin, y1 + ny * margin), (dx, dy)))
    out = []
    for i in range(n):
        (p, d), (q, e) = lines[i - 1], lines[i]
        det = d[0] * e[1] - d[1] * e[0]
        t = ((q[0] - p[0]) * e[1] - (q[1] - p[1]) * e[0]) / det
        out.append((p[0] + d[0] * t, p[1] + d[1] * t))
    return out


def board():
    defs = [
        linear("plate", [(0, "#f9dca8"), (1, "#eab979")]),
        radial("plateglow", [(0, "#fff3da", 0.8), (1, "#fff3da", 0)], r=0.55),
        linear("star", [(0, "#fffaf0"), (1, "#fde9c8")]),
        radial("hole", [(0, "#24160f"), (0.7, "#3f2a1e"), (1, "#573a2a")], cy=0.38, r=0.6),
        blur("soft", 6), blur("softer", 3),
    ]
    body = []
    body.append(f'<rect x="6" y="10" width="{BW - 12}" height="{BH - 14}" rx="58" fill="#7a4a22" '
                f'opacity="0.35" filter="url(#softer)"/>')
    body.append(f'<rect x="4" y="4" width="{BW - 8}" height="{BH - 12}" rx="56" fill="url(#plate)" '
                f'stroke="#c98b4c" stroke-width="5"/>')
    body.append(f'<rect x="14" y="14" width="{BW - 28}" height="{BH - 32}" rx="48" fill="none" '
                f'stroke="#fff1d2" stroke-width="3" opacity="0.8"/>')
    body.append(f'<ellipse cx="{BW / 2}" cy="{BH * 0.46}" rx="{BW * 0.5}" ry="{BH * 0.45}" fill="url(#plateglow)"/>')

    for seat, (fx, fy) in enumerate(PLAYER_POS_RATIOS):
        cx, cy = BW * fx, BH - BH * fy
        colour = SEAT_COLOURS[seat]
        body.append(f'<circle cx="{cx:.1f}" cy="{cy + 3:.1f}" r="51" fill="#b27a45" opacity="0.35" '
                    f'filter="url(#softer)"/>')
        body.append(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="50" fill="{mix("#fbe3bb", colour, 0.28)}" '
                    f'stroke="{mix("#fbe3bb", colour, 0.6)}" stroke-width="5"/>')
        body.append(mark(SEAT_MARKS[seat], round(cx, 1), round(cy, 1), 16, mix("#fbe3bb", colour, 0.45)))

    tri_a = [_screen(0, 4), _screen(12, 4), _screen(12, 16)]
    tri_b = [_screen(4, 0), _screen(4, 12), _screen(16, 12)]
    star_shapes = [rounded_polygon_path(_offset_polygon(t, 30), 55) for t in (tri_a, tri_b)]
    for d in star_shapes:
        body.append(f'<path d="{d}" transform="translate(0,8)" fill="#8a5526" opacity="0.45" filter="url(#soft)"/>')
    for d in star_shapes:
        body.append(f'<path d="{d}" fill="#d9a466" stroke="#d9a466" stroke-width="10" stroke-linejoin="round"/>')
    for d in star_shapes:
        body.append(f'<path d="{d}" fill="url(#star)"/>')

    for seat, area in enumerate(AREAS):
        corners = [_hole(*area[0]), _hole(*area[6]), _hole(*area[9])]
        d = rounded_polygon_path(_offset_polygon(corners, 27), 24)
        colour = SEAT_COLOURS[seat]
        body.append(f'<path d="{d}" fill="{mix("#fff6e6", colour, 0.42)}" stroke="{mix("#fff6e6", colour, 0.62)}" '
                    f'stroke-width="3"/>')

    lines = []
    for x, y in HOLES:
        for dx, dy in ((1, 0), (0, 1), (1, 1)):
            nx, ny = x + dx, y + dy
            if nx <= 16 and ny <= 16 and is_hole(nx, ny):
                (ax, ay), (bx, by) = _hole(x, y), _hole(nx, ny)
                lines.append(f'M{ax},{ay} L{bx},{by}')
    body.append(f'<path d="{" ".join(lines)}" stroke="#e2bf8d" stroke-width="3" stroke-linecap="round" '
                f'opacity="0.75" fill="none"/>')

    for x, y in HOLES:
        hx, hy = _hole(x, y)
        body.append(f'<circle cx="{hx + 0.8}" cy="{hy + 1.4}" r="19.5" fill="#ffffff" opacity="0.7"/>')
        body.append(f'<circle cx="{hx - 0.6}" cy="{hy - 1.0}" r="19" fill="#b98552" opacity="0.55"/>')
        body.append(f'<circle cx="{hx}" cy="{hy}" r="{HOLE_RADIUS}" fill="url(#hole)"/>')
    return svg(BW, BH, "".join(body), "".join(defs))


def marble(seat):
    colour = SEAT_COLOURS[seat]
    defs = [
        radial("body", [(0, lighter(colour, 0.55)), (0.45, colour), (1, darker(colour, 0.38))],
               cx=0.4, cy=0.36, r=0.68, fx=0.34, fy=0.28),
        radial("shine", [(0, "#ffffff", 0.95), (1, "#ffffff", 0)], r=0.5),
        radial("glow", [(0, lighter(colour, 0.5), 0), (0.75, lighter(colour, 0.5), 0),
                        (1, lighter(colour, 0.65), 0.75)], r=0.5),
        blur("shadow", 1.6),
    ]
    c = 23
    body = [
        f'<circle cx="{c + 3}" cy="{c + 4}" r="20.5" fill="#2a1708" opacity="0.38" filter="url(#shadow)"/>',
        f'<circle cx="{c}" cy="{c}" r="21" fill="url(#body)" stroke="{darker(colour, 0.45)}" stroke-width="1.2"/>',
        f'<circle cx="{c}" cy="{c}" r="20" fill="url(#glow)"/>',
        mark(SEAT_MARKS[seat], c, c + 3, 7.2, "#ffffff", darker(colour, 0.45), 1.3),
        f'<ellipse cx="{c - 7}" cy="{c - 9}" rx="8.5" ry="5" transform="rotate(-32 {c - 7} {c - 9})" '
        f'fill="url(#shine)"/>',
        f'<circle cx="{c - 9}" cy="{c - 10}" r="2.4" fill="#ffffff"/>',
    ]
    return svg(50, 50, "".join(body), "".join(defs))


def chess_hint():
    size, c = 66, 33
    dashes = []
    for i in range(8):
        a0 = math.radians(i * 45 + 5)
        a1 = math.radians(i * 45 + 35)
        r = 27
        dashes.append(f'M{c + r * math.cos(a0):.2f},{c + r * math.sin(a0):.2f} '
                      f'A{r},{r} 0 0 1 {c + r * math.cos(a1):.2f},{c + r * math.sin(a1):.2f}')
    d = " ".join(dashes)
    body = [
        f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="#ffffff" stroke-width="9" opacity="0.45" '
        f'filter="url(#g)"/>',
        f'<path d="{d}" stroke="#8a3a00" stroke-width="9" fill="none" stroke-linecap="round" opacity="0.45"/>',
        f'<path d="{d}" stroke="#ffd23a" stroke-width="6" fill="none" stroke-linecap="round"/>',
        f'<path d="{d}" stroke="#fffbe0" stroke-width="2.2" fill="none" stroke-linecap="round"/>',
    ]
    return svg(size, size, "".join(body), blur("g", 1.5))


def pos_hint():
    size, c = 44, 22
    defs = radial("g", [(0, "#ffffff", 1), (0.35, "#c9ffd9", 0.95), (0.7, "#5fe38f", 0.55),
                        (1, "#5fe38f", 0)], r=0.5)
    body = [
        f'<circle cx="{c}" cy="{c}" r="21" fill="url(#g)"/>',
        f'<circle cx="{c}" cy="{c}" r="13" fill="none" stroke="#ffffff" stroke-width="2.5" opacity="0.9"/>',
        f'<circle cx="{c}" cy="{c}" r="5" fill="#ffffff"/>',
    ]
    return svg(size, size, "".join(body), defs)


def pointer(frame):
    size, c = 90, 45
    grow = (0, 2.5, 5, 2.5)[frame]
    r = 27 + grow
    body = [f'<circle cx="{c}" cy="{c}" r="{r + 3}" fill="none" stroke="#ffffff" stroke-width="4" '
            f'opacity="{0.6 - frame * 0.12:.2f}"/>',
            f'<circle cx="{c}" cy="{c}" r="{r - 5}" fill="none" stroke="#7a3510" stroke-width="7" opacity="0.35"/>',
            f'<circle cx="{c}" cy="{c}" r="{r - 5}" fill="none" stroke="#ff8a2e" stroke-width="4.5"/>',
            f'<circle cx="{c}" cy="{c}" r="{r - 5}" fill="none" stroke="#ffffff" stroke-width="1.6"/>']
    for k in range(4):
        a = math.radians(frame * 22.5 + 90 * k)
        tri = [(r + 2, 0), (r + 11, -7), (r + 11, 7)]
        tri = [(c + x * math.cos(a) - y * math.sin(a), c + x * math.sin(a) + y * math.cos(a)) for x, y in tri]
        body.append(polygon(tri, 'fill="#ff7a2e" stroke="#ffffff" stroke-width="2.5" stroke-linejoin="round"'))
    return svg(size, size, "".join(body))


# The turn marker outlines the home corner; its pivot is the triangle's centre, at 0.64 of its height.
TAG_W, TAG_H = 276, 246
TAG_INRADIUS = 73.5
TAG_CENTRE = (TAG_W / 2, TAG_H * 0.36)


def cur_player_tag():
    cx, cy = TAG_CENTRE
    r = TAG_INRADIUS
    tri = [(cx - math.sqrt(3) * r, cy - r), (cx + math.sqrt(3) * r, cy - r), (cx, cy + 2 * r)]
    d = rounded_polygon_path(tri, 28)
    sparkles = "".join(polygon(star_points(x, y, 9, 3.5, n=4), 'fill="#ffffff"') for x, y in
                       [(cx + (px - cx) * 0.8, cy + (py - cy) * 0.8) for px, py in tri])
    body = [
        f'<path d="{d}" fill="#fff6c8" fill-opacity="0.16" stroke="#ffb52e" stroke-width="11" '
        f'stroke-linejoin="round" opacity="0.55" filter="url(#g)"/>',
        f'<path d="{d}" fill="none" stroke="#ffe27a" stroke-width="6.5" stroke-linejoin="round"/>',
        f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-linejoin="round"/>',
        sparkles,
    ]
    return svg(TAG_W, TAG_H, "".join(body), blur("g", 2.5))


def turn_ring():
    """The ring that pulses round the avatar of the seat on turn: white, tinted by the game."""
    size, c = 140, 70
    body = [
        f'<circle cx="{c}" cy="{c}" r="62" fill="none" stroke="#ffffff" stroke-width="9" opacity="0.5" '
        f'filter="url(#g)"/>',
        f'<circle cx="{c}" cy="{c}" r="61" fill="none" stroke="#ffffff" stroke-width="5"/>',
    ]
    return svg(size, size, "".join(body), blur("g", 3))


def last_move_ring():
    """Round the start and landing holes of the last move: a thin white ring, tinted by the game."""
    size, c = 56, 28
    body = [f'<circle cx="{c}" cy="{c}" r="24" fill="none" stroke="#ffffff" stroke-width="3.5"/>']
    return svg(size, size, "".join(body))


def hint_glow():
    """Round the piece and the hole of the best move when a person asks: a bright sky-blue halo with
    four sparkles, apart from the gold of the turn marker and the green of the reachable holes; its
    middle is clear so that the marble or the hole shows through. The game pulses it."""
    size, c = 96, 48
    defs = radial("g", [(0, "#e8fcff", 0), (0.42, "#e8fcff", 0), (0.55, "#b8f4ff", 0.95),
                        (0.74, "#2eb8ff", 0.65), (1, "#2eb8ff", 0)], r=0.5)
    sparkles = "".join(polygon(star_points(c + 36 * math.cos(a), c + 36 * math.sin(a), 8, 3, n=4),
                               'fill="#ffffff"')
                       for a in (math.radians(d) for d in (-45, 45, 135, 225)))
    body = [
        f'<circle cx="{c}" cy="{c}" r="47" fill="url(#g)"/>',
        f'<circle cx="{c}" cy="{c}" r="29" fill="none" stroke="#1d8fe0" stroke-width="5" opacity="0.55"/>',
        f'<circle cx="{c}" cy="{c}" r="29" fill="none" stroke="#ffffff" stroke-width="3"/>',
        sparkles,
    ]
    return svg(size, size, "".join(body), defs)


def last_move_dot():
    """In a hole the last move hopped through: a small white dot, tinted by the game."""
    size, c = 16, 8
    return svg(size, size, f'<circle cx="{c}" cy="{c}" r="6" fill="#ffffff"/>')


def arrow(seat):
    colour = SEAT_COLOURS[seat]
    pts = [(7, 14), (19, 14), (19, 7), (34, 20), (19, 33), (19, 26), (7, 26)]
    d = rounded_polygon_path(pts, 2.5)
    body = [
        f'<path d="{d}" transform="translate(1,2)" fill="#3a2210" opacity="0.3"/>',
        f'<path d="{d}" fill="{colour}" stroke="#ffffff" stroke-width="3" stroke-linejoin="round"/>',
        f'<path d="M9,17 L20,17" stroke="{lighter(colour, 0.5)}" stroke-width="2" stroke-linecap="round"/>',
    ]
    return svg(40, 40, "".join(body))


def track(seat):
    colour = SEAT_COLOURS[seat]
    defs = radial("g", [(0, lighter(colour, 0.35)), (1, colour)], cy=0.35, r=0.6)
    body = [
        f'<circle cx="21" cy="22" r="15" fill="#3a2210" opacity="0.3"/>',
        f'<circle cx="20" cy="20" r="15" fill="url(#g)" stroke="#ffffff" stroke-width="3"/>',
        mark(SEAT_MARKS[seat], 20, 20, 6.5, "#ffffff"),
    ]
    return svg(40, 40, "".join(body), defs)


PLACE_COLOURS = ("#ffc928", "#b9c6dd", "#e29255", "#b58df0", "#6fd0c6", "#f59ac0")


def done(place):
    colour = PLACE_COLOURS[place - 1]
    size = 200
    defs = [
        linear("plate", [(0, "#fffdf6", 0.94), (1, "#ffeccc", 0.94)]),
        linear("ribbon", [(0, "#3cc4b4"), (1, "#1f8f86")]),
        radial("medal", [(0, lighter(colour, 0.6)), (0.6, colour), (1, darker(colour, 0.25))], cy=0.35, r=0.6),
        blur("s", 3),
    ]
    burst = star_points(100, 52, 44, 34, n=12)
    body = [
        f'<rect x="16" y="32" width="168" height="158" rx="40" fill="#5b3115" opacity="0.35" filter="url(#s)"/>',
        f'<rect x="14" y="28" width="172" height="160" rx="40" fill="url(#plate)" stroke="{colour}" '
        f'stroke-width="6"/>',
        f'<rect x="22" y="36" width="156" height="144" rx="33" fill="none" stroke="#ffffff" stroke-width="2.5"/>',
        polygon([(4, 98), (30, 98), (30, 134), (4, 134), (14, 116)], f'fill="{darker("#1f8f86", 0.25)}"'),
        polygon([(196, 98), (170, 98), (170, 134), (196, 134), (186, 116)], f'fill="{darker("#1f8f86", 0.25)}"'),
        f'<rect x="18" y="94" width="164" height="44" rx="10" fill="url(#ribbon)" stroke="#ffffff" stroke-width="3"/>',
        polygon(burst, f'fill="url(#medal)" stroke="#ffffff" stroke-width="3" stroke-linejoin="round"'),
        text(100, 53, str(place), 48, "#ffffff", darker(colour, 0.45), 6),
    ]
    return svg(size, size, "".join(body), "".join(defs))


def rank(place):
    colour = PLACE_COLOURS[place - 1]
    size, c = 96, 48
    defs = [radial("m", [(0, lighter(colour, 0.65)), (0.55, colour), (1, darker(colour, 0.3))], cy=0.32, r=0.62),
            blur("s", 2)]
    body = []
    if place <= 3:
        body.append(polygon([(26, 4), (44, 4), (52, 40), (36, 44)], 'fill="#e2457a"'))
        body.append(polygon([(70, 4), (52, 4), (44, 40), (60, 44)], 'fill="#ff6f9a"'))
        body.append(f'<circle cx="{c + 1}" cy="{c + 13}" r="32" fill="#4a2810" opacity="0.35" filter="url(#s)"/>')
        body.append(polygon(star_points(c, c + 10, 35, 30, n=14), 'fill="url(#m)" stroke="#ffffff" '
                            'stroke-width="3" stroke-linejoin="round"'))
        body.append(f'<circle cx="{c}" cy="{c + 10}" r="22" fill="none" stroke="{lighter(colour, 0.55)}" '
                    f'stroke-width="2.5"/>')
        body.append(text(c, c + 11, str(place), 34, "#ffffff", darker(colour, 0.45), 5))
    else:
        body.append(f'<circle cx="{c + 1}" cy="{c + 3}" r="34" fill="#4a2810" opacity="0.3" filter="url(#s)"/>')
        body.append(f'<circle cx="{c}" cy="{c}" r="33" fill="url(#m)" stroke="#ffffff" stroke-width="3.5"/>')
        body.append(text(c, c + 1, str(place), 34, "#ffffff", darker(colour, 0.45), 5))
    return svg(size, size, "".join(body), "".join(defs))


def pictures():
    """Frame name to SVG text, for the match sheet."""
    out = {"game_board.png": board(), "cur_player_tag.png": cur_player_tag(), "chess_hint.png": chess_hint(),
           "pos_hint.png": pos_hint(), "turn_ring.png": turn_ring(), "last_move_ring.png": last_move_ring(),
           "last_move_dot.png": last_move_dot(), "hint_glow.png": hint_glow()}
    for frame in range(4):
        out[f"pointer_{frame}.png"] = pointer(frame)
    for seat, name in enumerate(SEAT_NAMES):
        out[f"marble_{name}.png"] = marble(seat)
        out[f"arrow_{name}.png"] = arrow(seat)
        out[f"track_{name}.png"] = track(seat)
    for place in range(1, 7):
        out[f"done_{place}.png"] = done(place)
        out[f"rank_{place}.png"] = rank(place)
    return out
