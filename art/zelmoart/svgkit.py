"""Small helpers that write SVG text: colours, gradients, shapes and the seat marks."""

import math

FONT = "Smiley Sans"


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"><defs>{defs}</defs>{body}</svg>')


def hex_rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def rgb_hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c))) for c in rgb)


def mix(a, b, t):
    """Colour a moved towards colour b by t (0..1)."""
    ra, rb = hex_rgb(a), hex_rgb(b)
    return rgb_hex([x + (y - x) * t for x, y in zip(ra, rb)])


def lighter(colour, t):
    return mix(colour, "#ffffff", t)


def darker(colour, t):
    return mix(colour, "#000000", t)


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in _stops(stops))
    return f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    fx = cx if fx is None else fx
    fy = cy if fy is None else fy
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in _stops(stops))
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" fx="{fx}" fy="{fy}">{s}</radialGradient>'


def _stops(stops):
    for stop in stops:
        if len(stop) == 2:
            yield stop[0], stop[1], 1
        else:
            yield stop


def blur(fid, std):
    return (f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{std}"/></filter>')


def points(pts):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in pts)


def polygon(pts, attrs):
    return f'<polygon points="{points(pts)}" {attrs}/>'


def star_points(cx, cy, outer, inner, n=5, start=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(start + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_polygon_path(pts, radius):
    """Closed path through pts with every corner rounded by radius."""
    n = len(pts)
    d = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        v1 = _unit(p0[0] - p1[0], p0[1] - p1[1])
        v2 = _unit(p2[0] - p1[0], p2[1] - p1[1])
        a = (p1[0] + v1[0] * radius, p1[1] + v1[1] * radius)
        b = (p1[0] + v2[0] * radius, p1[1] + v2[1] * radius)
        d.append(("M" if i == 0 else "L") + f"{a[0]:.2f},{a[1]:.2f}")
        d.append(f"Q{p1[0]:.2f},{p1[1]:.2f} {b[0]:.2f},{b[1]:.2f}")
    return " ".join(d) + " Z"


def _unit(x, y):
    length = math.hypot(x, y) or 1.0
    return x / length, y / length


def text(x, y, content, size, fill, stroke=None, stroke_width=0, anchor="middle", weight="normal", extra=""):
    paint = f'fill="{fill}"'
    if stroke:
        paint += (f' stroke="{stroke}" stroke-width="{stroke_width}" stroke-linejoin="round" '
                  f'paint-order="stroke"')
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" font-weight="{weight}" '
            f'text-anchor="{anchor}" dominant-baseline="central" {paint} {extra}>{content}</text>')


# Every seat has a hue and a shape, so the seats stay apart without colour vision.
SEAT_NAMES = ("red", "yellow", "orange", "green", "purple", "blue")
SEAT_COLOURS = ("#ef4139", "#ffcc1a", "#ff7417", "#38b43a", "#9d52ee", "#2890f4")
SEAT_MARKS = ("dot", "star", "ring", "cross", "diamond", "bar")


def mark(kind, cx, cy, s, fill, stroke=None, stroke_width=0):
    """A seat's shape, about 2*s across."""
    line = f' stroke="{stroke}" stroke-width="{stroke_width}" stroke-linejoin="round"' if stroke else ""
    if kind == "dot":
        return f'<circle cx="{cx}" cy="{cy}" r="{0.62 * s:.2f}" fill="{fill}"{line}/>'
    if kind == "ring":
        ring = f'<circle cx="{cx}" cy="{cy}" r="{0.72 * s:.2f}" fill="none" stroke="{fill}" stroke-width="{0.42 * s:.2f}"/>'
        if stroke:
            outer = (f'<circle cx="{cx}" cy="{cy}" r="{0.72 * s:.2f}" fill="none" stroke="{stroke}" '
                     f'stroke-width="{0.42 * s + 2 * stroke_width:.2f}"/>')
            return outer + ring
        return ring
    if kind == "star":
        return polygon(star_points(cx, cy, 1.08 * s, 0.48 * s), f'fill="{fill}"{line}')
    if kind == "cross":
        w, h = 0.46 * s, 1.0 * s
        pts = [(-w / 2, -h), (w / 2, -h), (w / 2, -w / 2), (h, -w / 2), (h, w / 2), (w / 2, w / 2), (w / 2, h),
               (-w / 2, h), (-w / 2, w / 2), (-h, w / 2), (-h, -w / 2), (-w / 2, -w / 2)]
        return polygon([(cx + x, cy + y) for x, y in pts], f'fill="{fill}"{line}')
    if kind == "diamond":
        return polygon([(cx, cy - 1.05 * s), (cx + 0.72 * s, cy), (cx, cy + 1.05 * s), (cx - 0.72 * s, cy)],
                       f'fill="{fill}"{line}')
    if kind == "bar":
        w, h = 1.9 * s, 0.56 * s
        return (f'<rect x="{cx - w / 2:.2f}" y="{cy - h / 2:.2f}" width="{w:.2f}" height="{h:.2f}" '
                f'rx="{h / 2:.2f}" fill="{fill}"{line}/>')
    raise ValueError(kind)
