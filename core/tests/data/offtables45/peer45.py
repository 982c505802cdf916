#!/usr/bin/python3
"""Loopback HTTPS stand-in for the department's qualification API and the
link file (tests of the professional-qualification imports).

Usage: peer45.py CERT KEY DATADIR
Prints the port on the first stdout line. The first path segment names a
scenario folder of DATADIR; within it:
  /S/NAME.csv                   the file NAME.csv
  /S/beroepskwalificatie/v1     beroepskwalificaties.json
  /S/beroepskwalificatie/v1/X   detail_X.json, else the JSON text null
  /S/kwalificaties-en-curriculum/structuuronderdelen/v1/structuuronderdeelgroep?pagenr=N
                                groepen_N.json, "{BASE}" replaced by the
                                scenario's own address (for the next links)
Anything else is 404.
"""
import os
import ssl
import sys
from http.server import BaseHTTPRequestHandler, HTTPServer
from urllib.parse import parse_qs, unquote, urlsplit

CERT, KEY, DATA = sys.argv[1], sys.argv[2], sys.argv[3]


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def send(self, status, data, ctype="application/json;charset=UTF-8"):
        self.send_response(status)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def send_file(self, path, ctype, missing):
        if not os.path.isfile(path):
            self.send(*missing)
            return
        with open(path, "rb") as f:
            self.send(200, f.read(), ctype)

    def do_GET(self):
        parts = [unquote(p) for p in urlsplit(self.path).path.split("/") if p]
        if len(parts) < 2 or "/" in "".join(parts) or ".." in parts:
            self.send(404, b"{}")
            return
        scenario, rest = parts[0], parts[1:]
        folder = os.path.join(DATA, scenario)
        if len(rest) == 1 and rest[0].endswith(".csv"):
            self.send_file(os.path.join(folder, rest[0]), "text/plain;charset=UTF-8", (404, b"not found"))
        elif rest == ["beroepskwalificatie", "v1"]:
            self.send_file(os.path.join(folder, "beroepskwalificaties.json"), "application/json", (404, b"{}"))
        elif len(rest) == 3 and rest[:2] == ["beroepskwalificatie", "v1"]:
            self.send_file(os.path.join(folder, "detail_%s.json" % rest[2]), "application/json", (200, b"null"))
        elif rest == ["kwalificaties-en-curriculum", "structuuronderdelen", "v1", "structuuronderdeelgroep"]:
            page = parse_qs(urlsplit(self.path).query).get("pagenr", ["1"])[0]
            if not page.isdigit():
                self.send(404, b"{}")
                return
            path = os.path.join(folder, "groepen_%s.json" % page)
            if not os.path.isfile(path):
                self.send(404, b"{}")
                return
            with open(path, "rb") as f:
                base = "https://%s/%s" % (self.headers.get("Host", ""), scenario)
                self.send(200, f.read().replace(b"{BASE}", base.encode()), "application/json")
        else:
            self.send(404, b"{}")


server = HTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(CERT, KEY)
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
