"""Debian's headless Chromium driven over the DevTools protocol, with Debian's websocket client.

Chromium runs with a private profile in a temporary folder and is ended with it. Every wait has
a deadline and fails with what it waited for; nothing sleeps a fixed time.
"""

import base64
import json
import os
import shutil
import subprocess
import tempfile
import time

import websocket

CHROMIUM = "/usr/bin/chromium"


class Timeout(Exception):
    pass


def read_text(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except FileNotFoundError:
        return ""


class Browser:
    def __init__(self, extra_flags=(), timeout=30, preferences=None):
        """`preferences`, a dict, is the profile's settings as Chromium keeps them, e.g.
        {"webkit": {"webprefs": {"minimum_font_size": 24}}}."""
        self.timeout = timeout
        self.profile = tempfile.mkdtemp(prefix="quorvel-chromium-")
        if preferences:
            os.makedirs(os.path.join(self.profile, "Default"))
            with open(os.path.join(self.profile, "Default", "Preferences"), "w", encoding="utf-8") as out:
                json.dump(preferences, out)
        flags = [
            CHROMIUM, "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
            "--no-default-browser-check", "--disable-extensions", "--disable-sync",
            "--disable-background-networking", "--disable-component-update",
            "--disable-default-apps", "--mute-audio", "--hide-scrollbars",
            "--force-color-profile=srgb", "--font-render-hinting=none",
            "--remote-debugging-port=0", "--user-data-dir=" + self.profile,
            *extra_flags, "about:blank",
        ]
        self.process = subprocess.Popen(flags, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        stdin=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + timeout
        while len(read_text(port_file).split("\n")) < 2:
            if self.process.poll() is not None:
                raise RuntimeError("chromium exited with status %d" % self.process.returncode)
            if time.monotonic() > deadline:
                raise Timeout("chromium did not open its DevTools port")
            time.sleep(0.02)
        port, path = read_text(port_file).split("\n")[:2]
        self.socket = websocket.create_connection("ws://127.0.0.1:%s%s" % (port, path), timeout=timeout,
                                                  suppress_origin=True)
        self.next_id = 0
        self.events = []

    def close(self):
        try:
            self.send("Browser.close")
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.socket.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def send(self, method, session=None, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self.socket.send(json.dumps(message))
        deadline = time.monotonic() + self.timeout
        while True:
            reply = self._receive(deadline, method)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            self.events.append(reply)

    def _receive(self, deadline, what):
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            raise Timeout("no answer for " + what)
        self.socket.settimeout(remaining)
        try:
            return json.loads(self.socket.recv())
        except websocket.WebSocketTimeoutException:
            raise Timeout("no answer for " + what)

    def wait_event(self, method, session=None, predicate=lambda params: True, timeout=None):
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            for i, event in enumerate(self.events):
                if event.get("method") == method and event.get("sessionId") == session and predicate(event["params"]):
                    del self.events[i]
                    return event["params"]
            self.events.append(self._receive(deadline, method))

    def new_page(self, width=374, height=454, scale=1, mobile=False, touch=False):
        target = self.send("Target.createTarget", url="about:blank")["targetId"]
        session = self.send("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        return Page(self, session, target, width, height, scale, mobile, touch)


class Page:
    def __init__(self, browser, session, target, width, height, scale, mobile, touch):
        self.browser = browser
        self.session = session
        self.target = target
        self.console = []
        self.requests = []
        for domain in ("Page", "Runtime", "Log", "Network"):
            self.send(domain + ".enable")
        self.send("Network.setCacheDisabled", cacheDisabled=True)
        self.resize(width, height, scale, mobile)
        if touch:
            self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def send(self, method, **params):
        return self.browser.send(method, session=self.session, **params)

    def resize(self, width, height, scale=1, mobile=False, angle=None):
        params = dict(width=width, height=height, deviceScaleFactor=scale, mobile=mobile)
        if angle is not None:
            params["screenOrientation"] = {"type": "landscapePrimary" if angle == 90 else "portraitPrimary",
                                           "angle": angle}
        self.send("Emulation.setDeviceMetricsOverride", **params)

    def collect(self):
        """Moves console messages, exceptions and requests seen so far into their lists."""
        kept = []
        for event in self.browser.events:
            if event.get("sessionId") != self.session:
                kept.append(event)
                continue
            method, params = event.get("method"), event.get("params", {})
            if method == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
                self.console.append((params["type"], text))
            elif method == "Runtime.exceptionThrown":
                self.console.append(("exception", json.dumps(params["exceptionDetails"])[:400]))
            elif method == "Log.entryAdded":
                self.console.append((params["entry"]["level"], params["entry"]["text"]))
            elif method == "Network.requestWillBeSent":
                self.requests.append(params["request"]["url"])
            else:
                kept.append(event)
        self.browser.events = kept

    def goto(self, url):
        self.send("Page.navigate", url=url)
        self.wait_for("document.documentElement.classList.contains('ready')")

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def wait_for(self, expression, timeout=None):
        """Waits until `expression` is true in the page, checking it at each animation frame."""
        seconds = timeout or self.browser.timeout
        script = """new Promise((resolve) => {
            const until = performance.now() + %d;
            const check = () => { let ok = false; try { ok = !!(%s); } catch (e) {}
                                  if (ok || performance.now() > until) resolve(ok); else requestAnimationFrame(check); };
            check(); })""" % (int(seconds * 1000), expression)
        if not self.evaluate(script):
            raise Timeout("waited %g s in vain for: %s" % (seconds, expression))
        return True

    def frame(self):
        """Waits until the page has painted what it holds now."""
        self.evaluate("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")

    def screenshot(self):
        """The viewport's pixels as (width, height, rows of (r, g, b))."""
        self.frame()
        data = base64.b64decode(self.send("Page.captureScreenshot", format="png")["data"])
        return decode_png(data), data

    def mouse(self, kind, x, y, button="left"):
        self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                  buttons=1 if kind == "mousePressed" else 0, clickCount=1)

    def click(self, x, y):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y)
        self.mouse("mouseReleased", x, y)

    def touch(self, kind, points):
        self.send("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y, "id": 1} for x, y in points])

    def tap(self, x, y):
        self.touch("touchStart", [(x, y)])
        self.touch("touchEnd", [])

    KEYS = {"Space": (" ", "Space", 32, " "), "Enter": ("Enter", "Enter", 13, "\r"),
            "NumpadEnter": ("Enter", "NumpadEnter", 13, "\r"), "Tab": ("Tab", "Tab", 9, ""),
            "ArrowLeft": ("ArrowLeft", "ArrowLeft", 37, ""), "ArrowUp": ("ArrowUp", "ArrowUp", 38, ""),
            "ArrowRight": ("ArrowRight", "ArrowRight", 39, ""), "ArrowDown": ("ArrowDown", "ArrowDown", 40, ""),
            "Home": ("Home", "Home", 36, ""), "End": ("End", "End", 35, "")}

    def key(self, name, shift=False, repeats=0):
        """A key pressed and released; held, it sends `repeats` auto-repeated presses between."""
        key, code, vk, text = self.KEYS[name]
        common = dict(key=key, code=code, windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk, modifiers=8 if shift else 0)
        for i in range(repeats + 1):
            down = dict(type="keyDown", autoRepeat=i > 0, **common)
            if text:
                down["text"] = text
            self.send("Input.dispatchKeyEvent", **down)
        self.send("Input.dispatchKeyEvent", type="keyUp", **common)


def decode_png(data):
    """A PNG's pixels (8-bit RGB or RGBA, no interlace) as (width, height, flat RGB bytes)."""
    import struct
    import zlib
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    out = bytearray(width * height * 3)
    previous = bytearray(stride)
    for y in range(height):
        filt = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if filt == 1:
                line[i] = (line[i] + a) & 255
            elif filt == 2:
                line[i] = (line[i] + b) & 255
            elif filt == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        previous = line
        if channels == 3:
            out[y * width * 3:(y + 1) * width * 3] = line
        else:
            for x in range(width):
                out[(y * width + x) * 3:(y * width + x) * 3 + 3] = line[x * 4:x * 4 + 3]
    return width, height, bytes(out)
