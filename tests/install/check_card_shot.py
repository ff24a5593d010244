#!/usr/bin/env python3
"""Checks a screenshot of the card window at 96 dpi (its design size), as it opens: the heading is
lavender, and the ink of every number and of "free" stands CLEARANCE pixels clear of the
sunken edge of its square.

The free square has its edge: its ink must leave CLEARANCE pixels of grey inside it. A fresh
card's cells have none yet; a marked cell draws the same caption inside its edge, horizontally
where it stands now and EDGE pixels lower. So an unmarked number must leave EDGE + CLEARANCE
columns white at either side, CLEARANCE rows at the top and 2 * EDGE + CLEARANCE at the bottom.

Usage: check_card_shot.py SHOT.ppm CLEARANCE
Exit status 0 when the picture is right, 1 when not."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import layout  # noqa: E402

CARD = layout.load()
SQUARE = CARD.free.rect.width  # a cell's and the free square's side
EDGE = CARD.edge  # the sunken edge, inside the square
CELL_LEFTS = tuple(sorted({c.rect.left for c in CARD.cells()}))
CELL_TOPS = tuple(sorted({c.rect.top for c in CARD.cells()}))
FREE = (CARD.free.rect.left, CARD.free.rect.top)
WHITE = CARD.looks.unmarked.back
FREE_GREY = CARD.free.back
LAVENDER = CARD.looks.fresh.back
# Points of the heading's background: its corners, clear of any letter.
_HEADING = CARD.heading.rect
HEADING_POINTS = tuple((x, y) for y in (_HEADING.top + 2, _HEADING.bottom - 3)
                       for x in (_HEADING.left + 2, _HEADING.right - 3))


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:  # magic, width, height, maxval, with comments skipped
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise SystemExit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:]


def main():
    path, clearance = sys.argv[1], int(sys.argv[2])
    width, height, pixels = read_ppm(path)

    def at(x, y):
        i = 3 * (y * width + x)
        return tuple(pixels[i:i + 3])

    def ink_in(box, background):
        """The caption's ink inside box (left, top, right, bottom; exclusive) as its bounds."""
        left, top, right, bottom = box
        ink = [(x, y) for x in range(left, right) for y in range(top, bottom) if at(x, y) != background]
        if not ink:
            return None
        xs, ys = [x for x, _ in ink], [y for _, y in ink]
        return min(xs), min(ys), max(xs), max(ys)

    def judge(name, box, background, margins):
        """Faults of the ink in box: none at all, or inside one of the margins (left, top,
        right, bottom) of rows and columns that must show only the background."""
        ink = ink_in(box, background)
        if ink is None:
            return [f"{name} shows nothing"]
        left, top, right, bottom = box
        inner = (left + margins[0], top + margins[1], right - margins[2], bottom - margins[3])
        near = [side for side, reached in (("left", ink[0] < inner[0]), ("top", ink[1] < inner[1]),
                                           ("right", ink[2] >= inner[2]), ("bottom", ink[3] >= inner[3]))
                if reached]
        if near:
            return [f"{name}: ink at x {ink[0]}..{ink[2]}, y {ink[1]}..{ink[3]} comes within {clearance} px "
                    f"of the edge at the {', '.join(near)}"]
        return []

    faults = []
    if (width, height) != (CARD.width, CARD.height):
        faults.append(f"window is {width} x {height}, expected {CARD.width} x {CARD.height}")
    else:
        for x, y in HEADING_POINTS:
            if at(x, y) != LAVENDER:
                faults.append(f"heading at {x},{y} is {at(x, y)}, expected lavender {LAVENDER}")
        side = EDGE + clearance
        for left in CELL_LEFTS:
            for top in CELL_TOPS:
                box = (left, top, left + SQUARE, top + SQUARE)
                if (left, top) == FREE:
                    inside = (left + EDGE, top + EDGE, left + SQUARE - EDGE, top + SQUARE - EDGE)
                    faults += judge('"free"', inside, FREE_GREY, (clearance,) * 4)
                else:
                    faults += judge(f"cell at {left},{top}", box, WHITE, (side, clearance, side, 2 * EDGE + clearance))
    for line in faults:
        print(line)
    if faults:
        return 1
    print(f'card picture: heading lavender, the numbers and "free" {clearance} px clear of their edges')
    return 0


if __name__ == "__main__":
    sys.exit(main())
