"""Makes every picture, sheet and sound of resources/ and the contact sheet of docs/art/."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from zelmoart import build  # noqa: E402

if __name__ == "__main__":
    build.main(sys.argv[1:])
