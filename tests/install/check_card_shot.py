#!/usr/bin/env python3
"""Checks a screenshot of the card window at 96 dpi (374 x 454): the heading is lavender and
the ink of every number lies inside its 57 x 57 cell, clear of the sides.

Usage: check_card_shot.py SHOT.ppm
Exit status 0 when the picture is right, 1 when not."""
import sys

CELL = 57
CELL_LEFTS = (16, 88, 160, 232, 304)
CELL_TOPS = (112, 176, 240, 304, 368)
FREE = (160, 240)
# Columns at each side of a cell that must stay white: a number cut by the cell's edge has
# ink there, a number that fits leaves them clear.
CLEAR_COLUMNS = 2
WHITE = (255, 255, 255)
LAVENDER = (192, 192, 255)
# Points of the heading's background: its corners, clear of any letter.
HEADING_POINTS = ((10, 10), (262, 10), (10, 46), (262, 46))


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
    path = sys.argv[1]
    width, height, pixels = read_ppm(path)

    def at(x, y):
        i = 3 * (y * width + x)
        return tuple(pixels[i:i + 3])

    faults = []
    if (width, height) != (374, 454):
        faults.append(f"window is {width} x {height}, expected 374 x 454")
    else:
        for x, y in HEADING_POINTS:
            if at(x, y) != LAVENDER:
                faults.append(f"heading at {x},{y} is {at(x, y)}, expected lavender {LAVENDER}")
        clipped = 0
        for left in CELL_LEFTS:
            for top in CELL_TOPS:
                if (left, top) == FREE:
                    continue
                ink = [x for x in (*range(left, left + CLEAR_COLUMNS),
                                   *range(left + CELL - CLEAR_COLUMNS, left + CELL))
                       if any(at(x, y) != WHITE for y in range(top, top + CELL))]
                inside = any(at(x, y) != WHITE for x in range(left, left + CELL)
                             for y in range(top, top + CELL))
                if not inside:
                    faults.append(f"cell at {left},{top} shows no number")
                elif ink:
                    clipped += 1
                    faults.append(f"cell at {left},{top}: ink in columns {ink}")
        if clipped:
            faults.append(f"{clipped} of 24 numbers reach their cell's sides")
    for line in faults:
        print(line)
    if faults:
        return 1
    print("card picture: heading lavender, numbers inside their cells")
    return 0


if __name__ == "__main__":
    sys.exit(main())
