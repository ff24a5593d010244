"""The page at device scale 1 beside the desktop window: every control's ink where the desktop
puts it, within a pixel, and RESET, its focus ring included, inside RESET's own rectangle."""

import os
import shutil
import tempfile
import unittest

import card_page as cp
import desktop_match as dm


class Desktop(unittest.TestCase):
    def test_each_controls_ink_where_the_desktop_puts_it(self):
        desktop = dm.load_png(os.environ["QUORVEL_DESKTOP_WINDOW"])
        icon_js = os.environ["QUORVEL_ICON_PAGE"]
        with tempfile.TemporaryDirectory(prefix="quorvel-desktop-") as folder:
            site = os.path.join(folder, "site")
            shutil.copytree(cp.SITE, site)
            # The page that deals the desktop picture's card.
            shutil.copyfile(icon_js, os.path.join(site, "quorvel.js"))
            shutil.copyfile(os.path.splitext(icon_js)[0] + ".wasm", os.path.join(site, "quorvel_icon.wasm"))
            with cp.serve.Server(site) as server, cp.browser() as browser:
                card = cp.CardPage(browser, server)
                self.assertEqual(card.state()["focus"], "reset")
                self.assertTrue(card.evaluate("document.getElementById('reset').matches(':focus-visible')"))
                page, png = card.screenshot()
                page_faces = card.evaluate("""[...document.querySelectorAll('#form .label, #form button')].map(
                    e => [e.offsetLeft, e.offsetTop, getComputedStyle(e).fontFamily.split(',')[0].replace(/"/g, '')])""")
        self.assertEqual((page.width, page.height), (desktop.width, desktop.height))
        moved, not_compared = [], []
        layout = os.environ["QUORVEL_LAYOUT_JSON"]
        rows = dm.compare(page, desktop, layout)
        self.assertEqual(len(rows), 33)
        faces = dm.faces(layout, page_faces, os.path.join(os.path.dirname(os.environ["QUORVEL_DESKTOP_WINDOW"]),
                                                          "window-faces.txt"))
        for name, on_page, on_desktop in rows:
            if not faces[name][3]:
                not_compared.append(faces[name])
            elif on_page is None or on_desktop is None:
                moved.append((name, on_page, on_desktop))
            elif any(abs(a - b) > 1 for a, b in zip(on_page[0], on_desktop[0])):
                moved.append((name, on_page[0], on_desktop[0]))
        self.assertEqual(moved, [], "controls whose ink moved: (name, ink box on the page, on the desktop)")
        if not_compared:
            print("not compared, drawn in other faces (control, page, desktop):", not_compared)
        self.assertIn("Label1", [name for name, *_ in rows if faces[name][3]], "the heading is compared")
        reset = {name: on_page for name, on_page, _ in rows}["Command1"]
        self.assertEqual(reset[0], (272, 8, 369, 49), "RESET with its focus ring, as (left, top, right, bottom)")


if __name__ == "__main__":
    unittest.main()
