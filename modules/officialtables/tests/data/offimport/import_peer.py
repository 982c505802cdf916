#!/usr/bin/python3
"""Loopback HTTPS stand-in for the department's published tables and its
API (tests of the official-table screens).

Usage: import_peer.py CERT KEY DATADIR
Binds 127.0.0.1 on a free port and prints the port on the first stdout
line, then one JSON object per request ({"method", "path"}). Serves the
files of DATADIR/files; "{BASE}" in a file becomes the peer's own address.
Anything else is 404.
"""
import json
import os
import ssl
import sys
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

CERT, KEY, DATA = sys.argv[1], sys.argv[2], sys.argv[3]
BASE = ""
TAXONOMIES = {"1437": "davinci_klein.xml", "1494": "kbi_klein.xml"}


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def send(self, status, data, reason=None):
        self.send_response(status, reason)
        self.send_header("Content-Type", "text/plain;charset=UTF-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        print(json.dumps({"method": "GET", "path": self.path}), flush=True)
        parts = [p for p in self.path.split("?")[0].split("/") if p]
        name = os.path.join(DATA, "files", *parts)
        if parts == ["fetchfile.php"]:
            query = parse_qs(urlsplit(self.path).query)
            taxonomy = TAXONOMIES.get(query.get("ID", [""])[0])
            name = os.path.join(DATA, "..", "taxonomie", taxonomy) if taxonomy else ""
        if len(parts) != 1 or not os.path.isfile(name):
            self.send(404, b"not found", "Not Found")
            return
        with open(name, "rb") as f:
            body = f.read().replace(b"{BASE}", BASE.encode())
        self.send(200, body)


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(CERT, KEY)
server.socket = context.wrap_socket(server.socket, server_side=True)
BASE = "https://127.0.0.1:%d" % server.server_address[1]
print(server.server_address[1], flush=True)
server.serve_forever()
