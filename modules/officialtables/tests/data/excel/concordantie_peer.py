#!/usr/bin/python3
"""HTTPS stand-in of the maker's download service for the concordance
import tests.

Usage: concordantie_peer.py CERT KEY FOLDER
Binds 127.0.0.1 on a free port, prints the port on the first stdout line,
then one JSON line per request: {"method", "path"}.
  /fetchfile.php?ID=1502   hbo_web.xlsx of the folder
  /fetchfile.php?ID=1503   svwo_web.xlsx
  /fetchfile.php?ID=9999   a text that is no workbook
  anything else            404
"""
import json
import os
import ssl
import sys
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

CERT, KEY, FOLDER = sys.argv[1], sys.argv[2], sys.argv[3]
FILES = {"1502": "hbo_web.xlsx", "1503": "svwo_web.xlsx"}


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def send(self, status, body, ctype):
        self.send_response(status)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        print(json.dumps({"method": self.command, "path": self.path}), flush=True)
        url = urlsplit(self.path)
        ident = parse_qs(url.query).get("ID", [""])[0]
        if url.path == "/fetchfile.php" and ident in FILES:
            with open(os.path.join(FOLDER, FILES[ident]), "rb") as f:
                self.send(200, f.read(), "application/octet-stream")
        elif url.path == "/fetchfile.php" and ident == "9999":
            self.send(200, b"<html>geen werkmap</html>", "text/html")
        else:
            self.send(404, b"niet gevonden", "text/plain")


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(CERT, KEY)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
