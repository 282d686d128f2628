#!/usr/bin/env python3
"""Serves the built site: serve.py PORT FOLDER [ADDRESS]. The address defaults to the loopback one;
scripts/web.sh --lan passes 0.0.0.0 so a phone on the same network can reach it. A file's brotli or
gzip copy beside it (name.br, name.gz, made by the site's build) is sent when the browser takes it."""
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".data": "application/octet-stream"}
    encodings = (("br", ".br"), ("gzip", ".gz"))

    def end_headers(self):
        # Each test run gets what is on disk; the service worker keeps its own copy.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepted = self.headers.get("Accept-Encoding", "")
        for encoding, suffix in self.encodings:
            if encoding in accepted and os.path.isfile(path) and os.path.isfile(path + suffix):
                return self.send_encoded(path, path + suffix, encoding)
        return super().send_head()

    def send_encoded(self, path, encoded, encoding):
        try:
            stream = open(encoded, "rb")
        except OSError:
            self.send_error(404)
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(stream.fileno()).st_size))
        self.end_headers()
        return stream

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
