"""The card page's figures in headless Chromium, each against a floor measured in the same run,
printed one a line, tab-separated: figure, value, floor, ratio, goal, verdict (met, MISSED or -).

  page to card   navigation start to the card painted (its largest contentful paint), against a
                 static page with the same elements, style sheet and fonts and no script;
                 interleaved rounds, each in a fresh tab with nothing cached; medians
  first visit    bytes a first visit fetches (the page's files, which the service worker caches,
                 and the worker), gzipped as a server would send them, with and without the
                 fonts; the code (script and WebAssembly) against its goal
  click          a cell's press and release to the next frame after its new look, against the
                 static page toggling the same element from a plain script; medians

usage: page_bench.py SITE_FOLDER [ROUNDS]   (progress goes to stderr)
"""

import gzip
import json
import os
import re
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "web"))

import cdp  # noqa: E402
import serve  # noqa: E402

READY = "document.documentElement.classList.contains('ready')"
LCP = """new Promise(resolve => new PerformanceObserver(list => resolve(list.getEntries().at(-1).startTime))
                      .observe({type: 'largest-contentful-paint', buffered: true}))"""
# From a cell's pointerup to the frame after the element's class changed.
CLICK_PROBE = """(() => {
    window.clickTimes = [];
    let start = 0;
    document.addEventListener('pointerup', e => { start = performance.now(); }, true);
    new MutationObserver(() => {
        const began = start;
        requestAnimationFrame(() => window.clickTimes.push(performance.now() - began));
    }).observe(document.getElementById('form'), {attributes: true, subtree: true, attributeFilter: ['class']});
    return true; })()"""
FLOOR_SCRIPT = """// The floor's whole program: a press and release on a cell toggles its look.
document.addEventListener('pointerup', function (e) {
  var cell = e.target.closest('[role=checkbox]');
  if (cell) cell.classList.toggle('edge');
});
"""


# Cross-origin isolated, so that paint times are not coarsened.
ISOLATED = (("Cross-Origin-Opener-Policy", "same-origin"), ("Cross-Origin-Embedder-Policy", "require-corp"))


def static_copy(site, folder, browser, url):
    """The site with static.html beside it: the card's elements as the page built them."""
    shutil.copytree(site, folder, dirs_exist_ok=True)
    tab = browser.new_page()
    tab.goto(url)
    body = tab.evaluate("document.getElementById('form').outerHTML")
    browser.send("Target.closeTarget", targetId=tab.target)
    fonts = "\n".join('<link rel="preload" href="fonts/%s" as="font" type="font/woff2" crossorigin>' % name
                      for name in sorted(os.listdir(os.path.join(site, "fonts"))) if name.endswith(".woff2"))
    page = ('<!DOCTYPE html>\n<html lang="en" class="ready">\n<head>\n<meta charset="utf-8">\n'
            '<meta name="viewport" content="width=device-width, initial-scale=1">\n<title>Quorvel ver1.0</title>\n'
            '%s\n<link rel="stylesheet" href="quorvel.css">\n<script src="floor.js" defer></script>\n</head>\n'
            '<body>\n%s\n</body>\n</html>\n' % (fonts, body))
    with open(os.path.join(folder, "static.html"), "w", encoding="utf-8") as out:
        out.write(page)
    with open(os.path.join(folder, "floor.js"), "w", encoding="utf-8") as out:
        out.write(FLOOR_SCRIPT)


def paint_time(browser, url, ready):
    tab = browser.new_page()
    tab.send("Page.navigate", url=url)
    tab.wait_for(ready)
    value = tab.evaluate(LCP)
    browser.send("Target.closeTarget", targetId=tab.target)
    return value


def click_times(browser, url, ready, clicks=20):
    tab = browser.new_page()
    tab.send("Page.navigate", url=url)
    tab.wait_for(ready)
    tab.evaluate(CLICK_PROBE)
    for i in range(clicks):
        index = [1, 2, 6, 7][i % 4]
        column, row = (index - 1) // 5, (index - 1) % 5
        x, y = 16 + 72 * column + 28, 112 + 64 * row + 28
        tab.click(x, y)
        tab.wait_for("window.clickTimes.length >= %d" % (i + 1))
    values = tab.evaluate("window.clickTimes")
    browser.send("Target.closeTarget", targetId=tab.target)
    return values


def gzipped(path):
    with open(path, "rb") as f:
        return len(gzip.compress(f.read(), 9, mtime=0))


def line(figure, value, floor, unit, goal=None):
    ratio = value / floor if floor else None
    verdict = "-"
    if goal is not None:
        verdict = "met" if (ratio if floor else value) <= goal else "MISSED"
    print("%s\t%.2f %s\t%s\t%s\t%s\t%s" % (
        figure, value, unit, ("%.2f %s" % (floor, unit)) if floor else "-",
        ("%.2f" % ratio) if ratio else "-", ("<= %g" % goal) if goal is not None else "-", verdict))


def main():
    site = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 31
    with tempfile.TemporaryDirectory(prefix="quorvel-bench-") as folder:
        with serve.Server(site) as plain, cdp.Browser() as browser:
            static_copy(site, folder, browser, plain.url)

        with serve.Server(folder, ISOLATED) as server, cdp.Browser() as browser:
            card, floor = [], []
            for i in range(rounds):
                print("web bench: round %d of %d" % (i + 1, rounds), file=sys.stderr)
                order = [("card", server.url, READY), ("floor", server.url + "static.html", "true")]
                if i % 2:
                    order.reverse()
                for kind, url, ready in order:
                    (card if kind == "card" else floor).append(paint_time(browser, url, ready))
            card_clicks = click_times(browser, server.url, READY)
            floor_clicks = click_times(browser, server.url + "static.html", "true")

    line("web: page to card", statistics.median(card), statistics.median(floor), "ms", 1.2)
    # The spread between rounds: each round's card against its floor, quartiles and extremes.
    ratios = sorted(c / f for c, f in zip(card, floor))
    quartiles = statistics.quantiles(ratios, n=4)
    print("web bench: page to card per round: min %.2f, quartiles %.2f %.2f %.2f, max %.2f"
          % (ratios[0], quartiles[0], quartiles[1], quartiles[2], ratios[-1]), file=sys.stderr)
    # A first visit fetches the page's files and the service worker, which caches the page's
    # files (an HTTP cache serves those it fetched already): each file of its list once.
    with open(os.path.join(site, "sw.js"), encoding="utf-8") as f:
        listed = json.loads(re.search(r"var FILES = (\[.*?\]);", f.read(), re.S).group(1))
    first_visit = ["/" + name for name in listed if name != "./"] + ["/sw.js"]
    sizes = {path: gzipped(os.path.join(site, path.lstrip("/"))) for path in first_visit}
    total = sum(sizes.values()) / 1024
    without_fonts = sum(v for p, v in sizes.items() if not p.startswith("/fonts/")) / 1024
    code = sum(v for p, v in sizes.items() if p in ("/quorvel.js", "/quorvel.wasm")) / 1024
    line("web: first visit", total, None, "KB")
    line("web: first visit, no fonts", without_fonts, None, "KB")
    line("web: code sent", code, None, "KB", 25)
    line("web: click to frame", statistics.median(card_clicks), statistics.median(floor_clicks), "ms")


if __name__ == "__main__":
    main()
