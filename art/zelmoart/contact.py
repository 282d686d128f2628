"""The contact sheet (every frame and image with its name) and a board preview with pieces placed."""

import os

from PIL import Image, ImageDraw, ImageFont

from .board_layout import AREAS, BOARD_SIZE, DONE_POS_RATIOS, GRID_POSITIONS, PLAYER_POS_RATIOS, TURN_TAG
from .svgkit import SEAT_NAMES

LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
TITLE_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
WIDTH = 1800


def _checker(size, cell=12):
    img = Image.new("RGBA", size, (236, 228, 220, 255))
    d = ImageDraw.Draw(img)
    for y in range(0, size[1], cell):
        for x in range((y // cell) % 2 * cell, size[0], cell * 2):
            d.rectangle([x, y, x + cell - 1, y + cell - 1], fill=(214, 204, 196, 255))
    return img


def _cells(images, small, big):
    out = []
    for name, image in images.items():
        box = big if max(image.size) > small * 1.6 else small
        scale = min(1.0, box / image.width, box / image.height)
        if max(image.size) <= 64:
            scale = 2.0  # small frames shown twice as large; the label keeps their real size
        thumb = image.resize((max(1, round(image.width * scale)), max(1, round(image.height * scale))),
                             Image.LANCZOS) if scale != 1 else image
        label = f"{name}\n{image.width} x {image.height}"
        out.append((label, thumb, box))
    return out


def _section(title, images, font, title_font):
    cells = _cells(images, 150, 420)
    rows, row, x = [], [], 0
    for cell in cells:
        w = max(cell[2], 170) + 24
        if x + w > WIDTH - 20 and row:
            rows.append(row)
            row, x = [], 0
        row.append(cell)
        x += w
    if row:
        rows.append(row)
    heights = [max(c[1].height for c in r) + 62 for r in rows]
    img = Image.new("RGBA", (WIDTH, 60 + sum(heights)), (255, 250, 242, 255))
    d = ImageDraw.Draw(img)
    d.text((20, 14), title, font=title_font, fill=(120, 60, 40, 255))
    y = 60
    for r, h in zip(rows, heights):
        x = 20
        for label, thumb, box in r:
            w = max(box, 170)
            bg = _checker((w, h - 62))
            bg.alpha_composite(thumb, ((w - thumb.width) // 2, (h - 62 - thumb.height) // 2))
            img.alpha_composite(bg, (x, y))
            d.multiline_text((x, y + h - 58), label, font=font, fill=(60, 40, 30, 255), spacing=3)
            x += w + 24
        y += h
    return img


def board_preview(zelmo):
    """The board with pieces, avatars, marks and the turn marker placed as the game places them."""
    board = zelmo["game_board.png"].copy()
    bw, bh = BOARD_SIZE

    def put(image, x, y, ax=0.5, ay=0.5):
        board.alpha_composite(image, (round(x - image.width * ax), round(bh - y - image.height * (1 - ay))))

    for seat in (0, 1, 3, 4):
        for x, y in AREAS[seat]:
            sx, sy = GRID_POSITIONS[x][y]
            put(zelmo[f"marble_{SEAT_NAMES[seat]}.png"], sx + 2, sy - 2)
    for x, y in ((8, 8), (9, 9), (7, 6)):
        sx, sy = GRID_POSITIONS[x][y]
        put(zelmo["pos_hint.png"], sx, sy)
    sx, sy = GRID_POSITIONS[6][4]
    put(zelmo["marble_purple.png"], sx + 2, sy - 2)
    put(zelmo["chess_hint.png"], sx, sy)
    for x, y in ((8, 6), (10, 6)):
        sx, sy = GRID_POSITIONS[x][y]
        put(zelmo["arrow_green.png"], sx, sy)
    sx, sy = GRID_POSITIONS[12][8]
    put(zelmo["track_green.png"], sx, sy)
    (hx, hy), _ = TURN_TAG[0]
    sx, sy = GRID_POSITIONS[hx][hy]
    put(zelmo["cur_player_tag.png"], sx, sy, 0.5, 0.64)
    sx, sy = GRID_POSITIONS[10][10]
    put(zelmo["pointer_0.png"], sx, sy)
    return board


def write(frames, singles, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    font = ImageFont.truetype(LABEL_FONT, 15)
    title_font = ImageFont.truetype(TITLE_FONT, 26)
    sections = [_section(f"res/{sheet}.plist", images, font, title_font) for sheet, images in frames.items()]
    sections.append(_section("stand-alone images", singles, font, title_font))
    preview = board_preview(frames["zelmo"])
    commons = frames["common"]
    for seat, (fx, fy) in enumerate(PLAYER_POS_RATIOS):
        if seat in (0, 1, 3, 4):
            kind = "player" if seat % 2 == 0 else "computer"
            image = commons[f"{kind}_{SEAT_NAMES[seat]}.png"]
            preview.alpha_composite(image, (round(BOARD_SIZE[0] * fx - image.width / 2),
                                            round(BOARD_SIZE[1] - BOARD_SIZE[1] * fy - image.height / 2)))
    done = frames["zelmo"]["done_1.png"]
    fx, fy = DONE_POS_RATIOS[5]
    preview.alpha_composite(done, (round(BOARD_SIZE[0] * fx - done.width / 2),
                                   round(BOARD_SIZE[1] - BOARD_SIZE[1] * fy - done.height / 2)))
    preview.save(os.path.join(out_dir, "board-preview.png"), optimize=True)
    ps = preview.resize((preview.width // 2, preview.height // 2), Image.LANCZOS)
    sections.append(_section("board preview (pieces, avatars, marks placed as in a match)",
                             {"board-preview.png": ps}, font, title_font))
    total = Image.new("RGBA", (WIDTH, sum(s.height for s in sections)), (255, 250, 242, 255))
    y = 0
    for s in sections:
        total.alpha_composite(s, (0, y))
        y += s.height
    total.convert("RGB").save(os.path.join(out_dir, "contact-sheet.png"), optimize=True)
    print(f"docs/art/contact-sheet.png {total.width}x{total.height}")
    return preview
