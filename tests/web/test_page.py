"""The card page in headless Chromium: its pixels, its input, its tree, on any screen."""

import re
import unittest

import card_page as cp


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
                card = self.open(width=374, height=454, scale=scale)
                card.hide_captions()
                shot, _ = card.screenshot()
                self.assertEqual((shot.width, shot.height), (374 * scale, 454 * scale))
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
        self.assertPixels(shot, cp.expected_backgrounds(374, 454, marked={7}))

    def test_captions_stay_clear_of_their_boxes(self):
        # Every number's ink keeps two pixels from its cell's sides and bottom, inside the edge
        # a mark adds: marked, every pixel but the number's is the cell's silver or its edge.
        card = self.open()
        for index in range(1, 26):
            if index != 13:
                card.click(cp.centre(cp.cell(index)))
        card.page.wait_for("document.querySelectorAll('#form [role=checkbox].edge').length === 24")
        shot, _ = card.screenshot()
        reference = cp.expected_backgrounds(374, 454, marked=set(range(1, 26)) - {13}, heading=cp.RED)
        for index in list(range(1, 13)) + list(range(14, 26)):
            x, y, w, h = cp.cell(index)
            for py in range(y, y + h):
                for px in range(x, x + w):
                    inner = x + 4 <= px < x + w - 4 and py < y + h - 4
                    if not inner:
                        self.assertEqual(shot.at(px, py), reference.at(px, py), "cell %d at %d,%d" % (index, px, py))

    def test_desktop_colours_follow_the_browsers_system_colours(self):
        card = self.open()
        credit = """(() => { const e = [...document.querySelectorAll('#form .label')].find(e => e.offsetTop === 440);
                          return [e.style.backgroundColor, getComputedStyle(document.getElementById('system-colours'))
                                  .backgroundColor, getComputedStyle(e).color]; })()"""
        self.assertEqual(card.evaluate(credit), ["rgb(239, 239, 239)", "rgb(239, 239, 239)", "rgb(0, 0, 0)"])
        # Forced colours: the card keeps its own colours throughout, so the labels that take the
        # desktop's keep the light ones (test_keyboard.Colours measures every caption's contrast).
        card.page.send("Emulation.setEmulatedMedia", features=[{"name": "forced-colors", "value": "active"},
                                                               {"name": "prefers-color-scheme", "value": "dark"}])
        card.page.wait_for("matchMedia('(forced-colors: active)').matches")
        card.page.frame()
        self.assertEqual(card.evaluate(credit), ["rgb(239, 239, 239)", "rgb(239, 239, 239)", "rgb(0, 0, 0)"])
        self.assertEqual(card.state()["headingBack"], "rgb(192, 192, 255)")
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
        # What the fonts were at the moment the card became visible: every face loaded already.
        page = self.browser.new_page()
        page.send("Page.addScriptToEvaluateOnNewDocument", source="""
            new MutationObserver((changes, observer) => {
                if (!document.documentElement.classList.contains('ready')) return;
                window.facesAtShow = [...document.fonts].map(f => f.family + ' ' + f.status).sort();
                observer.disconnect();
            }).observe(document, {attributes: true, subtree: true, attributeFilter: ['class']});""")
        page.goto(self.server.url)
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
        licences = card.evaluate("Promise.all(['fonts/fonts-texgyre-copyright.txt', 'fonts/fonts-dejavu-core-copyright.txt', "
                                 "'fonts/fonts-liberation-copyright.txt', 'fonts/GPL-2.txt']"
                                 ".map(u => fetch(u).then(r => r.status)))")
        self.assertEqual(licences, [200, 200, 200, 200])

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
        reference = cp.expected_backgrounds(374, 454, marked=set(range(1, 26)) - {13}, heading=cp.RED)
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
        self.assertEqual(state["headingBack"], "rgb(255, 255, 0)")
        self.assertTrue(all(state["cells"][str(i)]["checked"] for i in (11, 12, 14)))
        self.assertEqual(state["focus"], "reset", "a press on a cell took the focus")
        # The latch: taking a mark off leaves REACH! standing.
        toggle(14)
        self.assertEqual(card.state()["heading"], "REACH!")
        toggle(14)
        toggle(15, ". BINGO!")
        state = card.state()
        self.assertEqual((state["heading"], state["headingBack"]), ("BINGO!", "rgb(255, 0, 0)"))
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
        card = self.open(width=374, height=454, scale=2, mobile=True, touch=True)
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
        self.assertEqual(styles[1], "none")
        self.assertEqual(styles[2], "none")
        self.assertIn("user-scalable=no", styles[4])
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


class Screens(PageTest):
    """A phone's viewport shows the whole card, scaled to fit, with no scrolling; turning it re-fits."""

    def fits(self, card, width, height):
        left, top, scale = card.card_origin()
        self.assertLessEqual(scale, 1)
        self.assertGreaterEqual(left, 0)
        self.assertGreaterEqual(top, 0)
        self.assertLessEqual(left + 374 * scale, width + 0.01)
        self.assertLessEqual(top + 454 * scale, height + 0.01)
        self.assertAlmostEqual(scale, min(1, width / 374, height / 454), places=3)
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
        # The same news twice running is told again, in the other region.
        card.page.key("Enter")
        card.page.wait_for("document.getElementById('news-a').textContent === 'BINGO CARD' || "
                           "document.getElementById('news-b').textContent === 'BINGO CARD'")
        self.assertEqual(card.evaluate("[...document.querySelectorAll('.news')].filter(e => e.textContent).length"), 1)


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

    def test_without_webassembly_one_sentence(self):
        # A browser without WebAssembly, as far as the page can tell.
        page = self.browser.new_page()
        page.send("Page.addScriptToEvaluateOnNewDocument", source="delete globalThis.WebAssembly;")
        page.send("Page.navigate", url=self.server.url)
        page.wait_for("document.getElementById('no-wasm') && !document.getElementById('no-wasm').hidden")
        self.assertEqual(page.evaluate("document.getElementById('no-wasm').textContent"),
                         "This bingo card needs a browser that runs WebAssembly.")
        self.assertEqual(page.evaluate("getComputedStyle(document.getElementById('no-wasm')).display"), "block")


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
            self.assertEqual(sorted(i["sizes"] for i in manifest["icons"]), ["192x192", "32x32", "512x512"])
        finally:
            server.close()
        expected = {"/", "/index.html", "/quorvel.js", "/quorvel.wasm", "/quorvel.css", "/quorvel.webmanifest",
                    "/fonts/numbers.woff2", "/fonts/letters.woff2", "/fonts/heading.woff2", "/fonts/text.woff2",
                    "/icons/icon-32.png", "/icons/icon-192.png", "/icons/icon-512.png"}
        self.assertTrue(expected <= set(cached[0]), expected - set(cached[0]))
        self.assertNotIn("/quorvel.html", cached[0])
        self.assertNotIn("/sw.js", cached[0])
        self.assertEqual([name for name in cached[0] if name.endswith(".txt")], [])
        # The server is gone: the reload comes from the cache, and the card plays.
        card.page.goto(server.url)
        self.assertEqual(card.evaluate("[...document.fonts].map(f => f.family + ' ' + f.status).sort()"),
                         ["Quorvel Heading loaded", "Quorvel Letters loaded", "Quorvel Numbers loaded",
                          "Quorvel Text loaded"])
        name = card.state()["cells"]["5"]["name"]
        card.click(cp.centre(cp.cell(5)))
        card.wait_news(name + " checked")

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
        self.assertPixels(shot, cp.expected_backgrounds(374, 454, marked={16}))
        self.assertNoConsoleOutput(card)
        for url in card.page.requests:
            self.assertTrue(url.startswith("file://") or url.startswith("data:"), url)


if __name__ == "__main__":
    unittest.main()
