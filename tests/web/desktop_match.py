"""The page at scale 1 beside the desktop window, control by control: where each control's ink
lies in either picture. Both deal the same fixed card (the icon's), so every caption is the same
text; the page's faces are the desktop's or made from the same outlines."""

import json
import os

import card_page as cp


def load_png(path):
    with open(path, "rb") as f:
        width, height, pixels = cp.cdp.decode_png(f.read())
    return cp.Image(width, height, pixels)


def controls(layout_path):
    """(name, the rectangle to look in, the colours that are no ink there) for each shown control,
    from the design table: the caption's room of each label (inside a sunken edge, clear of the
    controls in front of it), and RESET with the window's background around it."""
    with open(layout_path, encoding="utf-8") as f:
        table = json.load(f)
    found = []
    for c in table["controls"]:
        if not c["visible"]:
            continue
        r = c["rect"]
        left, top, right, bottom = r["left"], r["top"], r["right"], min(r["bottom"], table["window"]["height"])
        name = c["name"] if not c["index"] else "%s(%d)" % (c["name"], c["index"])
        if c["role"] == "reset":
            # The button's whole look, focus included, must lie in its rectangle: look around it.
            found.append((name, (left - 6, top - 6, right + 5, bottom + 6), "window"))
            continue
        if c["role"] == "stripe":
            bottom = top + 56  # the letter's band above the first row of cells
            left, right = left + 1, right - 1  # clear of the neighbours' overlaps
        if c["role"] == "free square":
            left, top, right, bottom = left + 2, top + 2, right - 2, bottom - 2
        found.append((name, (left, top, right, bottom), "back"))
    return found


# The desktop's faces each of the page's faces is made from: the same outlines, so the same ink.
SAME_OUTLINES = {"Quorvel Numbers": "Liberation Sans Narrow", "Quorvel Letters": "DejaVu Sans",
                 "Quorvel Heading": "URW Bookman", "Quorvel Text": "DejaVu Sans"}


def faces(layout_path, page_faces, desktop_faces_path):
    """Each control's name with (name, its face on the page, its face on the desktop, whether the
    two have the same outlines). `page_faces` lists [left, top, family] of the page's controls."""
    with open(layout_path, encoding="utf-8") as f:
        table = json.load(f)
    with open(desktop_faces_path, encoding="utf-8") as f:
        desktop = dict(line.split("\t") for line in f.read().splitlines())
    on_page = {(left, top): family for left, top, family in page_faces}
    found = {}
    for c in table["controls"]:
        if not c["visible"]:
            continue
        name = c["name"] if not c["index"] else "%s(%d)" % (c["name"], c["index"])
        page_face = on_page[(c["rect"]["left"], c["rect"]["top"])]
        desktop_face = desktop[name].split(" [")[0]  # without fontconfig's foundry
        found[name] = (name, page_face, desktop_face, SAME_OUTLINES.get(page_face) == desktop_face)
    return found


def ink_box(image, box, background):
    """The smallest rectangle (left, top, right, bottom) holding every pixel of `box` that is not
    `background`, and the count of those pixels; None for no ink."""
    left, top, right, bottom = box
    xs, ys, count = [], [], 0
    for y in range(max(0, top), min(image.height, bottom)):
        for x in range(max(0, left), min(image.width, right)):
            if image.at(x, y) != background:
                xs.append(x)
                ys.append(y)
                count += 1
    if not count:
        return None
    return (min(xs), min(ys), max(xs) + 1, max(ys) + 1), count


def compare(page, desktop, layout_path):
    """Each control's name with its ink box on the page and on the desktop."""
    rows = []
    for name, box, kind in controls(layout_path):
        if kind == "window":
            back_page = back_desktop = cp.WINDOW
        else:
            back_page = page.at(box[0], box[3] - 1)
            back_desktop = desktop.at(box[0], box[3] - 1)
        rows.append((name, ink_box(page, box, back_page), ink_box(desktop, box, back_desktop)))
    return rows
