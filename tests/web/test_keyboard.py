"""The card page without a mouse, in headless Chromium: the keyboard's two stops, the card's
focus and its mark, a click with no pointer (a screen reader's), and every caption's contrast
under each colour setting."""

import json
import unittest

import card_page as cp
from test_page import PageTest

# The focused element's cell index (0 for none), and every cell that shows the focus mark.
FOCUS = """(() => {
    const at = %s, cellOf = e => at[e.offsetLeft + ',' + e.offsetTop];
    const a = document.activeElement;
    const marks = [...document.querySelectorAll('#form .focus')].map(cellOf);
    const stops = [...document.querySelectorAll('#form [role=checkbox]')].filter(e => e.tabIndex === 0).map(cellOf);
    return {focused: a && a.getAttribute('role') === 'checkbox' ? cellOf(a) : 0, marks, stops,
            reset: a === document.getElementById('reset')};
})()""" % json.dumps(cp.CELL_AT)


class Keyboard(PageTest):
    def focus(self, card):
        return card.evaluate(FOCUS)

    def wait_focus(self, card, cell):
        card.page.wait_for("(%s).focused === %d" % (FOCUS, cell), timeout=10)

    def test_a_game_by_keyboard_alone(self):
        card = self.open()
        page = card.page
        state = card.state()
        self.assertEqual(state["focus"], "reset")
        self.assertEqual(self.focus(card)["marks"], [])
        self.assertEqual(self.focus(card)["stops"], [1], "the card's Tab stop: cell 1 the first time")
        page.key("Tab")
        self.wait_focus(card, 1)
        self.assertEqual(self.focus(card)["marks"], [1])
        for key, cell in (("ArrowRight", 6), ("ArrowRight", 11), ("ArrowDown", 12), ("ArrowDown", 14),
                          ("ArrowUp", 12), ("ArrowDown", 14)):
            page.key(key)
            self.wait_focus(card, cell)
        self.assertEqual(self.focus(card)["marks"], [14])
        names = {c: state["cells"][str(c)]["name"] for c in (1, 11, 12, 14, 15)}
        page.key("ArrowUp")
        page.key("ArrowUp")
        page.key("Space")
        page.key("ArrowDown")
        page.key("Space")
        page.key("ArrowDown")
        page.key("Space")
        # Orca in Chromium does not speak a focused check box's new state: the news tells it.
        card.wait_news(names[14] + " checked. REACH!")
        page.key("ArrowDown")
        page.key("Enter")
        page.key("NumpadEnter")
        self.wait_focus(card, 15)
        page.frame()
        state = card.state()
        self.assertEqual(state["heading"], "REACH!", "Return and Enter on a number do nothing")
        self.assertFalse(state["cells"]["15"]["checked"])
        page.key("Space")
        card.wait_news(names[15] + " checked. BINGO!")
        # A mouse click on another number marks it and leaves the focus where it was.
        card.click(cp.centre(cp.cell(1)))
        card.wait_news(names[1] + " checked")
        self.assertEqual(self.focus(card)["focused"], 15)
        self.assertEqual(self.focus(card)["marks"], [15])
        page.key("Tab", shift=True)
        page.wait_for("document.activeElement === document.getElementById('reset')", timeout=10)
        self.assertEqual(self.focus(card)["marks"], [])
        page.key("Space")
        card.wait_news("BINGO CARD")
        self.assertFalse(any(c["checked"] for c in card.state()["cells"].values()))
        page.key("Tab")
        self.wait_focus(card, 15)
        for key, cell in (("End", 25), ("Home", 5), ("ArrowDown", 5), ("ArrowLeft", 5)):
            page.key(key)
            self.wait_focus(card, cell)
        self.assertNoConsoleOutput(card)

    def test_a_held_key_acts_once(self):
        card = self.open()
        page = card.page
        # Every news text the live regions are given, from the mutations themselves (the same
        # news twice running ends in a no-break space, which the reader does not speak).
        card.evaluate("""window.told = []; window.newsWatch = new MutationObserver(records => records.forEach(
            r => r.addedNodes.forEach(n => told.push(n.textContent.trim()))));
            ['news-a', 'news-b'].forEach(id => newsWatch.observe(document.getElementById(id), {childList: true}));
            true""")

        def told_until(text):
            page.wait_for("told.includes(%r)" % text, timeout=10)
            return card.evaluate("told.splice(0)")

        for key in ("Enter", "NumpadEnter", "Space"):
            page.key(key, repeats=8)
            told_until("BINGO CARD")
            # A mouse click after the held key: its news comes after every deal the key made.
            name = card.state()["cells"]["3"]["name"]
            card.click(cp.centre(cp.cell(3)))
            told = told_until(name + " checked")
            self.assertEqual(told.count("BINGO CARD"), 0, f"a second deal for a held {key}: {told}")
        page.key("Tab")
        self.wait_focus(card, 1)
        name = card.state()["cells"]["1"]["name"]
        page.key("Space", repeats=8)
        told_until(name + " checked")
        page.key("ArrowDown")
        self.wait_focus(card, 2)
        self.assertTrue(card.state()["cells"]["1"]["checked"], "one toggle for a held Space")
        self.assertEqual(card.evaluate("told"), [])

    def test_return_at_a_screen_readers_caret_marks_that_number_once(self):
        card = self.open()
        page = card.page
        numbers = {i: c["number"] for i, c in card.state()["cells"].items()}
        name = card.state()["cells"]["7"]["name"]
        # A screen reader's browse caret in cell 7 (Orca's puts the page's caret there), the
        # focus left on RESET: its Return is the number's activation, not RESET's.
        card.evaluate("""(() => { const cellEl = [...document.querySelectorAll('#form [role=checkbox]')]
            .find(e => e.offsetLeft === 88 && e.offsetTop === 176);
            document.getSelection().collapse(cellEl.querySelector('.caption').firstChild, 0);
            return document.getSelection().type; })()""")
        page.key("Enter", repeats=8)
        card.wait_news(name + " checked")
        other = card.state()["cells"]["1"]["name"]
        card.click(cp.centre(cp.cell(1)))
        card.wait_news(other + " checked")
        state = card.state()
        self.assertTrue(state["cells"]["7"]["checked"], "one toggle for a held Return")
        self.assertEqual({i: c["number"] for i, c in state["cells"].items()}, numbers, "no deal")
        self.assertEqual(state["focus"], "reset")
        # Without a caret, the keyboard's Return on the focused number does nothing.
        card.evaluate("document.getSelection().removeAllRanges(), true")
        page.key("Tab")
        self.wait_focus(card, 1)
        page.key("Enter")
        page.key("ArrowDown")
        self.wait_focus(card, 2)
        self.assertTrue(card.state()["cells"]["1"]["checked"], "Return on the focused number did something")
        self.assertNoConsoleOutput(card)

    def test_a_click_with_no_pointer_marks_once(self):
        card = self.open()
        name = card.state()["cells"]["7"]["name"]
        # A screen reader's activation, as Orca's browse mode gives it: a click with detail 0.
        card.evaluate("""(() => { const cellEl = [...document.querySelectorAll('#form [role=checkbox]')]
            .find(e => e.offsetLeft === 88 && e.offsetTop === 176); cellEl.click(); return true; })()""")
        card.wait_news(name + " checked")
        self.assertTrue(card.state()["cells"]["7"]["checked"])
        # A real click is a press and a release, then the browser's own click: one toggle.
        card.click(cp.centre(cp.cell(7)))
        card.wait_news(name + " not checked")
        card.page.frame()
        self.assertFalse(card.state()["cells"]["7"]["checked"])
        self.assertEqual(card.state()["focus"], "reset", "neither click moves the focus")

    def test_the_focus_mark_is_a_line_inside_the_number(self):
        card = self.open()
        card.page.key("Tab")
        self.wait_focus(card, 1)
        card.page.frame()
        image, png = card.screenshot()
        with open("/tmp/quorvel-web-focus-mark.png", "wb") as out:
            out.write(png)
        x, y, w, h = cp.cell(1)
        self.assertEqual(image.at(x + 2, y + h // 2), cp.FOCUS_MARK)
        self.assertEqual(image.at(x + w - 3, y + h - 3), cp.FOCUS_MARK)
        self.assertEqual(image.at(x + 1, y + h // 2), cp.WHITE)
        self.assertEqual(image.at(x + 3, y + h - 4), cp.WHITE)


# Every caption and what it stands on: (what, selector of the element, how to find it).
CONTRAST = """(() => {
    const lum = c => { const v = c.match(/[0-9.]+/g).slice(0, 3).map(Number).map(x => x / 255)
        .map(x => x <= 0.03928 ? x / 12.92 : Math.pow((x + 0.055) / 1.055, 2.4));
        return 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2]; };
    const ratio = (a, b) => { const [l1, l2] = [lum(a), lum(b)].sort((x, y) => y - x); return (l1 + 0.05) / (l2 + 0.05); };
    const labels = [...document.querySelectorAll('#form .label')];
    const at = ([x, y]) => labels.find(e => e.offsetLeft === x && e.offsetTop === y);
    const d = %s;
    const out = {};
    const add = (what, e) => { const s = getComputedStyle(e); out[what] = [ratio(s.color, s.backgroundColor), s.color, s.backgroundColor]; };
    add('heading', at(d.heading));
    d.stripes.forEach((place, i) => add('stripe ' + d.letters[i], at(place)));
    add('number', at(d.cell1));
    add('number, marked', at(d.cell2));
    add('free', at(d.free));
    add('credit line', at(d.credit));
    add('RESET', document.getElementById('reset'));
    const mark = getComputedStyle(at(d.cell1), '::after').borderTopColor;
    out['focus mark on white'] = [ratio(mark, d.white), mark, d.white];
    out['focus mark on silver'] = [ratio(mark, d.silver), mark, d.silver];
    return out;
})()""" % json.dumps({
    "heading": cp.HEADING[:2], "stripes": [cp.stripe(c)[:2] for c in range(1, 6)], "letters": cp.CARD.rules.letters,
    "cell1": cp.cell(1)[:2], "cell2": cp.cell(2)[:2], "free": cp.FREE[:2], "credit": cp.CREDIT[:2],
    "white": cp.css(cp.WHITE), "silver": cp.css(cp.SILVER)})


# A click with no pointer on cell N, as a screen reader's activation gives it.
CLICK = """(() => { const n = %%d, place = %s[n];
    [...document.querySelectorAll('#form [role=checkbox]')]
        .find(e => e.offsetLeft === place[0] && e.offsetTop === place[1]).click(); return true; })()""" % json.dumps(
    {c.index: [c.rect.left, c.rect.top] for c in cp.CARD.cells()})


class Colours(PageTest):
    SETTINGS = [("light", "none"), ("dark", "none"), ("light", "active"), ("dark", "active")]

    def test_every_caption_reads_under_every_colour_setting(self):
        card = self.open()
        page = card.page
        page.key("Tab")  # the focus mark on cell 1
        page.wait_for("document.querySelector('#form .focus') !== null", timeout=10)
        card.evaluate(CLICK % 2)
        card.wait_news(card.state()["cells"]["2"]["name"] + " checked")
        rows = []
        for scheme, forced in self.SETTINGS:
            page.send("Emulation.setEmulatedMedia", features=[{"name": "prefers-color-scheme", "value": scheme},
                                                              {"name": "forced-colors", "value": forced}])
            page.wait_for("matchMedia('(forced-colors: %s)').matches && matchMedia('(prefers-color-scheme: %s)').matches"
                          % (forced, scheme), timeout=10)
            page.frame()
            measured = card.evaluate(CONTRAST)
            for what, (ratio, fore, back) in measured.items():
                rows.append((scheme, forced, what, ratio, fore, back))
                if what == "number, marked":
                    # The marked look, grey on silver, is the card's own on every front end and
                    # every setting: it must not change for a mouse player.
                    self.assertEqual((fore, back), (cp.css(cp.CARD.looks.marked.fore), cp.css(cp.SILVER)))
                    continue
                want = 3 if what.startswith("focus mark") else 4.5
                self.assertGreaterEqual(ratio, want, f"{what} with {scheme} colours, forced colours {forced}: "
                                                     f"{fore} on {back}")
        # The heading's other looks, in the last (darkest forced) setting: their text is the
        # desktop's button text on fixed backgrounds, as the fresh heading's.
        for cells, heading in (((11, 12, 14), "REACH!"), ((15,), "BINGO!")):
            for c in cells:
                card.evaluate(CLICK % c)
            page.wait_for("[...document.querySelectorAll('#form .label')].find(e => e.offsetLeft === 8 && "
                          "e.offsetTop === 8).textContent === %r" % heading, timeout=10)
            ratio, fore, back = card.evaluate(CONTRAST)["heading"]
            rows.append(("dark", "active", "heading " + heading, ratio, fore, back))
            self.assertGreaterEqual(ratio, 4.5, heading)
        print("\ncontrast (scheme, forced colours, caption, ratio, text, background):")
        for scheme, forced, what, ratio, fore, back in rows:
            print(f"  {scheme:5} {forced:6} {what:22} {ratio:5.2f} : 1  {fore} on {back}")
        self.assertNoConsoleOutput(card)


if __name__ == "__main__":
    unittest.main()
