"""A static server for the site folder on a local address, as any static host serves it:
the files as they are, with their types, and nothing kept in the browser's HTTP cache (or, as
many hosts do, no cache headers at all but the files' times)."""

import functools
import http.server
import threading


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".woff2": "font/woff2"}

    no_store = True

    def end_headers(self):
        if self.no_store:
            self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *args):
        pass


class Server:
    """Serves `folder` on 127.0.0.1 at a free port until closed, with `headers` besides the usual;
    `requests` lists the paths asked for. With `no_store` false it sends no Cache-Control, so the
    browser keeps what it fetched as fresh for a while, by the files' times."""

    def __init__(self, folder, headers=(), no_store=True, hold=None):
        """`hold`, (path, event): the answer to `path` waits until the threading.Event is set (at
        most 10 s)."""
        self.requests = []
        server = self

        class Logging(Handler):
            def do_GET(self):
                server.requests.append(self.path)
                if hold and self.path == hold[0]:
                    hold[1].wait(timeout=10)
                super().do_GET()

            def end_headers(self):
                self.no_store = no_store
                for name, value in headers:
                    self.send_header(name, value)
                super().end_headers()

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Logging, directory=folder))
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


if __name__ == "__main__":
    # serve.py FOLDER URL_FILE: serves FOLDER until ended, its address written to URL_FILE.
    import sys
    import time
    with Server(sys.argv[1]) as running:
        with open(sys.argv[2] + ".part", "w") as out:
            out.write(running.url)
        import os
        os.replace(sys.argv[2] + ".part", sys.argv[2])
        while True:
            time.sleep(3600)
