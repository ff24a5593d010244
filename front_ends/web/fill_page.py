"""Writes the page's files from their templates: each @NAME@ becomes one of the page's constants
(page_values, printed from the design table and the web front end), formatted for CSS, HTML,
the manifest or the start script, so that no value is typed twice.

As a program: fill_page.py VALUES_JSON TEMPLATE OUTPUT  (or VALUES_JSON --print COMMAND... to
write the values a command prints to VALUES_JSON)."""
import json
import re
import subprocess
import sys


def rgb(colour):
    return "rgb(%d, %d, %d)" % tuple(colour)


def hex_colour(colour):
    return "#%02x%02x%02x" % tuple(colour)


def px(value):
    return "%dpx" % value


def placeholders(values):
    """Each @NAME@ the templates may hold, as the text it stands for."""
    edge, mark = values["edge"], values["focus_mark"]
    return {
        "TITLE": values["title"],
        "BACKGROUND": rgb(values["background"]),
        "BACKGROUND_HEX": hex_colour(values["background"]),
        "EDGE_WIDTH": px(values["edge_width"]),
        "EDGE_SHADOW": rgb(edge["shadow"]),
        "EDGE_DARK_SHADOW": rgb(edge["dark_shadow"]),
        "EDGE_HIGHLIGHT": rgb(edge["highlight"]),
        "EDGE_LIGHT": rgb(edge["light"]),
        "BUTTON_FACE": rgb(values["button_face"]),
        "BUTTON_TEXT": rgb(values["button_text"]),
        "FOCUS_MARK_COLOUR": rgb(mark["colour"]),
        "FOCUS_MARK_WIDTH": px(mark["width"]),
        "FOCUS_MARK_INSET": px(mark["inset"]),
        # The start script's list of the faces to load before the card is painted: heaviest
        # first, the order the style sheet declares them in.
        "FACES": ", ".join("'%d 12px \"%s\"'" % (f["weight"], f["face"])
                           for f in sorted(values["faces"], key=lambda f: -f["weight"])),
    }


def weights(values):
    """The weight each shipped face is declared at, by its name."""
    return {f["face"]: f["weight"] for f in values["faces"]}


def fill(template, values, keep=()):
    """`template` with every @NAME@ replaced but those of `keep`, which a later step fills; a
    name it does not know stops the build."""
    table = placeholders(values)

    def one(match):
        if match.group(1) in keep:
            return match.group(0)
        if match.group(1) not in table:
            raise SystemExit("no page constant @%s@" % match.group(1))
        return table[match.group(1)]
    return re.sub(r"@([A-Z][A-Z_]*)@", one, template)


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def main(argv):
    if len(argv) >= 3 and argv[1] == "--print":
        printed = subprocess.run(argv[2:], check=True, capture_output=True, text=True).stdout
        json.loads(printed)  # whole, or the build stops here
        with open(argv[0], "w", encoding="utf-8") as out:
            out.write(printed)
        return
    if len(argv) != 3:
        raise SystemExit(__doc__)
    values_path, template_path, output_path = argv
    with open(template_path, encoding="utf-8") as f:
        text = fill(f.read(), load(values_path))
    with open(output_path, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main(sys.argv[1:])
