"""The card window's layout, colours and rules as the program's own design table gives them,
read from the build's quorvel_layout tool, so that no test types them again.

The layout comes from the file named by QUORVEL_LAYOUT_JSON (which the host and web builds
write at 96 dpi, for the trees that cannot run the tool, and for the web build's tests), else
from running QUORVEL_LAYOUT (the tool's path, which ctest gives each test that reads the layout).
tests/midend/design_table.golden holds the same values as literals, and is checked against
the tool's file.

    import layout
    card = layout.load()                    # 96 dpi
    card.cell(7).rect.centre()              # (116, 204)
    card.heading.rect.left, card.looks.reach.back

Shell scripts take the same values as variables: eval "$(python3 layout.py shell)"."""
import json
import os
import shlex
import subprocess
import sys


class Rect:
    """A rectangle in pixels: left and top inside it, right and bottom just outside."""

    def __init__(self, left, top, right, bottom, **_):
        self.left, self.top, self.right, self.bottom = left, top, right, bottom
        self.width, self.height = right - left, bottom - top

    def centre(self):
        """The middle pixel, rounded down and right as the tests have always aimed."""
        return (self.left + self.width // 2, self.top + self.height // 2)

    def box(self):
        """(left, top, width, height)."""
        return (self.left, self.top, self.width, self.height)

    def contains(self, x, y):
        return self.left <= x < self.right and self.top <= y < self.bottom

    def __repr__(self):
        return f'Rect({self.left}, {self.top}, {self.right}, {self.bottom})'


class Control:
    def __init__(self, data):
        self.data = data
        self.name, self.index, self.role = data['name'], data['index'], data['role']
        self.rect = Rect(**data['rect'])
        self.caption, self.border, self.visible = data['caption'], data['border'], data['visible']
        self.back, self.fore = colour(data['back']), colour(data['fore'])
        self.caption_box = (data['caption_box']['width'], data['caption_box']['height'])


def colour(value):
    """A fixed colour as an (r, g, b) tuple; a desktop colour stays its name ('ButtonFace')."""
    return tuple(value) if isinstance(value, list) else value


class Look:
    def __init__(self, data):
        self.back = colour(data['back'])
        self.border = data.get('border')
        self.fore = colour(data['fore']) if 'fore' in data else None
        self.caption = data.get('caption')


class Looks:
    def __init__(self, data):
        self.unmarked, self.marked = Look(data['unmarked']), Look(data['marked'])
        headings = data['headings']
        self.fresh, self.reach, self.bingo = Look(headings['fresh']), Look(headings['reach']), Look(headings['bingo'])


class Rules:
    """Which cell is where, which numbers each column holds, the twelve lines and what a line
    needs: a line counts its marked cells, and the free centre where it passes through it."""

    def __init__(self, data):
        self.columns, self.rows, self.letters = data['columns'], data['rows'], data['letters']
        self.centre, self.reach, self.bingo = data['centre'], data['reach'], data['bingo']
        self.place = {c['index']: (c['column'], c['row']) for c in data['cells']}
        self.index = {place: index for index, place in self.place.items()}
        self.numbers = {n['letter']: range(n['low'], n['high'] + 1) for n in data['column_numbers']}
        self.lines = [(line['kind'], line['number'], tuple(line['cells']), line['free_centre']) for line in data['lines']]

    def cell_at(self, column, row):
        """The cell index at column 1..5 (B..O) and row 1..5 (top to bottom)."""
        return self.index[(column, row)]

    def letter(self, index):
        return self.letters[self.place[index][0] - 1]

    def counts(self, marked):
        """Each line's count for the set of marked cells."""
        return [sum(1 for c in cells if c in marked) + (1 if free else 0) for _, _, cells, free in self.lines]

    def verdict(self, marked):
        """'bingo' when a line is whole, else 'reach' when one is a cell short, else None.
        The heading shows the last verdict until the next deal: no verdict leaves it."""
        counts = self.counts(set(marked))
        if self.bingo in counts:
            return 'bingo'
        return 'reach' if self.reach in counts else None


class Layout:
    def __init__(self, data):
        self.data = data
        self.dpi = data['dpi']
        window = data['window']
        self.title, self.width, self.height = window['title'], window['width'], window['height']
        self.background = colour(window['back'])
        self.edge = data['edge_width']
        mark = data['focus_mark']
        self.focus_mark, self.focus_mark_width, self.focus_mark_inset = colour(mark['colour']), mark['width'], mark['inset']
        page = data['page_colours']
        # The sunken edge's colours on the page, by line: shadow and dark shadow along the top
        # and left, highlight and light along the bottom and right; and the page's button face
        # and text where the browser's own are not taken.
        self.page_edge = {name: colour(c) for name, c in page['edge'].items()}
        self.page_button_face, self.page_button_text = colour(page['button_face']), colour(page['button_text'])
        self.controls = [Control(c) for c in data['controls']]  # front to back
        self.looks = Looks(data['looks'])
        self.rules = Rules(data['rules'])
        one = lambda role: next(c for c in self.controls if c.role == role)
        self.heading, self.reset, self.free = one('heading'), one('reset'), one('free square')
        self.credit, self.hidden_centre = one('credit line'), one('hidden centre')
        self.stripes = sorted((c for c in self.controls if c.role == 'stripe'), key=lambda c: c.rect.left)  # B..O
        self._cells = {c.index: c for c in self.controls if c.role in ('cell', 'hidden centre')}

    def cell(self, index):
        """Cell element 1..25; 13 is the hidden centre, which stands apart from the grid."""
        return self._cells[index]

    def grid_square(self, index):
        """Where cell `index` of the grid shows: its rectangle, the free square's for the centre."""
        return self.free.rect if index == self.rules.centre else self.cell(index).rect

    def cells(self):
        """The shown cells, 1..25 without the centre."""
        return [self._cells[i] for i in sorted(self._cells) if i != self.rules.centre]

    def stripe_colours(self):
        return [s.back for s in self.stripes]


def load(dpi=96):
    """The layout at `dpi`."""
    path = os.environ.get('QUORVEL_LAYOUT_JSON')
    if path:
        with open(path, encoding='utf-8') as f:
            data = json.load(f)
        if data['dpi'] != dpi:
            raise RuntimeError(f'{path} holds the layout at {data["dpi"]} dpi, not {dpi}')
        return Layout(data)
    tool = os.environ.get('QUORVEL_LAYOUT')
    if not tool:
        raise RuntimeError('neither QUORVEL_LAYOUT (the quorvel_layout tool) nor QUORVEL_LAYOUT_JSON is set')
    out = subprocess.run([tool, '--dpi', str(dpi)], check=True, capture_output=True, text=True).stdout
    return Layout(json.loads(out))


def shell(card):
    """Shell assignments: window_width, _height and _title; heading_, reset_, free_ and
    credit_ left, top, right and bottom; cell_left[INDEX] (and _top, _right, _bottom, _width,
    _height) for each shown cell; cell_at[COLUMN,ROW], the index of a place of the grid; and
    the looks as R,G,B: colour_unmarked, _marked, _fresh, _reach, _bingo and _free."""
    rgb = lambda c: ','.join(map(str, c))
    out = [f'window_width={card.width}', f'window_height={card.height}', f'window_title={shlex.quote(card.title)}']
    for name, control in (('heading', card.heading), ('reset', card.reset), ('free', card.free), ('credit', card.credit)):
        r = control.rect
        out.append(f'{name}_left={r.left} {name}_top={r.top} {name}_right={r.right} {name}_bottom={r.bottom}')
    for side in ('left', 'top', 'right', 'bottom', 'width', 'height'):
        values = ' '.join(f'[{c.index}]={getattr(c.rect, side)}' for c in card.cells())
        out.append(f'cell_{side}=({values})')
    places = ' '.join(f'[{column},{row}]={index}' for index, (column, row) in sorted(card.rules.place.items()))
    out.append(f'declare -A cell_at=({places})')
    looks = card.looks
    out.append(f'colour_unmarked={rgb(looks.unmarked.back)} colour_marked={rgb(looks.marked.back)}')
    out.append(f'colour_fresh={rgb(looks.fresh.back)} colour_reach={rgb(looks.reach.back)} '
               f'colour_bingo={rgb(looks.bingo.back)} colour_free={rgb(card.free.back)}')
    return '\n'.join(out) + '\n'


if __name__ == '__main__':
    if sys.argv[1:] == ['shell']:
        sys.stdout.write(shell(load()))
    else:
        sys.exit('usage: layout.py shell')
