"""Writes the card's web site: a folder that any static server serves as it is, and one
self-contained page that plays from a file.

The folder holds the page, its script and WebAssembly, its style sheet, the fonts subset to the
characters the card shows (WOFF2, with their licence texts), the web app manifest, the icons and
a service worker that caches exactly those files. Every output depends only on the inputs: the
same inputs give the same bytes.
"""

import argparse
import base64
import hashlib
import json
import os
import shutil
import subprocess
import sys
from html import escape as html_escape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "front_ends", "web"))
import fill_page  # noqa: E402

# Subsets keep the names that carry the copyright and licence, and no hinting.
SUBSET_FLAGS = ["--flavor=woff2", "--layout-features=kern", "--no-hinting", "--desubroutinize",
                "--name-IDs=0,1,2,3,4,5,6,13,14", "--name-languages=*", "--notdef-outline"]


def csp(script, style, font, img, extra=""):
    return ("default-src 'none'; script-src %s 'wasm-unsafe-eval'; style-src %s; font-src %s; img-src %s; "
            "base-uri 'none'; form-action 'none'%s" % (script, style, font, img, extra))


def sha256_source(text):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode()).digest()).decode()


def font_faces(fonts, url_of):
    rules = []
    for face in fonts:
        rules.append('@font-face { font-family: "%s"; src: url(%s) format("woff2"); font-weight: %s; '
                     "font-style: normal; font-display: block;%s }"
                     % (face["face"], url_of(face), face["weight"], face.get("metrics", "")))
    return "\n".join(rules) + "\n"


def metrics_of(path):
    """The line metrics of the face at `path` as @font-face overrides: a shipped face that stands
    in for the desktop's own then sets its text on the desktop's baseline. The desktop lays a line
    by the face's Windows ascent and descent, as Windows does, with no gap."""
    from fontTools.ttLib import TTFont
    with TTFont(path, lazy=True) as font:
        em = font["head"].unitsPerEm
        os2 = font["OS/2"]
        values = (os2.usWinAscent, os2.usWinDescent, 0)
    return " ascent-override: %g%%; descent-override: %g%%; line-gap-override: %g%%;" % tuple(
        round(100.0 * v / em, 4) for v in values)


# An icon is a square of window grey, as tall as the card, with the card in its middle; a
# maskable icon a larger square, so that the card's corners stay inside the middle 80 % circle
# that a launcher may cut the icon down to (2 x 0.4 x its side > the card's diagonal, which
# icon_sides checks).
MASKABLE_SIDE = 740


def icon_sides(values):
    """The sides of the plain and the maskable icons for the card's size."""
    width, height = values["card"]
    if 2 * 0.4 * MASKABLE_SIDE <= (width * width + height * height) ** 0.5:
        raise SystemExit("the card's corners would stand outside the maskable icon's safe circle")
    return height, MASKABLE_SIDE


def render_icons(args, html, fonts, page_css, shapes):
    """Each icon of `shapes` ({size: [(pixels, CSS side), ...]}), rendered by headless Chromium from
    the real page dealing one fixed card: the card centred on a square of window grey, drawn at
    the icon's own size, not scaled down."""
    import sys
    import tempfile
    sys.path.insert(0, args.tools)
    import cdp
    import serve
    pngs = {}
    with tempfile.TemporaryDirectory(prefix="quorvel-icons-") as folder:
        os.makedirs(os.path.join(folder, "fonts"))
        for face in fonts:
            shutil.copyfile(face["path"], os.path.join(folder, face["file"]))
        write(os.path.join(folder, "quorvel.css"), font_faces(fonts, lambda f: f["file"]) + page_css)
        shutil.copyfile(args.icon_js, os.path.join(folder, "quorvel.js"))
        shutil.copyfile(os.path.splitext(args.icon_js)[0] + ".wasm", os.path.join(folder, "quorvel_icon.wasm"))
        head = '<script src="quorvel.js" async></script>\n<link rel="stylesheet" href="quorvel.css">'
        page = (html.replace(' data-service-worker="sw.js"', "")
                .replace("@CSP@", csp("'self'", "'self'", "'self'", "'self'", "; connect-src 'self'"))
                .replace("@HEAD@", head).replace("@BODY@", ""))
        write(os.path.join(folder, "index.html"), page)
        with serve.Server(folder) as server, cdp.Browser() as browser:
            for size, side in shapes:
                # A square of `side` CSS pixels, at the scale that makes it `size` pixels.
                tab = browser.new_page(side, side, size / side)
                tab.goto(server.url)
                tab.frame()
                data = tab.send("Page.captureScreenshot", format="png",
                                clip={"x": 0, "y": 0, "width": side, "height": side, "scale": 1})["data"]
                pngs[(size, side)] = base64.b64decode(data)
    return pngs


def service_worker(site, template):
    """The service worker of the site folder as it stands: it caches every file of the folder but
    itself, the single-file page, the licence texts and Apple's home-screen icon (which Apple's
    browser fetches when the card is added), none of which the card needs to play, under a cache name that is a digest of those files, so that each release has a cache of its
    own."""
    cached = sorted(os.path.relpath(os.path.join(root, name), site).replace(os.sep, "/")
                    for root, _, names in os.walk(site) for name in names)
    cached = ["./"] + [name for name in cached
                       if name not in ("index.html", "sw.js", "quorvel.html", "icons/apple-touch-icon.png")
                       and not name.endswith(".txt")]
    cached.append("index.html")
    digest = hashlib.sha256()
    for name in cached[1:]:
        with open(os.path.join(site, name), "rb") as content:
            digest.update(name.encode() + b"\0" + content.read())
    return template.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(cached))


def write(path, data):
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(path, mode) as out:
        out.write(data)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--js", required=True)
    parser.add_argument("--wasm", required=True)
    parser.add_argument("--single-js", required=True)
    parser.add_argument("--css", required=True)
    parser.add_argument("--html", required=True)
    parser.add_argument("--sw", required=True)
    parser.add_argument("--manifest", required=True)
    parser.add_argument("--values", required=True, help="the page's constants (page_values) as JSON")
    parser.add_argument("--font-texts", nargs=argparse.REMAINDER,
                        help="the command that prints FACE<TAB>CHARACTERS lines")
    parser.add_argument("--font", action="append", default=[],
                        help="FACE=FILE_NAME:SOURCE:LICENCE[,LICENCE][:METRICS] (the licence texts shipped "
                             "beside it; the face whose line metrics it takes); its weight is the page's")
    parser.add_argument("--icon-js", help="the page script that always deals one card")
    parser.add_argument("--icon-size", action="append", type=int, default=[])
    parser.add_argument("--tools", help="the folder of the DevTools client (cdp.py, serve.py)")
    parser.add_argument("--site", required=True)
    parser.add_argument("--single", required=True)
    parser.add_argument("--pyftsubset", default="/usr/bin/pyftsubset")
    args = parser.parse_args()
    values = fill_page.load(args.values)
    weights = fill_page.weights(values)

    texts = {}
    printed = subprocess.run(args.font_texts, check=True, capture_output=True, text=True).stdout
    for line in printed.splitlines():
        face, _, characters = line.partition("\t")
        texts[face] = characters

    if os.path.isdir(args.site):
        shutil.rmtree(args.site)
    os.makedirs(os.path.join(args.site, "fonts"))
    os.makedirs(os.path.join(args.site, "icons"))

    fonts = []
    for entry in args.font:
        face, _, rest = entry.partition("=")
        name, source, licence, *metrics = rest.split(":")
        if face not in texts or face not in weights:
            raise SystemExit("no captions use the face " + face)
        target = os.path.join(args.site, "fonts", name)
        subprocess.run([args.pyftsubset, source, "--text=" + texts[face], "--output-file=" + target, *SUBSET_FLAGS],
                       check=True)
        for text in licence.split(","):
            # A package's copyright file by the package's name; a licence by its own name.
            if os.path.basename(text) == "copyright":
                text_name = os.path.basename(os.path.dirname(text)) + "-copyright.txt"
            else:
                text_name = os.path.basename(text) + ".txt"
            shutil.copyfile(text, os.path.join(args.site, "fonts", text_name))
        fonts.append({"face": face, "file": "fonts/" + name, "weight": weights[face], "path": target})
        if metrics:
            fonts[-1]["metrics"] = metrics_of(metrics[0])

    page_css = fill_page.fill(open(args.css, encoding="utf-8").read(), values)
    write(os.path.join(args.site, "quorvel.css"), font_faces(fonts, lambda f: f["file"]) + page_css)
    shutil.copyfile(args.js, os.path.join(args.site, "quorvel.js"))
    shutil.copyfile(args.wasm, os.path.join(args.site, "quorvel.wasm"))

    html = fill_page.fill(open(args.html, encoding="utf-8").read(), values, keep=("CSP", "HEAD", "BODY"))
    icons = []
    apple_icon = None
    if args.icon_js:
        # The browser's and the app's icons; one maskable for launchers that cut icons to their
        # own shape; Apple's home-screen icon, 180 pixels, which Apple's browser takes from the page.
        icon_side, _ = icon_sides(values)
        shapes = [(size, icon_side) for size in args.icon_size] + [(192, MASKABLE_SIDE), (180, icon_side)]
        for (size, side), png in render_icons(args, html, fonts, page_css, shapes).items():
            if side == MASKABLE_SIDE:
                name = "icons/maskable-%d.png" % size
            elif size == 180:
                name = apple_icon = "icons/apple-touch-icon.png"
            else:
                name = "icons/icon-%d.png" % size
            write(os.path.join(args.site, name), png)
            if name != apple_icon:
                icons.append({"src": name, "sizes": "%dx%d" % (size, size), "type": "image/png"})
                if side == MASKABLE_SIDE:
                    icons[-1]["purpose"] = "maskable"
    manifest = fill_page.fill(open(args.manifest, encoding="utf-8").read(), values, keep=("ICONS",))
    manifest = manifest.replace("@ICONS@", json.dumps(icons, indent=2))
    write(os.path.join(args.site, "quorvel.webmanifest"), manifest)
    # The page's description is the manifest's.
    description = '<meta name="description" content="%s">' % html_escape(json.loads(manifest)["description"])

    # The script and its WebAssembly first, the script async: they are asked for before the rest
    # (the browser opens only so many connections at once), and the script runs as soon as it
    # has arrived, compiling the WebAssembly while the style sheet and the fonts still load (the
    # card waits for those itself, page_start.js). The WebAssembly is fetched by the script:
    # asked for at once, it loads beside the script.
    head = ['<script src="quorvel.js" async></script>',
            '<link rel="preload" href="quorvel.wasm" as="fetch" type="application/wasm" crossorigin>', description]
    head += ['<link rel="preload" href="%s" as="font" type="font/woff2" crossorigin>' % f["file"] for f in fonts]
    head.append('<link rel="stylesheet" href="quorvel.css">')
    head.append('<link rel="manifest" href="quorvel.webmanifest">')
    for icon in icons:
        if icon["sizes"] in ("32x32", "192x192") and "purpose" not in icon:
            head.append('<link rel="icon" href="%s" sizes="%s">' % (icon["src"], icon["sizes"]))
    if apple_icon:
        head.append('<link rel="apple-touch-icon" href="%s">' % apple_icon)
    page = (html.replace("@CSP@", csp("'self'", "'self'", "'self'", "'self'",
                                      "; connect-src 'self'; manifest-src 'self'; worker-src 'self'"))
            .replace("@HEAD@", "\n".join(head)).replace("@BODY@", ""))
    write(os.path.join(args.site, "index.html"), page)

    write(os.path.join(args.site, "sw.js"), service_worker(args.site, open(args.sw, encoding="utf-8").read()))

    # The single file: the script with its WebAssembly inside, the style sheet with its fonts
    # inside, the icon inline; its policy names the one script and the one style by their hashes.
    def data_url(face):
        return "data:font/woff2;base64," + base64.b64encode(open(face["path"], "rb").read()).decode()
    style = font_faces(fonts, data_url) + page_css
    script = open(args.single_js, encoding="utf-8").read()
    if "</script" in script:
        raise SystemExit("the script cannot be inlined: it holds </script")
    single_head = [description, "<style>%s</style>" % style]
    small = [i for i in icons if i["sizes"] == "32x32"]
    if small:
        png = open(os.path.join(args.site, small[0]["src"]), "rb").read()
        single_head.append('<link rel="icon" href="data:image/png;base64,%s">' % base64.b64encode(png).decode())
    single = (html.replace(' data-service-worker="sw.js"', "")
              .replace("@CSP@", csp(sha256_source(script), sha256_source(style), "data:", "data:", "; connect-src data:"))
              .replace("@HEAD@", "\n".join(single_head)).replace("@BODY@", "<script>%s</script>" % script))
    write(args.single, single)


if __name__ == "__main__":
    main()
