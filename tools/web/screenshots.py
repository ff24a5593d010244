"""The README's pictures of the web page, taken from Debian's headless Chromium: the card at
device scale 1 and 2, and at a phone's 360 × 640 (device scale 2) with a reach marked by taps.

usage: screenshots.py SITE_FOLDER OUT_FOLDER
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cdp  # noqa: E402
import serve  # noqa: E402


def cell_centre(index, left, top, scale):
    column, row = (index - 1) // 5, (index - 1) % 5
    return left + (16 + 72 * column + 28.5) * scale, top + (112 + 64 * row + 28.5) * scale


def main():
    site, out = sys.argv[1], sys.argv[2]
    with serve.Server(site) as server, cdp.Browser() as browser:
        for name, width, height, scale, mobile in (("web-1x.png", 374, 454, 1, False),
                                                   ("web-2x.png", 374, 454, 2, False),
                                                   ("web-phone.png", 360, 640, 2, True)):
            page = browser.new_page(width, height, scale, mobile, touch=mobile)
            page.goto(server.url)
            if mobile:
                left, top, fit = page.evaluate("""(() => { const r = document.getElementById('form')
                    .getBoundingClientRect(); return [r.left, r.top, r.width / 374]; })()""")
                for index in (11, 12, 14):
                    page.tap(*cell_centre(index, left, top, fit))
                page.wait_for("document.body.textContent.includes('REACH!')")
            _, png = page.screenshot()
            with open(os.path.join(out, name), "wb") as f:
                f.write(png)
            browser.send("Target.closeTarget", targetId=page.target)


if __name__ == "__main__":
    main()
