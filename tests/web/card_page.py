"""The card page as its tests see it: where each control lies (the window's design in CSS
pixels), what the page shows of it, and the pixels it should paint."""

import json
import os
import re
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "resources", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "support"))

import cdp  # noqa: E402
import layout  # noqa: E402
import make_site  # noqa: E402
import serve  # noqa: E402

SW_TEMPLATE = os.path.join(HERE, "..", "..", "resources", "web", "sw.js")

SITE = os.environ.get("QUORVEL_SITE", "")

# The card window's design (tests/support/layout.py), in CSS pixels.
CARD = layout.load()
WINDOW = CARD.background
BUTTON_FACE = CARD.page_button_face  # the browser's ButtonFace
# The looks: an unmarked and a marked cell; the fresh card's, reach's and bingo's heading.
WHITE, SILVER = CARD.looks.unmarked.back, CARD.looks.marked.back
LAVENDER, YELLOW, RED = CARD.looks.fresh.back, CARD.looks.reach.back, CARD.looks.bingo.back
FOCUS_MARK = CARD.focus_mark
# The sunken edge: shadow and dark shadow along the top and left, highlight and light along
# the bottom and right.
EDGE = CARD.page_edge

# Rectangles as (left, top, width, height).
HEADING = CARD.heading.rect.box()
RESET = CARD.reset.rect.box()
CREDIT = CARD.credit.rect.box()
FREE = CARD.free.rect.box()
STRIPE_COLOURS = CARD.stripe_colours()
# Where each shown cell's element lies, "left,top", for the page's side of state().
CELL_AT = {"%d,%d" % (c.rect.left, c.rect.top): c.index for c in CARD.cells()}


def css(colour):
    """An (r, g, b) colour as the browser's computed style writes it."""
    return "rgb(%d, %d, %d)" % tuple(colour)


def stripe(column):  # 1..5
    return CARD.stripes[column - 1].rect.box()


def cell(index):  # CellIndex 1..25, column-major
    return CARD.cell(index).rect.box()


def centre(rect):
    x, y, w, h = rect
    return (x + w // 2, y + h // 2)


class Image:
    def __init__(self, width, height, pixels=None, fill=WINDOW):
        self.width, self.height = width, height
        self.pixels = bytearray(pixels) if pixels is not None else bytearray(fill * (width * height))

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def fill(self, rect, colour, scale=1):
        x, y, w, h = [v * scale for v in rect]
        x0, y0, x1, y1 = max(0, x), max(0, y), min(self.width, x + w), min(self.height, y + h)
        if x1 <= x0:
            return
        row = bytes(colour) * (x1 - x0)
        for yy in range(y0, y1):
            i = (yy * self.width + x0) * 3
            self.pixels[i:i + len(row)] = row


def paint_edge(image, rect, scale=1):
    """The sunken edge as the page draws it: four inset shadows, the first on top."""
    x, y, w, h = rect
    e = CARD.edge  # two lines, the outer one on top
    layers = [  # bottom-most first
        ("dark_shadow", lambda px, py: px < e or py < e),
        ("light", lambda px, py: px >= w - e or py >= h - e),
        ("shadow", lambda px, py: px == 0 or py == 0),
        ("highlight", lambda px, py: px == w - 1 or py == h - 1),
    ]
    for name, covers in layers:
        for py in range(h):
            for px in range(w):
                if (px < e or py < e or px >= w - e or py >= h - e) and covers(px, py):
                    image.fill((x + px, y + py, 1, 1), EDGE[name], scale)


def expected_backgrounds(width, height, marked=(), heading=LAVENDER, offset=(0, 0), scale=1):
    """The card's pixels with every caption and RESET hidden: each control's background and
    edge, back to front, at `offset` in a viewport of width × height device pixels."""
    image = Image(width, height)
    ox, oy = offset

    def at(rect):
        return (rect[0] + ox, rect[1] + oy, rect[2], rect[3])

    image.fill(at(HEADING), heading, scale)
    for column in range(1, 6):
        image.fill(at(stripe(column)), STRIPE_COLOURS[column - 1], scale)
    for index in range(1, 26):
        if index == 13:
            continue
        image.fill(at(cell(index)), SILVER if index in marked else WHITE, scale)
        if index in marked:
            paint_edge(image, at(cell(index)), scale)
    image.fill(at(FREE), CARD.free.back, scale)
    paint_edge(image, at(FREE), scale)
    image.fill(at(CREDIT), BUTTON_FACE, scale)
    # The window ends above the credit line's foot, which is cut off.
    foot = CARD.credit.rect.bottom - CARD.height
    image.fill((ox, oy + CARD.height, CARD.width, foot), WINDOW, scale)
    return image


def differences(actual, expected, limit=5):
    found = []
    for y in range(expected.height):
        for x in range(expected.width):
            if actual.at(x, y) != expected.at(x, y):
                found.append((x, y, actual.at(x, y), expected.at(x, y)))
                if len(found) >= limit:
                    return found
    return found


class CardPage:
    """One page of the card in one browser, served from the site folder."""

    def __init__(self, browser, server, width=CARD.width, height=CARD.height, scale=1, mobile=False, touch=False, url=None):
        self.browser = browser
        self.page = browser.new_page(width, height, scale, mobile, touch)
        self.page.goto(url or server.url)

    @classmethod
    def of(cls, browser, page):
        """A page already opened (with settings of its own) and loaded."""
        card = cls.__new__(cls)
        card.browser, card.page = browser, page
        return card

    def evaluate(self, expression):
        return self.page.evaluate(expression)

    def state(self):
        """Each visible cell by its index: its number, whether it is checked, and its name; the
        heading's caption; the news now told; the focused element."""
        return self.evaluate("""(() => {
            const cells = {}, at = %s;
            for (const e of document.querySelectorAll('#form [role=checkbox]')) {
                if (e.style.display === 'none') continue;
                cells[at[e.offsetLeft + ',' + e.offsetTop]] = {
                    number: e.textContent, checked: e.getAttribute('aria-checked') === 'true',
                    name: e.getAttribute('aria-label'), marked: e.classList.contains('edge')};
            }
            const heading = [...document.querySelectorAll('#form .label')].find(
                e => e.offsetLeft === %d && e.offsetTop === %d);
            const news = ['news-a', 'news-b'].map(id => document.getElementById(id).textContent).join('').trim();
            return {cells, heading: heading.textContent, headingBack: heading.style.backgroundColor, news,
                    focus: document.activeElement.id || document.activeElement.tagName};
        })()""" % (json.dumps(CELL_AT), CARD.heading.rect.left, CARD.heading.rect.top))

    def card_origin(self):
        """Where the card's top-left corner lies in the viewport, and its scale."""
        return self.evaluate("""(() => { const r = document.getElementById('form').getBoundingClientRect();
                                        return [r.left, r.top, r.width / %d]; })()""" % CARD.width)

    def point(self, design_point):
        """A design point in viewport coordinates, wherever and however large the card shows."""
        left, top, scale = self.card_origin()
        return (left + (design_point[0] + 0.5) * scale, top + (design_point[1] + 0.5) * scale)

    def click(self, design_point):
        self.page.click(*self.point(design_point))

    def tap(self, design_point):
        self.page.tap(*self.point(design_point))

    def wait_news(self, text):
        self.page.wait_for("['news-a','news-b'].map(id => document.getElementById(id).textContent).join('').trim() === %r"
                           % text, timeout=10)

    def hide_captions(self):
        self.evaluate("""document.querySelectorAll('.caption').forEach(c => c.style.visibility = 'hidden');
                         document.getElementById('reset').style.visibility = 'hidden'; true""")

    def screenshot(self):
        (width, height, pixels), png = self.page.screenshot()
        return Image(width, height, pixels), png


def open_site():
    if not SITE or not os.path.isdir(SITE):
        raise SystemExit("QUORVEL_SITE must name the built site folder")
    return serve.Server(SITE)


def browser(*flags):
    return cdp.Browser(extra_flags=flags)
