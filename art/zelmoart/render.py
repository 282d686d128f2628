"""Renders SVG text to Pillow images with rsvg-convert; a picture in art/overrides/ wins over the drawn one."""

import concurrent.futures
import io
import os
import subprocess
import sys

from PIL import Image

OVERRIDES = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "overrides")


def render_svg(source):
    done = subprocess.run(["rsvg-convert", "--format=png"], input=source.encode("utf-8"),
                          capture_output=True, check=False)
    if done.returncode != 0:
        sys.exit("rsvg-convert failed: " + done.stderr.decode("utf-8", "replace"))
    return Image.open(io.BytesIO(done.stdout)).convert("RGBA")


def override_for(key):
    """art/overrides/<key> as .png or .svg, where key is e.g. 'zelmo/marble_red.png' or 'bgs/menu_bg.png'."""
    base = os.path.join(OVERRIDES, key)
    stem = base[:-4] if base.endswith(".png") else base
    if os.path.isfile(stem + ".png"):
        return Image.open(stem + ".png").convert("RGBA")
    if os.path.isfile(stem + ".svg"):
        with open(stem + ".svg", encoding="utf-8") as f:
            return render_svg(f.read())
    return None


def render_all(sources, prefix):
    """Dict of name -> SVG text to dict of name -> image, in the same order."""
    names = list(sources)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        futures = {n: pool.submit(_one, f"{prefix}/{n}" if prefix else n, sources[n]) for n in names}
        return {n: futures[n].result() for n in names}


def _one(key, source):
    image = override_for(key)
    if image is not None:
        print(f"  override {key}")
        return image
    return render_svg(source)
