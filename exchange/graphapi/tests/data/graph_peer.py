#!/usr/bin/python3
"""Loopback HTTPS stand-in for Microsoft Graph (client tests).

Usage: graph_peer.py CERT KEY DATADIR
Binds 127.0.0.1 on a free port, prints the port on the first stdout line,
then prints one JSON line per request (method, path, query, headers, body)
and serves until terminated. "{BASE}" in a fixture becomes the peer's own
v1.0 base, "{FOREIGN}" the same port under the name localhost.

Paths below /v1.0:
  GET    pages/N        page_N.json (a list page)
  GET    teams/T1       team_with_link.json (an object with a next link)
  PATCH  teams/T1       204, no content
  POST   teams          202, no content, Content-Location /teams('NEWTEAM')
  DELETE groups/G1      204, no content
  *      missing/ID     404 with a Graph error
  *      array          200 with a JSON array
  *      bad            400 with a Graph error (error_400.json)
  POST   users          201 with user_created.json
  GET    foreign        foreign_page.json (a next link to another host)
  anything else         404 with a Graph error
"""
import json
import os
import ssl
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit

CERT, KEY, DATA = sys.argv[1], sys.argv[2], sys.argv[3]
LOCK = threading.Lock()
PORT = 0


def fixture(name):
    with open(os.path.join(DATA, name), encoding="utf-8") as f:
        return (f.read().replace("{BASE}", "https://127.0.0.1:%d/v1.0" % PORT)
                .replace("{FOREIGN}", "https://localhost:%d/v1.0" % PORT))


NOT_FOUND = json.dumps({"error": {"code": "Request_ResourceNotFound",
                                  "message": "Resource does not exist."}})


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def send(self, status, body, headers=None):
        data = body.encode("utf-8")
        self.send_response(status)
        if data:
            self.send_header("Content-Type", "application/json;odata.metadata=minimal")
        for k, v in (headers or {}).items():
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def handle_any(self):
        url = urlsplit(self.path)
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length).decode("utf-8") if length else ""
        with LOCK:
            print(json.dumps({"method": self.command, "path": url.path, "query": url.query,
                              "headers": {k.lower(): v for k, v in self.headers.items()},
                              "body": body}), flush=True)
        p = url.path
        m = self.command
        if not p.startswith("/v1.0/"):
            return self.send(404, NOT_FOUND)
        p = p[len("/v1.0/"):]
        if m == "GET" and p.startswith("pages/"):
            self.send(200, fixture("page_%s.json" % p.split("/")[1]))
        elif m == "GET" and p == "teams/T1":
            self.send(200, fixture("team_with_link.json"))
        elif m == "PATCH" and p == "teams/T1":
            self.send(204, "")
        elif m == "POST" and p == "teams":
            self.send(202, "", {"Location": "/teams('NEWTEAM')/operations('OP1')",
                                "Content-Location": "/teams('NEWTEAM')"})
        elif m == "DELETE" and p == "groups/G1":
            self.send(204, "")
        elif p.startswith("missing/"):
            self.send(404, NOT_FOUND)
        elif p == "array":
            self.send(200, "[1, 2, 3]")
        elif p == "bad":
            self.send(400, fixture("error_400.json"))
        elif m == "POST" and p == "users":
            self.send(201, fixture("user_created.json"))
        elif m == "GET" and p == "foreign":
            self.send(200, fixture("foreign_page.json"))
        else:
            self.send(404, NOT_FOUND)

    do_GET = do_POST = do_PATCH = do_DELETE = handle_any


def main():
    global PORT
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.minimum_version = ssl.TLSVersion.TLSv1_2
    context.load_cert_chain(CERT, KEY)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    PORT = server.server_address[1]
    print(PORT, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
