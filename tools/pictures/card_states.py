"""The states the pictures show, on the fixed deal, with the card's design read from the build
(tests/support/layout.py): which cells are clicked to reach each, and what then shows."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'support'))
import layout  # noqa: E402

CARD = layout.load()  # at 96 dpi: every front end draws it scaled, so its points scale too

# One game, in order, each state from the one before: (name, the cells marked by then). Column N
# runs through the free centre, so three of its marks make a reach and four a bingo.
GAME = (('dealt', ()), ('marked', (11,)), ('reach', (11, 12, 14)), ('bingo', (11, 12, 14, 15)))
# Then, on a fresh card: Tab takes the keyboard's focus from RESET to the card, on cell 1.
FOCUS = 'focus'
FOCUS_CELL = 1

# A point of the window's background, clear of every control: the pointer rests there for
# every picture, so that nothing shows it hovering.
REST = (371, 300)


def heading(marked):
    """The heading's look once `marked` are marked on a fresh card."""
    verdict = CARD.rules.verdict(marked)
    return {None: CARD.looks.fresh, 'reach': CARD.looks.reach, 'bingo': CARD.looks.bingo}[verdict]


def cell_centre(index):
    return CARD.grid_square(index).centre()


def file_name(front_end, scale, state):
    return f'{front_end}_{scale}_{state}.png'
