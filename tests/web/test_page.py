"""The card page in headless Chromium: its pixels, its input, its tree, on any screen."""

import re
import subprocess
import threading
import unittest

import card_page as cp

NUMBERS_FACE = "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf"


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = cp.open_site()
        cls.browser = cp.browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()

    def open(self, **kwargs):
        return cp.CardPage(self.browser, self.server, **kwargs)

    def assertPixels(self, actual, expected):
        diff = cp.differences(actual, expected)
        self.assertEqual(diff, [], "pixels (x, y, shown, expected) that differ from the design")

    def assertNoConsoleOutput(self, card):
        card.page.collect()
        self.assertEqual(card.page.console, [])


class Layout(PageTest):
    """Every control at its design rectangle, pixel-exact, at device scales 1, 2 and 3."""

    def test_design_rectangles_at_each_scale(self):
        for scale in (1, 2, 3):
            with self.subTest(scale=scale):
                card = self.open(width=cp.CARD.width, height=cp.CARD.height, scale=scale)
                card.hide_captions()
                shot, _ = card.screenshot()
                self.assertEqual((shot.width, shot.height), (cp.CARD.width * scale, cp.CARD.height * scale))
                self.assertPixels(shot, cp.expected_backgrounds(shot.width, shot.height, scale=scale))

    def test_centred_on_window_grey_in_a_larger_viewport(self):
        card = self.open(width=501, height=600)
        self.assertEqual(card.card_origin(), [63, 73, 1])
        card.hide_captions()
        shot, _ = card.screenshot()
        self.assertPixels(shot, cp.expected_backgrounds(501, 600, offset=(63, 73)))

    def test_a_marked_cell_keeps_its_square_and_gains_the_sunken_edge(self):
        card = self.open()
        name = card.state()["cells"]["7"]["name"]
        card.click(cp.centre(cp.cell(7)))
        card.wait_news(name + " checked")
        card.hide_captions()
        shot, _ = card.screenshot()
        self.assertPixels(shot, cp.expected_backgrounds(cp.CARD.width, cp.CARD.height, marked={7}))

    def test_captions_stay_clear_of_their_boxes(self):
        # Every number's ink keeps two pixels from its cell's sides and bottom, inside the edge
        # a mark adds: marked, every pixel but the number's is the cell's silver or its edge.
        card = self.open()
        for index in range(1, 26):
            if index != 13:
                card.click(cp.centre(cp.cell(index)))
        card.page.wait_for("document.querySelectorAll('#form [role=checkbox].edge').length === 24")
        shot, _ = card.screenshot()
        reference = cp.expected_backgrounds(cp.CARD.width, cp.CARD.height, marked=set(range(1, 26)) - {13}, heading=cp.RED)
        for index in list(range(1, 13)) + list(range(14, 26)):
            x, y, w, h = cp.cell(index)
            for py in range(y, y + h):
                for px in range(x, x + w):
                    inner = x + 4 <= px < x + w - 4 and py < y + h - 4
                    if not inner:
                        self.assertEqual(shot.at(px, py), reference.at(px, py), "cell %d at %d,%d" % (index, px, py))

    def test_desktop_colours_follow_the_browsers_system_colours(self):
        card = self.open()
        credit = """(() => { const e = [...document.querySelectorAll('#form .label')].find(e => e.offsetTop === %d);
                          return [e.style.backgroundColor, getComputedStyle(document.getElementById('system-colours'))
                                  .backgroundColor, getComputedStyle(e).color]; })()""" % cp.CREDIT[1]
        face, text = cp.css(cp.BUTTON_FACE), cp.css(cp.CARD.page_button_text)
        self.assertEqual(card.evaluate(credit), [face, face, text])
        # Forced colours: the card keeps its own colours throughout, so the labels that take the
        # desktop's keep the light ones (test_keyboard.Colours measures every caption's contrast).
        card.page.send("Emulation.setEmulatedMedia", features=[{"name": "forced-colors", "value": "active"},
                                                               {"name": "prefers-color-scheme", "value": "dark"}])
        card.page.wait_for("matchMedia('(forced-colors: active)').matches")
        card.page.frame()
        self.assertEqual(card.evaluate(credit), [face, face, text])
        self.assertEqual(card.state()["headingBack"], cp.css(cp.LAVENDER))
        self.assertNoConsoleOutput(card)

    def test_title_colours_and_focus_at_load(self):
        card = self.open()
        state = card.state()
        self.assertEqual(card.evaluate("document.title"), "Quorvel ver1.0")
        self.assertEqual(state["heading"], "BINGO CARD")
        self.assertEqual(state["focus"], "reset")
        self.assertEqual(card.evaluate("document.activeElement.tagName"), "BUTTON")
        numbers = [int(c["number"]) for c in state["cells"].values()]
        self.assertEqual(len(numbers), 24)
        self.assertEqual(len(set(numbers)), 24)
        for index, c in state["cells"].items():
            column = (int(index) - 1) // 5
            self.assertIn(int(c["number"]), range(15 * column + 1, 15 * column + 16))
            self.assertFalse(c["checked"])
        self.assertNoConsoleOutput(card)


class Fonts(PageTest):
    """The page's own faces, loaded before the card first shows; without them, every caption
    still fits its box."""

    FACES = ['700 48px "Quorvel Numbers"', '700 48px "Quorvel Letters"', '600 32px "Quorvel Heading"',
             '400 12px "Quorvel Text"']

    def test_the_shipped_faces_are_loaded_when_the_card_shows(self):
        self.check_faces_at_show(self.server)
        # The script runs as it arrives: with the style sheet, which declares the faces, held back
        # until the WebAssembly has been compiled, the card still waits for the faces.
        release = threading.Event()
        with cp.serve.Server(cp.SITE, hold=("/quorvel.css", release)) as late:
            self.check_faces_at_show(late, release)

    def check_faces_at_show(self, server, release=None):
        # What the fonts were at the moment the card became visible: every face loaded already.
        page = self.browser.new_page()
        page.send("Page.addScriptToEvaluateOnNewDocument", source="""
            new MutationObserver((changes, observer) => {
                if (!document.documentElement.classList.contains('ready')) return;
                window.facesAtShow = [...document.fonts].map(f => f.family + ' ' + f.status).sort();
                observer.disconnect();
            }).observe(document, {attributes: true, subtree: true, attributeFilter: ['class']});
            const instantiate = WebAssembly.instantiateStreaming;
            WebAssembly.instantiateStreaming = (...args) =>
                instantiate(...args).then(result => { window.compiled = true; return result; });""")
        if release:
            # The style sheet holds back the page's frames, so the wait is on a timer, not a frame.
            page.send("Page.navigate", url=server.url)
            page.evaluate("new Promise(done => { const check = () => window.compiled ? done() : setTimeout(check, 5);"
                          " check(); })")
            release.set()
            page.wait_for("document.documentElement.classList.contains('ready')")
        else:
            page.goto(server.url)
        card = cp.CardPage.of(self.browser, page)
        self.assertEqual(card.evaluate("window.facesAtShow"),
                         ["Quorvel Heading loaded", "Quorvel Letters loaded", "Quorvel Numbers loaded",
                          "Quorvel Text loaded"])
        fonts = card.evaluate("""[...document.querySelectorAll('#form .label, #form button')]
                                 .map(e => getComputedStyle(e).fontFamily.split(',')[0])""")
        self.assertEqual(set(fonts), {'"Quorvel Numbers"', '"Quorvel Letters"', '"Quorvel Heading"', '"Quorvel Text"'})
        # The cells show their numbers at the design's 36 points: the shipped face needs no fitting.
        size = card.evaluate("getComputedStyle(document.querySelector('[role=checkbox]')).fontSize")
        self.assertEqual(size, "48px")
        # The numbers' copyright is that of the package that carries Liberation Sans Narrow here.
        owner = subprocess.run(["dpkg-query", "--search", NUMBERS_FACE], capture_output=True, text=True,
                               check=True).stdout.split(":")[0]
        licences = card.evaluate("Promise.all(['fonts/fonts-texgyre-copyright.txt', 'fonts/fonts-dejavu-core-copyright.txt', "
                                 f"'fonts/{owner}-copyright.txt', 'fonts/GPL-2.txt']"
                                 ".map(u => fetch(u).then(r => r.status)))")
        self.assertEqual(licences, [200, 200, 200, 200])

    def test_a_fitted_stretch_narrows_the_caption_about_its_middle(self):
        # A stretch the fit chose (half the width here) narrows the line across and keeps its
        # middle and its one line, inside a marked cell's edge as outside it.
        card = self.open()
        own, narrowed, marked, width = card.evaluate("""(() => {
            const label = document.querySelector('[role=checkbox]');
            const caption = label.firstChild;
            const range = document.createRange();
            range.selectNodeContents(caption);
            const measure = () => {
                const ink = range.getBoundingClientRect(), box = label.getBoundingClientRect();
                return [ink.left - box.left + ink.width / 2, ink.width, ink.height];
            };
            const own = measure();
            caption.classList.add('stretched');
            caption.style.setProperty('--stretch', '0.5');
            const narrowed = measure();
            label.classList.add('edge');
            return [own, narrowed, measure(), label.getBoundingClientRect().width];
        })()""")
        for shown in (narrowed, marked):
            self.assertAlmostEqual(shown[0], width / 2, delta=0.5)
            self.assertAlmostEqual(shown[1], own[1] / 2, delta=0.5)
            self.assertEqual(shown[2], own[2])

    def test_without_the_shipped_faces_every_caption_still_fits(self):
        page = self.browser.new_page()
        page.send("Network.setBlockedURLs", urls=["*.woff2"])
        page.goto(self.server.url)
        card = cp.CardPage.of(self.browser, page)
        for index in range(1, 26):
            if index != 13:
                card.click(cp.centre(cp.cell(index)))
        page.wait_for("document.querySelectorAll('#form [role=checkbox].edge').length === 24")
        shot, _ = card.screenshot()
        reference = cp.expected_backgrounds(cp.CARD.width, cp.CARD.height, marked=set(range(1, 26)) - {13}, heading=cp.RED)
        for index in [i for i in range(1, 26) if i != 13]:
            x, y, w, h = cp.cell(index)
            for py in range(y, y + h):
                for px in range(x, x + w):
                    if not (x + 4 <= px < x + w - 4 and py < y + h - 4):
                        self.assertEqual(shot.at(px, py), reference.at(px, py), "cell %d at %d,%d" % (index, px, py))


class Game(PageTest):
    """A whole game by mouse and by touch: marks, reach, the latch, bingo, dead zones, RESET."""

    def play(self, card, press):
        def toggle(index, news_tail=""):
            c = card.state()["cells"][str(index)]
            press(cp.centre(cp.cell(index)))
            card.wait_news(c["name"] + (" checked" if not c["checked"] else " not checked") + news_tail)

        state = card.state()
        for index, tail in ((11, ""), (12, ""), (14, ". REACH!")):
            toggle(index, tail)
        state = card.state()
        self.assertEqual(state["heading"], "REACH!")
        self.assertEqual(state["headingBack"], cp.css(cp.YELLOW))
        self.assertTrue(all(state["cells"][str(i)]["checked"] for i in (11, 12, 14)))
        self.assertEqual(state["focus"], "reset", "a press on a cell took the focus")
        # The latch: taking a mark off leaves REACH! standing.
        toggle(14)
        self.assertEqual(card.state()["heading"], "REACH!")
        toggle(14)
        toggle(15, ". BINGO!")
        state = card.state()
        self.assertEqual((state["heading"], state["headingBack"]), ("BINGO!", cp.css(cp.RED)))
        toggle(15, ". REACH!")
        # Dead zones: the free square, a stripe's band, the heading, the credit line, the window.
        before = card.state()
        for point in (cp.centre(cp.FREE), (40, 80), cp.centre(cp.HEADING), (30, 445), (371, 200), (75, 300)):
            press(point)
        card.page.frame()
        self.assertEqual(card.state(), before)
        # RESET deals a new card.
        press(cp.centre(cp.RESET))
        card.wait_news("BINGO CARD")
        state = card.state()
        self.assertEqual(state["heading"], "BINGO CARD")
        self.assertFalse(any(c["checked"] for c in state["cells"].values()))
        self.assertEqual(state["focus"], "reset")

    def test_by_mouse(self):
        card = self.open()
        self.play(card, card.click)
        self.assertNoConsoleOutput(card)

    def test_by_touch(self):
        card = self.open(width=cp.CARD.width, height=cp.CARD.height, scale=2, mobile=True, touch=True)
        self.play(card, card.tap)
        self.assertNoConsoleOutput(card)

    def test_a_click_is_a_press_and_a_release_inside_the_same_cell(self):
        card = self.open()
        page = card.page
        name1 = card.state()["cells"]["1"]["name"]
        a, b = card.point(cp.centre(cp.cell(1))), card.point(cp.centre(cp.cell(2)))
        outside = card.point((40, 80))
        for start, end in ((a, b), (a, outside), (outside, a)):
            page.mouse("mouseMoved", *start)
            page.mouse("mousePressed", *start)
            page.mouse("mouseMoved", *end)
            page.mouse("mouseReleased", *end)
        # A press that leaves the cell and comes back before its release is a click.
        page.mouse("mousePressed", *a)
        page.mouse("mouseMoved", *outside)
        page.mouse("mouseMoved", *a)
        page.mouse("mouseReleased", *a)
        card.wait_news(name1 + " checked")
        state = card.state()
        self.assertTrue(state["cells"]["1"]["checked"])
        self.assertFalse(state["cells"]["2"]["checked"])
        self.assertEqual(sum(c["checked"] for c in state["cells"].values()), 1)
        # The right button marks nothing.
        page.mouse("mousePressed", *b, button="right")
        page.mouse("mouseReleased", *b, button="right")
        page.frame()
        self.assertFalse(card.state()["cells"]["2"]["checked"])

    def test_space_and_return_on_reset_deal(self):
        card = self.open()
        for key in ("Space", "Enter"):
            name = card.state()["cells"]["3"]["name"]
            card.click(cp.centre(cp.cell(3)))
            card.wait_news(name + " checked")
            card.page.key(key)
            card.wait_news("BINGO CARD")
            state = card.state()
            self.assertFalse(any(c["checked"] for c in state["cells"].values()), key)
        self.assertNoConsoleOutput(card)

    def test_nothing_on_the_card_selects_drags_or_zooms(self):
        card = self.open(mobile=True, touch=True)
        styles = card.evaluate("""(() => { const cellEl = document.querySelector('[role=checkbox]');
            const s = getComputedStyle(cellEl), b = getComputedStyle(document.body);
            return [s.userSelect, s.touchAction, b.touchAction, s.webkitTouchCallout || '',
                    document.querySelector('meta[name=viewport]').content]; })()""")
        self.assertEqual(styles[0], "none")
        # Pinch zoom is the player's; a double tap is two taps.
        self.assertEqual(styles[1:3], ["manipulation", "manipulation"])
        self.assertNotIn("user-scalable", styles[4])
        self.assertNotIn("maximum-scale", styles[4])
        # A double tap toggles twice and zooms nothing.
        name = card.state()["cells"]["4"]["name"]
        card.tap(cp.centre(cp.cell(4)))
        card.tap(cp.centre(cp.cell(4)))
        card.wait_news(name + " not checked")
        self.assertEqual(card.evaluate("visualViewport.scale"), 1)
        self.assertEqual(card.evaluate("getSelection().toString()"), "")
        # A long press's menu and a drag are refused on the card.
        refused = card.evaluate("""['contextmenu', 'dragstart'].map(type => !document.querySelector('[role=checkbox]')
            .dispatchEvent(new MouseEvent(type, {bubbles: true, cancelable: true})))""")
        self.assertEqual(refused, [True, True])


    def test_a_tap_right_after_a_flick_is_not_lost(self):
        card = self.open(width=cp.CARD.width, height=cp.CARD.height, scale=2, mobile=True, touch=True)
        url = card.evaluate("location.href")
        name = card.state()["cells"]["7"]["name"]
        card.click(cp.centre(cp.cell(7)))
        card.wait_news(name + " checked")
        # A fast flick that starts on a cell and leaves it sideways, then at once a tap on RESET.
        x, y = card.point(cp.centre(cp.cell(12)))
        card.page.touch("touchStart", [(x, y)])
        for step in range(1, 8):
            card.page.touch("touchMove", [(x + 30 * step, y + 5 * step)])
        card.page.touch("touchEnd", [])
        card.tap(cp.centre(cp.RESET))
        card.wait_news("BINGO CARD")
        self.assertEqual(card.evaluate("location.href"), url, "the flick left the page")
        self.assertFalse(any(c["checked"] for c in card.state()["cells"].values()))
        self.assertNoConsoleOutput(card)


class Screens(PageTest):
    """A phone's viewport shows the whole card, scaled to fit, with no scrolling; turning it re-fits."""

    def fits(self, card, width, height):
        left, top, scale = card.card_origin()
        self.assertLessEqual(scale, 1)
        self.assertGreaterEqual(left, 0)
        self.assertGreaterEqual(top, 0)
        self.assertLessEqual(left + cp.CARD.width * scale, width + 0.01)
        self.assertLessEqual(top + cp.CARD.height * scale, height + 0.01)
        self.assertAlmostEqual(scale, min(1, width / cp.CARD.width, height / cp.CARD.height), places=3)
        scroll = card.evaluate("[document.documentElement.scrollWidth, document.documentElement.scrollHeight]")
        self.assertEqual(scroll, [width, height])

    def test_phone_portrait_then_landscape(self):
        card = self.open(width=360, height=640, scale=3, mobile=True, touch=True)
        self.fits(card, 360, 640)
        name = card.state()["cells"]["22"]["name"]
        card.tap(cp.centre(cp.cell(22)))
        card.wait_news(name + " checked")
        card.page.resize(640, 360, scale=3, mobile=True, angle=90)
        card.page.wait_for("document.documentElement.clientWidth === 640")
        card.page.frame()
        self.fits(card, 640, 360)
        card.tap(cp.centre(cp.cell(22)))
        card.wait_news(name + " not checked")
        self.assertNoConsoleOutput(card)


    def test_pinch_zoom_and_a_tap_zoomed_in(self):
        card = self.open(width=360, height=640, scale=3, mobile=True, touch=True)
        origin = card.card_origin()
        x, y = card.point(cp.centre(cp.cell(8)))
        # Two fingers on a cell, moving wide apart: the browser zooms in, and nothing is marked.
        def fingers(spread):
            return [{"x": x - spread, "y": y, "id": 1}, {"x": x + spread, "y": y, "id": 2}]
        card.page.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=fingers(10))
        for spread in range(15, 120, 5):
            card.page.send("Input.dispatchTouchEvent", type="touchMove", touchPoints=fingers(spread))
        card.page.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        card.page.wait_for("visualViewport.scale > 1.5")
        card.page.frame()
        self.assertEqual(card.card_origin(), origin, "the card keeps its place and size in the page")
        self.assertEqual(sum(c["checked"] for c in card.state()["cells"].values()), 0, "the pinch marked a cell")
        # Zoomed in to 2 from the top left: a tap on a cell marks it once, and the zoom stays.
        card = self.open(width=360, height=640, scale=3, mobile=True, touch=True)
        card.page.send("Emulation.setPageScaleFactor", pageScaleFactor=2)
        card.page.wait_for("visualViewport.scale === 2")
        name = card.state()["cells"]["1"]["name"]
        card.tap(cp.centre(cp.cell(1)))
        card.wait_news(name + " checked")
        self.assertEqual(sum(c["checked"] for c in card.state()["cells"].values()), 1)
        self.assertEqual(card.evaluate("visualViewport.scale"), 2)
        self.assertNoConsoleOutput(card)

    def test_large_font_settings_leave_every_caption_whole(self):
        # The browser's minimum font size at 24 and its default text size doubled.
        settings = {"webkit": {"webprefs": {"minimum_font_size": 24, "minimum_logical_font_size": 24,
                                            "default_font_size": 32}}}
        browser = cp.cdp.Browser(preferences=settings)
        try:
            card = cp.CardPage(browser, self.server)
            self.assertEqual(card.evaluate("getComputedStyle(document.getElementById('no-wasm')).fontSize"), "32px",
                             "the page's own sentence follows the text size")
            # Each caption on one line, inside its control, as the card measured it.
            lines = card.evaluate("""[...document.querySelectorAll('#form .label, #form button')]
                .filter(e => e.style.display !== 'none').map(e => {
                    const box = e.getBoundingClientRect(), range = document.createRange();
                    range.selectNodeContents(e);
                    const rects = [...range.getClientRects()].filter(r => r.width > 0);
                    return [e.textContent, new Set(rects.map(r => Math.round(r.top))).size,
                            rects.every(r => r.left >= box.left - 0.5 && r.right <= box.right + 0.5 &&
                                             r.top >= box.top - 0.5)]; })""")
            self.assertEqual(len(lines), 33)
            for text, count, inside in lines:
                self.assertEqual((text, count, inside), (text, 1, True))
            name = card.state()["cells"]["3"]["name"]
            card.click(cp.centre(cp.cell(3)))
            card.wait_news(name + " checked")
        finally:
            browser.close()


class Accessibility(PageTest):
    """What a screen reader finds: checkboxes named "B 7" with their state, RESET a button, no hidden centre."""

    def tree(self, card):
        card.page.send("Accessibility.enable")
        nodes = card.page.send("Accessibility.getFullAXTree")["nodes"]
        found = []
        for node in nodes:
            if node.get("ignored"):
                continue
            role = node.get("role", {}).get("value")
            name = node.get("name", {}).get("value", "")
            props = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
            found.append((role, name, props))
        return found

    def test_cells_button_and_live_regions(self):
        card = self.open()
        card.click(cp.centre(cp.cell(7)))
        name7 = card.state()["cells"]["7"]["name"]
        card.wait_news(name7 + " checked")
        tree = self.tree(card)
        boxes = [(name, props.get("checked")) for role, name, props in tree if role == "checkbox"]
        self.assertEqual(len(boxes), 24, "the hidden centre is no checkbox")
        for name, checked in boxes:
            self.assertRegex(name, r"^[BINGO] \d{1,2}$")
            self.assertEqual(checked, "true" if name == name7 else "false", name)
        state = card.state()
        for index, c in state["cells"].items():
            self.assertEqual(c["name"], "BINGO"[(int(index) - 1) // 5] + " " + c["number"])
        # The tree reads the card by rows, each from the left, as the player sees it.
        reading = [name for role, name, _ in tree if role == "checkbox"]
        rows = [[state["cells"][str(column * 5 + row)]["name"] for column in range(5) if column * 5 + row != 13]
                for row in range(1, 6)]
        self.assertEqual(reading, [name for row in rows for name in row])
        buttons = [name for role, name, _ in tree if role == "button"]
        self.assertEqual(buttons, ["RESET"])
        statuses = [props for role, _, props in tree if role == "status"]
        self.assertEqual(len(statuses), 2)
        for props in statuses:
            self.assertEqual(props.get("live"), "polite")
        texts = " ".join(name for role, name, _ in tree if role == "StaticText")
        for caption in ("BINGO CARD", "free", "B", "O", "Quorvel ver1.1"):
            self.assertIn(caption, texts)
        self.assertNotIn("Free", re.findall(r"\w+", texts))

    def test_news_follows_every_event_with_the_card_windows_texts(self):
        card = self.open()
        self.assertEqual(card.state()["news"], "", "the first deal, before the card showed, is no news")
        names = {i: card.state()["cells"][str(i)]["name"] for i in (1, 2, 3, 4)}
        for index in (1, 2, 3):
            card.click(cp.centre(cp.cell(index)))
            card.wait_news(names[index] + " checked")
        card.click(cp.centre(cp.cell(4)))
        card.wait_news(names[4] + " checked. REACH!")
        card.page.key("Space")
        card.wait_news("BINGO CARD")
        # The same news twice running is told again, in the other region, as a text that differs
        # from the last by a no-break space (a reader drops a live text the same as the last);
        # the third time it is the plain text again.
        card.page.key("Enter")
        card.page.wait_for("document.getElementById('news-a').textContent === 'BINGO CARD\\u00a0' || "
                           "document.getElementById('news-b').textContent === 'BINGO CARD\\u00a0'")
        self.assertEqual(card.evaluate("[...document.querySelectorAll('.news')].filter(e => e.textContent).length"), 1)
        card.page.key("Enter")
        card.page.wait_for("document.getElementById('news-a').textContent === 'BINGO CARD' || "
                           "document.getElementById('news-b').textContent === 'BINGO CARD'")


class Privacy(PageTest):
    """Nothing kept, nothing asked of another origin, nothing on the console."""

    def test_no_storage_no_other_origin_no_console(self):
        card = self.open()
        self.play_a_little(card)
        card.page.collect()
        self.assertEqual(card.page.console, [])
        for url in card.page.requests:
            self.assertTrue(url.startswith(self.server.url) or url.startswith("data:"), url)
        self.assertEqual(card.page.send("Network.getCookies")["cookies"], [])
        self.assertEqual(card.evaluate("localStorage.length + sessionStorage.length"), 0)
        self.assertEqual(card.evaluate("indexedDB.databases().then(d => d.length)"), 0)
        policy = card.evaluate("document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
        self.assertIn("default-src 'none'", policy)
        self.assertNotIn("unsafe-inline", policy)
        self.assertNotIn("'unsafe-eval'", policy)

    def play_a_little(self, card):
        name = card.state()["cells"]["9"]["name"]
        card.click(cp.centre(cp.cell(9)))
        card.wait_news(name + " checked")
        card.click(cp.centre(cp.RESET))
        card.wait_news("BINGO CARD")


class Errors(PageTest):
    """An error in a handler shows the error box, and the card then takes no more input."""

    def test_a_failing_paint_stops_the_card(self):
        card = self.open()
        before = card.state()
        # The page's elements fail from now on: the next paint is the toolkit's error.
        card.evaluate("DOMTokenList.prototype.toggle = () => { throw new Error('the page cannot paint'); }; true")
        card.click(cp.centre(cp.cell(8)))
        card.page.wait_for("document.getElementById('error-box').open")
        box = card.evaluate("""[document.querySelector('#error-box h1').textContent,
                                document.querySelector('#error-box p').textContent]""")
        self.assertEqual(box, ["Quorvel ver1.0", "The program stopped because of an error:\n\nthe page cannot paint"])
        self.assertTrue(card.evaluate("document.getElementById('form').inert"))
        # The box closes; the card stays as the error left it and takes no more clicks.
        card.evaluate("document.querySelector('#error-box button').click(); true")
        card.page.wait_for("!document.getElementById('error-box').open")
        card.click(cp.centre(cp.cell(9)))
        card.click(cp.centre(cp.RESET))
        card.page.frame()
        after = card.state()
        self.assertEqual(after["cells"]["9"], before["cells"]["9"])
        self.assertEqual(after["heading"], "BINGO CARD")
        self.assertEqual(after["news"], "")
        card.page.collect()
        kinds = [kind for kind, _ in card.page.console]
        self.assertNotIn("exception", kinds, card.page.console)
        self.assertEqual([text for _, text in card.page.console], ["quorvel: the page cannot paint"])


class StartFailures(PageTest):
    """A start that fails says so in one sentence where the card would be; the page is never blank."""

    def broken_site(self, folder, fault):
        site = cp.os.path.join(folder, "site")
        cp.shutil.copytree(cp.SITE, site)
        wasm = cp.os.path.join(site, "quorvel.wasm")
        if fault == "missing":
            cp.os.remove(wasm)
        elif fault == "truncated":
            with open(wasm, "rb") as f:
                data = f.read()
            with open(wasm, "wb") as f:
                f.write(data[:len(data) // 2])
        elif fault == "a page in its place":  # a host that answers every path with the page
            cp.shutil.copyfile(cp.os.path.join(site, "index.html"), wasm)
        return site

    def test_each_fault_gives_its_sentence(self):
        cases = [
            ("missing", "", "This bingo card could not start: its program did not download."),
            ("truncated", "", "This bingo card could not start: its program is damaged."),
            ("a page in its place", "", "This bingo card could not start: its program is damaged."),
            ("no font loading", "delete Document.prototype.fonts;",
             "This bingo card could not start: this browser cannot load its fonts."),
            ("no WebAssembly", "delete globalThis.WebAssembly;", "This bingo card needs a browser that runs WebAssembly."),
        ]
        for fault, script, sentence in cases:
            with self.subTest(fault=fault), cp.tempfile.TemporaryDirectory(prefix="quorvel-broken-") as folder:
                server = cp.serve.Server(self.broken_site(folder, fault))
                try:
                    page = self.browser.new_page()
                    if script:
                        page.send("Page.addScriptToEvaluateOnNewDocument", source=script)
                    page.send("Page.navigate", url=server.url)
                    page.wait_for("document.getElementById('no-wasm') && !document.getElementById('no-wasm').hidden")
                    shown = page.evaluate("""(() => { const e = document.getElementById('no-wasm');
                        const r = e.getBoundingClientRect();
                        return [e.textContent, getComputedStyle(e).display, r.width > 0 && r.height > 0,
                                document.documentElement.classList.contains('ready')]; })()""")
                    self.assertEqual(shown, [sentence, "block", True, False])
                    self.browser.send("Target.closeTarget", targetId=page.target)
                finally:
                    server.close()


class Updates(PageTest):
    """A new release reaches a returning player behind a server that sends no cache headers, where
    the browser's HTTP cache takes files some days old as fresh for a day."""

    RELEASE = "\n:root { --release: 2; }\n"

    def test_a_new_release_shows_by_the_second_visit_and_then_plays_offline(self):
        with cp.tempfile.TemporaryDirectory(prefix="quorvel-release-") as folder:
            site = cp.os.path.join(folder, "site")
            cp.shutil.copytree(cp.SITE, site)
            ten_days_ago = cp.time.time() - 10 * 86400
            for root, _, names in cp.os.walk(site):
                for name in names:
                    cp.os.utime(cp.os.path.join(root, name), (ten_days_ago, ten_days_ago))
            server = cp.serve.Server(site, no_store=False)
            try:
                page = self.browser.new_page()
                page.send("Network.setCacheDisabled", cacheDisabled=False)
                card = cp.CardPage.of(self.browser, page)
                page.goto(server.url)
                page.wait_for("navigator.serviceWorker.controller !== null")
                self.assertEqual(self.release(card), "")
                page.goto(server.url)  # a visit more: every file in the HTTP cache too

                # The release: a changed style sheet, and with it the service worker's cache name.
                with open(cp.os.path.join(site, "quorvel.css"), "a", encoding="utf-8") as css:
                    css.write(self.RELEASE)
                sw = cp.make_site.service_worker(site, open(cp.SW_TEMPLATE, encoding="utf-8").read())
                with open(cp.os.path.join(site, "sw.js"), "w", encoding="utf-8") as out:
                    out.write(sw)
                cache = cp.re.search(r"var CACHE = '([^']+)'", sw).group(1)

                # Each visit a new tab, as a player comes back.
                shown = []
                for visit in range(1, 4):
                    self.browser.send("Target.closeTarget", targetId=page.target)
                    page = self.browser.new_page()
                    page.send("Network.setCacheDisabled", cacheDisabled=False)
                    card = cp.CardPage.of(self.browser, page)
                    page.goto(server.url)
                    shown.append(self.release(card))
                    if visit == 1:
                        # The new release's cache replaces the old one.
                        self.assertTrue(page.evaluate("""new Promise(resolve => {
                            const until = performance.now() + 20000;
                            const check = () => caches.keys().then(k => {
                                if (k.length === 1 && k[0] === %r) resolve(true);
                                else if (performance.now() > until) resolve(k);
                                else requestAnimationFrame(check); });
                            check(); })""" % cache) is True, "the new release's cache alone")
                self.assertEqual(shown[1:], ["2", "2"], "the new release by the second visit, and on: %s" % shown)
                # The new cache holds the new release's files only.
                sizes = page.evaluate("""caches.open(%r).then(c => c.keys().then(keys => Promise.all(keys.map(
                    k => c.match(k).then(r => r.arrayBuffer()).then(b => [new URL(k.url).pathname, b.byteLength])))))"""
                                      % cache)
                for path, size in sizes:
                    name = "index.html" if path == "/" else path[1:]
                    self.assertEqual(size, cp.os.path.getsize(cp.os.path.join(site, name)), path)
            finally:
                server.close()
            # Offline after the update: the new release, from its cache.
            page.goto(server.url)
            self.assertEqual(self.release(card), "2")
            name = card.state()["cells"]["5"]["name"]
            card.click(cp.centre(cp.cell(5)))
            card.wait_news(name + " checked")

    def release(self, card):
        return card.evaluate("getComputedStyle(document.documentElement).getPropertyValue('--release').trim()")


class Offline(PageTest):
    """Installed from a server, the card reloads and plays with the server gone; and the one-file
    page plays from disk."""

    def test_reload_through_the_service_worker(self):
        server = cp.serve.Server(cp.SITE)
        try:
            card = cp.CardPage(self.browser, server)
            card.page.wait_for("navigator.serviceWorker.controller !== null")
            cached = card.evaluate("""caches.keys().then(names => Promise.all(names.map(
                name => caches.open(name).then(c => c.keys()).then(r => r.map(q => new URL(q.url).pathname)))))""")
            self.assertEqual(len(cached), 1, "one cache of the card's files")
            # Installable as an app: Chromium finds nothing missing.
            card.page.wait_for("navigator.serviceWorker.controller !== null")
            self.assertEqual(card.page.send("Page.getInstallabilityErrors")["installabilityErrors"], [])
            manifest = card.evaluate("fetch('quorvel.webmanifest').then(r => r.json())")
            self.assertEqual(manifest["display"], "standalone")
            self.assertEqual(sorted((i["sizes"], i.get("purpose", "any")) for i in manifest["icons"]),
                             [("192x192", "any"), ("192x192", "maskable"), ("32x32", "any"), ("512x512", "any")])
            self.assertEqual(card.evaluate("document.querySelector('meta[name=description]').content"),
                             manifest["description"])
            self.assertEqual(card.evaluate("document.querySelector('link[rel=apple-touch-icon]').href"),
                             server.url + "icons/apple-touch-icon.png")
        finally:
            server.close()
        expected = {"/", "/index.html", "/quorvel.js", "/quorvel.wasm", "/quorvel.css", "/quorvel.webmanifest",
                    "/fonts/numbers.woff2", "/fonts/letters.woff2", "/fonts/heading.woff2", "/fonts/text.woff2",
                    "/icons/icon-32.png", "/icons/icon-192.png", "/icons/icon-512.png", "/icons/maskable-192.png"}
        self.assertTrue(expected <= set(cached[0]), expected - set(cached[0]))
        self.assertNotIn("/quorvel.html", cached[0])
        self.assertNotIn("/sw.js", cached[0])
        self.assertNotIn("/icons/apple-touch-icon.png", cached[0])
        self.assertEqual([name for name in cached[0] if name.endswith(".txt")], [])
        # The server is gone: the reload comes from the cache, and the card plays.
        card.page.goto(server.url)
        self.assertEqual(card.evaluate("[...document.fonts].map(f => f.family + ' ' + f.status).sort()"),
                         ["Quorvel Heading loaded", "Quorvel Letters loaded", "Quorvel Numbers loaded",
                          "Quorvel Text loaded"])
        name = card.state()["cells"]["5"]["name"]
        card.click(cp.centre(cp.cell(5)))
        card.wait_news(name + " checked")

    def test_the_icons(self):
        def image(name):
            with open(cp.os.path.join(cp.SITE, "icons", name), "rb") as f:
                return cp.Image(*cp.cdp.decode_png(f.read()))
        for name, side in (("icon-32.png", 32), ("icon-192.png", 192), ("icon-512.png", 512),
                           ("maskable-192.png", 192), ("apple-touch-icon.png", 180)):
            with self.subTest(name=name):
                icon = image(name)
                self.assertEqual((icon.width, icon.height), (side, side))
                # The same picture: the lavender heading and the card's stripes.
                colours = {icon.at(x, y) for x in range(side) for y in range(side)}
                self.assertIn(cp.WINDOW, colours)
                self.assertIn(cp.LAVENDER, colours)
        # A launcher may cut a maskable icon to the middle 80 % circle: all of the card lies inside.
        icon = image("maskable-192.png")
        centre, radius = 96, 0.4 * 192
        outside = [(x, y) for x in range(192) for y in range(192)
                   if (x + 0.5 - centre) ** 2 + (y + 0.5 - centre) ** 2 > radius ** 2 and icon.at(x, y) != cp.WINDOW]
        self.assertEqual(outside, [])

    def test_the_single_file_from_disk(self):
        url = "file://" + cp.os.path.abspath(cp.os.path.join(cp.SITE, "quorvel.html"))
        card = cp.CardPage(self.browser, None, url=url)
        policy = card.evaluate("document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
        self.assertIn("default-src 'none'", policy)
        self.assertNotIn("unsafe-inline", policy)
        self.assertRegex(policy, r"script-src 'sha256-[A-Za-z0-9+/=]+' 'wasm-unsafe-eval'")
        self.assertEqual(card.evaluate("document.scripts.length"), 1)
        self.assertEqual(card.evaluate("navigator.serviceWorker.controller"), None)
        self.assertEqual(card.state()["heading"], "BINGO CARD")
        self.assertEqual(card.state()["focus"], "reset")
        name = card.state()["cells"]["16"]["name"]
        card.click(cp.centre(cp.cell(16)))
        card.wait_news(name + " checked")
        card.hide_captions()
        shot, _ = card.screenshot()
        self.assertPixels(shot, cp.expected_backgrounds(cp.CARD.width, cp.CARD.height, marked={16}))
        self.assertNoConsoleOutput(card)
        for url in card.page.requests:
            self.assertTrue(url.startswith("file://") or url.startswith("data:"), url)


if __name__ == "__main__":
    unittest.main()
