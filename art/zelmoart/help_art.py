"""The four rule pictures of the help panel, drawn without words."""

import math

from .svgkit import SEAT_COLOURS, SEAT_MARKS, darker, lighter, linear, mark, polygon, radial, star_points, svg

W, H = 560, 440
RED, BLUE, GREEN = 0, 5, 3


class Page:
    def __init__(self):
        self.defs = [linear("card", [(0, "#fffaf0"), (1, "#ffe8c4")]),
                     radial("hole", [(0, "#24160f"), (1, "#573a2a")], cy=0.38, r=0.6)]
        self.body = [f'<rect x="0" y="0" width="{W}" height="{H}" rx="26" fill="url(#card)"/>']
        self.used = set()

    def hole(self, x, y, r=15, tint=None):
        if tint is not None:
            self.body.append(f'<circle cx="{x}" cy="{y}" r="{r + 9}" fill="{lighter(SEAT_COLOURS[tint], 0.6)}"/>')
        self.body.append(f'<circle cx="{x + 0.8}" cy="{y + 1.3}" r="{r + 3}" fill="#ffffff" opacity="0.8"/>')
        self.body.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#hole)"/>')

    def marble(self, x, y, seat, r=19, ghost=False):
        gid = f"m{seat}"
        if gid not in self.used:
            colour = SEAT_COLOURS[seat]
            self.defs.append(radial(gid, [(0, lighter(colour, 0.55)), (0.45, colour), (1, darker(colour, 0.38))],
                                    cx=0.4, cy=0.36, r=0.68, fx=0.34, fy=0.28))
            self.used.add(gid)
        opacity = ' opacity="0.45"' if ghost else ""
        colour = SEAT_COLOURS[seat]
        self.body.append(f'<g{opacity}><circle cx="{x + 2}" cy="{y + 3}" r="{r}" fill="#2a1708" opacity="0.3"/>'
                         f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#{gid})" stroke="{darker(colour, 0.45)}" '
                         f'stroke-width="1.2"/>'
                         + mark(SEAT_MARKS[seat], x, y + r * 0.12, r * 0.34, "#ffffff", darker(colour, 0.45), 1.2)
                         + f'<ellipse cx="{x - r * 0.33:.1f}" cy="{y - r * 0.42:.1f}" rx="{r * 0.38:.1f}" '
                           f'ry="{r * 0.22:.1f}" fill="#ffffff" opacity="0.8" '
                           f'transform="rotate(-32 {x - r * 0.33:.1f} {y - r * 0.42:.1f})"/></g>')

    def hop(self, a, b, lift, colour="#ff7a2e", dashed=False):
        """A curved arrow from a to b, bulging up by lift."""
        (ax, ay), (bx, by) = a, b
        mx, my = (ax + bx) / 2, (ay + by) / 2 - lift
        d = f"M{ax},{ay - 22} Q{mx},{my} {bx},{by - 24}"
        dash = ' stroke-dasharray="12 9"' if dashed else ""
        self.body.append(f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round"/>')
        self.body.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="6" stroke-linecap="round"'
                         f'{dash}/>')
        angle = math.atan2(by - 24 - my, bx - mx)
        tip = (bx, by - 20)
        head = [tip, _rot(tip, angle, -20, -11), _rot(tip, angle, -20, 11)]
        self.body.append(polygon(head, f'fill="{colour}" stroke="#ffffff" stroke-width="3" stroke-linejoin="round"'))

    def svg(self):
        return svg(W, H, "".join(self.body), "".join(self.defs))


def _rot(origin, angle, dx, dy):
    ox, oy = origin
    return (ox + dx * math.cos(angle) - dy * math.sin(angle), oy + dx * math.sin(angle) + dy * math.cos(angle))


def _lattice(x, y, cx, cy, step):
    """Hex lattice used by the pictures: rows step * 0.9 apart, each row shifted by half a step."""
    return cx + step * (x - 0.5 * y), cy - step * 0.9 * y


def goal():
    p = Page()
    step = 26
    cx, cy = W / 2, H / 2 + 10
    cells = [(x, y) for x in range(17) for y in range(17)
             if (4 <= y and x <= 12 and y - 4 <= x) or (4 <= x and y <= 12 and x <= y + 4)]
    home = {(4, 0), (4, 1), (5, 1), (4, 2), (5, 2), (6, 2), (4, 3), (5, 3), (6, 3), (7, 3)}
    target = {(12, 16), (11, 15), (12, 15), (10, 14), (11, 14), (12, 14), (9, 13), (10, 13), (11, 13), (12, 13)}
    for x, y in cells:
        sx, sy = _lattice(x - 8, y - 8, cx, cy, step)
        p.hole(sx, sy, 7.5, RED if (x, y) in target else None)
    for x, y in home:
        sx, sy = _lattice(x - 8, y - 8, cx, cy, step)
        p.marble(sx, sy, RED, 10)
    for x, y in target:
        sx, sy = _lattice(x - 8, y - 8, cx, cy, step)
        p.marble(sx, sy, RED, 10, ghost=True)
    a = _lattice(5 - 8, 2 - 8, cx, cy, step)
    b = _lattice(11 - 8, 14 - 8, cx, cy, step)
    p.body.append(f'<path d="M{a[0] - 70},{a[1] - 20} C{a[0] - 190},{a[1] - 160} {b[0] - 230},{b[1] + 60} '
                  f'{b[0] - 60},{b[1] + 10}" fill="none" stroke="#ffffff" stroke-width="13" stroke-linecap="round"/>')
    p.body.append(f'<path d="M{a[0] - 70},{a[1] - 20} C{a[0] - 190},{a[1] - 160} {b[0] - 230},{b[1] + 60} '
                  f'{b[0] - 60},{b[1] + 10}" fill="none" stroke="#ff7a2e" stroke-width="7" stroke-linecap="round" '
                  f'stroke-dasharray="14 10"/>')
    tip = (b[0] - 52, b[1] + 8)
    p.body.append(polygon([tip, _rot(tip, -0.25, -22, -12), _rot(tip, -0.25, -22, 12)],
                          'fill="#ff7a2e" stroke="#ffffff" stroke-width="3" stroke-linejoin="round"'))
    p.body.append(polygon(star_points(b[0] + 70, b[1] - 30, 22, 10), 'fill="#ffcc1a" stroke="#ffffff" '
                          'stroke-width="3" stroke-linejoin="round"'))
    return p.svg()


def single_step():
    p = Page()
    step = 80
    cx, cy = W / 2, H / 2 + 6
    ring = [(1, 0), (1, 1), (0, 1), (-1, 0), (-1, -1), (0, -1)]
    patch = [(x, y) for x in range(-2, 3) for y in range(-2, 3) if abs(x - y) <= 2]
    for x, y in patch:
        sx, sy = _lattice(x, y, cx, cy, step)
        p.hole(sx, sy)
    for x, y in ring:
        sx, sy = _lattice(x, y, cx, cy, step)
        p.body.append(f'<circle cx="{sx}" cy="{sy}" r="21" fill="#8ff0b0" opacity="0.85"/>'
                      f'<circle cx="{sx}" cy="{sy}" r="6" fill="#ffffff"/>')
        ang = math.atan2(sy - cy, sx - cx)
        a = (cx + math.cos(ang) * 31, cy + math.sin(ang) * 31)
        b = (cx + math.cos(ang) * 52, cy + math.sin(ang) * 52)
        p.body.append(f'<line x1="{a[0]:.1f}" y1="{a[1]:.1f}" x2="{b[0]:.1f}" y2="{b[1]:.1f}" stroke="#ff7a2e" '
                      f'stroke-width="5" stroke-linecap="round"/>')
        p.body.append(polygon([_rot(b, ang, 7, 0), _rot(b, ang, -5, -7), _rot(b, ang, -5, 7)], 'fill="#ff7a2e"'))
    p.marble(cx, cy, RED, 24)
    return p.svg()


def chain():
    p = Page()
    step = 68
    path = [(0, 0), (2, 0), (4, 2), (6, 2)]
    jumped = [(1, 0), (3, 1), (5, 2)]
    cells = set(path) | set(jumped) | {(1, 1), (2, 1), (3, 0), (4, 1), (5, 1), (3, 2), (4, 0), (6, 1), (5, 3),
                                        (6, 3), (2, 2), (1, -1), (2, -1), (7, 2), (7, 3), (4, 3)}
    xs = [_lattice(x, y, 0, 0, step)[0] for x, y in cells]
    ys = [_lattice(x, y, 0, 0, step)[1] for x, y in cells]
    cx = W / 2 - (min(xs) + max(xs)) / 2
    cy = H / 2 + 20 - (min(ys) + max(ys)) / 2
    for x, y in sorted(cells):
        p.hole(*_lattice(x, y, cx, cy, step))
    for (x, y), seat in zip(jumped, (BLUE, GREEN, BLUE)):
        p.marble(*_lattice(x, y, cx, cy, step), seat, 22)
    for cell in path[:-1]:
        p.marble(*_lattice(*cell, cx, cy, step), RED, 22, ghost=True)
    p.marble(*_lattice(*path[-1], cx, cy, step), RED, 22)
    for a, b in zip(path, path[1:]):
        p.hop(_lattice(*a, cx, cy, step), _lattice(*b, cx, cy, step), 70)
    return p.svg()


def long_hop():
    p = Page()
    n = 7
    step = 72
    x0, y = (W - step * (n - 1)) / 2, H / 2 + 40
    xs = [x0 + i * step for i in range(n)]
    for x in xs:
        p.hole(x, y)
    p.marble(xs[0], y, RED, 24, ghost=True)
    p.marble(xs[3], y, BLUE, 24)
    p.marble(xs[6], y, RED, 24)
    p.hop((xs[0], y), (xs[6], y), 250)
    for group in ((1, 2), (4, 5)):
        a, b = xs[group[0]] - 24, xs[group[1]] + 24
        p.body.append(f'<path d="M{a},{y + 40} L{a},{y + 52} L{b},{y + 52} L{b},{y + 40}" fill="none" '
                      f'stroke="#35a7a0" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
        for i in group:
            p.body.append(f'<circle cx="{xs[i]}" cy="{y + 72}" r="7" fill="#35a7a0"/>')
    mid = (xs[2] + xs[4]) / 2
    p.body.append(f'<rect x="{mid - 14}" y="{y + 62}" width="28" height="6" rx="3" fill="#35a7a0"/>'
                  f'<rect x="{mid - 14}" y="{y + 76}" width="28" height="6" rx="3" fill="#35a7a0"/>')
    return p.svg()


def page(index):
    return (goal, single_step, chain, long_hop)[index]()
