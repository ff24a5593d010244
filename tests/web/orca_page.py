"""What the Orca test asks of the page in the Chromium it reads, over the DevTools protocol.

usage: orca_page.py PROFILE_DIR row ROW      the names of the cells of ROW (1..5), left to right
       orca_page.py PROFILE_DIR point INDEX  the screen point "X Y" of the centre of cell INDEX
       orca_page.py PROFILE_DIR reset        the screen point of RESET's centre
       orca_page.py PROFILE_DIR focused      the focused element's id, name (a number's) or tag
       orca_page.py PROFILE_DIR news         the live regions' texts and the checked cells
"""

import json
import os
import sys
import urllib.request

import websocket

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "web"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cdp  # noqa: E402
import layout  # noqa: E402

CARD = layout.load()


def page_socket(profile):
    port = cdp.read_text(os.path.join(profile, "DevToolsActivePort")).split("\n")[0]
    targets = json.load(urllib.request.urlopen("http://127.0.0.1:%s/json/list" % port, timeout=10))
    page = next(t for t in targets if t["type"] == "page")
    return websocket.create_connection(page["webSocketDebuggerUrl"], timeout=10, suppress_origin=True)


def evaluate(socket, expression):
    socket.send(json.dumps({"id": 1, "method": "Runtime.evaluate",
                            "params": {"expression": expression, "returnByValue": True}}))
    while True:
        reply = json.loads(socket.recv())
        if reply.get("id") == 1:
            return reply["result"]["result"]["value"]


# The screen point of a design point: the viewport's origin on the screen is the window's,
# plus the frame Chromium draws above the page.
POINT = """(() => { const r = document.getElementById('form').getBoundingClientRect(), s = r.width / %d;
    const top = window.screenY + (window.outerHeight - window.innerHeight), left = window.screenX;
    return Math.round(left + r.left + (%%f) * s) + ' ' + Math.round(top + r.top + (%%f) * s); })()""" % CARD.width


def middle(rect):
    """The middle of a rectangle, in design pixels."""
    return (rect.left + rect.width / 2, rect.top + rect.height / 2)


def main():
    profile, command = sys.argv[1], sys.argv[2]
    socket = page_socket(profile)
    if command == "row":
        row = int(sys.argv[3])
        print(evaluate(socket, """[...document.querySelectorAll('#form [role=checkbox]')]
            .filter(e => e.style.display !== 'none' && e.offsetTop === %d).sort((a, b) => a.offsetLeft - b.offsetLeft)
            .map(e => e.getAttribute('aria-label')).join('\\n')""" % CARD.cell(CARD.rules.cell_at(1, row)).rect.top))
    elif command == "point":
        print(evaluate(socket, POINT % middle(CARD.cell(int(sys.argv[3])).rect)))
    elif command == "news":
        print(evaluate(socket, """['news-a', 'news-b'].map(id => id + ': ' + document.getElementById(id).textContent)
            .concat([...document.querySelectorAll('[aria-checked=true]')].map(e => e.getAttribute('aria-label')))
            .join('\\n')"""))
    elif command == "focused":
        print(evaluate(socket, """(e => e.id || e.getAttribute('aria-label') || e.tagName)(document.activeElement)"""))
    elif command == "reset":
        print(evaluate(socket, POINT % middle(CARD.reset.rect)))


if __name__ == "__main__":
    main()
