#!/usr/bin/env python3
"""Serves the built site: serve.py PORT FOLDER [ADDRESS]. The address defaults to the loopback one;
scripts/web.sh --lan passes 0.0.0.0 so a phone on the same network can reach it."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".data": "application/octet-stream"}

    def end_headers(self):
        # Each test run gets what is on disk; the service worker keeps its own copy.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass

    # Only the site's own files: nothing outside the folder, no listings.
    def list_directory(self, path):
        self.send_error(404)
        return None


port, folder = int(sys.argv[1]), sys.argv[2]
address = sys.argv[3] if len(sys.argv) > 3 else "127.0.0.1"
server = http.server.ThreadingHTTPServer((address, port), functools.partial(Handler, directory=folder))
server.serve_forever()
