"""Photographs the card page of the web build in Debian's headless Chromium at each device
scale, in each state, driven by real input through the DevTools protocol: mouse events at the
cells' places, a Tab key. The page is the site with its script swapped for the fixed-deal
one's. Each picture is taken once the page holds the state and two screenshots in a row agree;
a state that does not show within 10 s fails the run.

usage: web.py WEB_BUILD_DIR OUT_DIR"""
import os
import shutil
import sys
import tempfile
import time

from card_states import CARD, FOCUS, FOCUS_CELL, GAME, REST, cell_centre, file_name, heading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'web'))
import cdp  # noqa: E402
import serve  # noqa: E402

SECONDS = 10
SCALES = ((1, '1x'), (1.5, '1.5x'), (2, '2x'))


def fixed_deal_site(build, folder):
    """The site, dealing the fixed card: quorvel_icon's script as quorvel.js, beside its
    WebAssembly under the name that script asks for."""
    site = os.path.join(folder, 'site')
    shutil.copytree(os.path.join(build, 'site'), site)
    shutil.copyfile(os.path.join(build, 'quorvel_icon.js'), os.path.join(site, 'quorvel.js'))
    shutil.copyfile(os.path.join(build, 'quorvel_icon.wasm'), os.path.join(site, 'quorvel_icon.wasm'))
    return site


def element_at(rect):
    """A script finding the card's element standing at `rect` (design pixels, CSS pixels here)."""
    return (f"[...document.querySelectorAll('#form [role=checkbox], #form .label')].find(e => "
            f"e.offsetLeft === {rect.left} && e.offsetTop === {rect.top} && e.style.display !== 'none')")


def holds(marked):
    """A script that is true once the heading and column N's cells show as `marked` has them."""
    checks = [f"{element_at(CARD.heading.rect)}.textContent === {heading(marked).caption!r}"]
    for cell in (11, 12, 14, 15):
        want = 'true' if cell in marked else 'false'
        checks.append(f"{element_at(CARD.grid_square(cell))}.getAttribute('aria-checked') === '{want}'")
    return ' && '.join(checks)


def focused():
    cell = element_at(CARD.grid_square(FOCUS_CELL))
    return f"document.activeElement === {cell} && {cell}.classList.contains('focus')"


class Card:
    def __init__(self, browser, url, scale):
        self.browser = browser
        self.page = browser.new_page(374, 454, scale)
        self.page.goto(url)
        self.rest()

    def point(self, x, y):
        """Design pixel x, y's middle in the viewport, wherever the card stands."""
        left, top = self.page.evaluate("(() => { const r = document.getElementById('form').getBoundingClientRect();"
                                       " return [r.left, r.top]; })()")
        return left + x + 0.5, top + y + 0.5

    def rest(self):
        self.page.mouse('mouseMoved', *self.point(*REST))

    def click(self, cell):
        self.page.click(*self.point(*cell_centre(cell)))
        self.rest()

    def shoot(self, png, what, script):
        try:
            self.page.wait_for(script, timeout=SECONDS)
        except cdp.Timeout:
            raise RuntimeError(f'{os.path.basename(png)}: the page never showed {what} within {SECONDS} s')
        previous = None
        deadline = time.monotonic() + SECONDS
        while time.monotonic() < deadline:
            _, data = self.page.screenshot()
            if data == previous:
                with open(png, 'wb') as out:
                    out.write(data)
                return
            previous = data
        raise RuntimeError(f'{os.path.basename(png)}: the page never settled within {SECONDS} s')

    def close(self):
        self.browser.send('Target.closeTarget', targetId=self.page.target)


def main():
    build, out_dir = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix='quorvel-pictures-') as folder, \
            serve.Server(fixed_deal_site(build, folder)) as server, cdp.Browser() as browser:
        for scale, name in SCALES:
            def picture(state):
                return os.path.join(out_dir, file_name('web', name, state))
            card = Card(browser, server.url, scale)
            marked = ()
            for state, cells in GAME:
                for cell in cells[len(marked):]:
                    marked += (cell,)
                    card.click(cell)
                    card.page.wait_for(holds(marked), timeout=SECONDS)  # each click arrived
                card.shoot(picture(state), state, holds(marked))
            card.close()
            card = Card(browser, server.url, scale)
            card.page.wait_for(holds(()), timeout=SECONDS)
            card.page.key('Tab')
            card.shoot(picture(FOCUS), 'the focus mark on the card', focused())
            card.close()


if __name__ == '__main__':
    main()
