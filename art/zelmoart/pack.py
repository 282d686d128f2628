"""Packs frames into one sheet image and writes the property list that the sprite-frame cache reads."""

from xml.sax.saxutils import escape

from PIL import Image

PADDING = 2


def pack(images, max_width):
    """Skyline packing, tallest first; returns (sheet image, {name: (x, y, w, h)})."""
    order = sorted(images, key=lambda n: (-images[n].height, -images[n].width, n))
    skyline = [(0, 0, max_width)]  # segments (x, y, width)
    rects = {}
    for name in order:
        w, h = images[name].width + PADDING, images[name].height + PADDING
        best = None
        for i in range(len(skyline)):
            y = _fits(skyline, i, w, max_width)
            if y is not None and (best is None or (y + h, skyline[i][0]) < (best[0] + h, best[2])):
                best = (y, i, skyline[i][0])
        if best is None:
            raise ValueError(f"{name} is wider than the sheet")
        y, i, x = best
        rects[name] = (x, y, images[name].width, images[name].height)
        _place(skyline, i, x, y + h, w)
    width = max(x + w for x, y, w, h in rects.values())
    height = max(y + h for x, y, w, h in rects.values())
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for name, (x, y, w, h) in rects.items():
        sheet.paste(images[name], (x, y))
    return sheet, rects


def _fits(skyline, i, w, max_width):
    x = skyline[i][0]
    if x + w > max_width:
        return None
    y, covered, j = 0, 0, i
    while covered < w:
        if j >= len(skyline):
            return None
        y = max(y, skyline[j][1])
        covered += skyline[j][2]
        j += 1
    return y


def _place(skyline, i, x, top, w):
    new = (x, top, w)
    end = x + w
    out = skyline[:i] + [new]
    for sx, sy, sw in skyline[i:]:
        if sx + sw <= end:
            continue
        if sx < end:
            out.append((end, sy, sx + sw - end))
        else:
            out.append((sx, sy, sw))
    merged = []
    for seg in out:
        if merged and merged[-1][1] == seg[1]:
            px, py, pw = merged[-1]
            merged[-1] = (px, py, pw + seg[2])
        else:
            merged.append(seg)
    skyline[:] = merged


def plist(rects, texture_name, size):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', '<dict>', '    <key>frames</key>', '    <dict>']
    for name in sorted(rects):
        x, y, w, h = rects[name]
        lines += [f'        <key>{escape(name)}</key>', '        <dict>',
                  '            <key>frame</key>', f'            <string>{{{{{x},{y}}},{{{w},{h}}}}}</string>',
                  '            <key>offset</key>', '            <string>{0,0}</string>',
                  '            <key>rotated</key>', '            <false/>',
                  '            <key>sourceColorRect</key>', f'            <string>{{{{0,0}},{{{w},{h}}}}}</string>',
                  '            <key>sourceSize</key>', f'            <string>{{{w},{h}}}</string>',
                  '        </dict>']
    lines += ['    </dict>', '    <key>metadata</key>', '    <dict>',
              '        <key>format</key>', '        <integer>2</integer>',
              '        <key>realTextureFileName</key>', f'        <string>{escape(texture_name)}</string>',
              '        <key>size</key>', f'        <string>{{{size[0]},{size[1]}}}</string>',
              '        <key>textureFileName</key>', f'        <string>{escape(texture_name)}</string>',
              '    </dict>', '</dict>', '</plist>', '']
    return "\n".join(lines)
