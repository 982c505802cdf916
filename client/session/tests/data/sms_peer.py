#!/usr/bin/python3
"""HTTPS stand-in for the SMS gateways.

Usage: sms_peer.py CERT KEY. Binds 127.0.0.1 on a free port, prints the
port on the first stdout line and serves until terminated.

POST /__answer with a JSON body {"status": N, "body": "text"} sets the
answer every later request gets. Every other request is printed as one JSON
line: method, the request target as sent, the content type, the body as
text and, for a JSON body, its objects as lists of [name, value] pairs in
the order of the raw text (read with Python's json module).
"""
import json
import ssl
import sys
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

ANSWER = {"status": 200, "body": "OK"}


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def _send(self, status, body):
        data = body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def _handle(self):
        length = int(self.headers.get("Content-Length") or 0)
        raw = self.rfile.read(length) if length else b""
        if self.path == "/__answer":
            ANSWER.update(json.loads(raw.decode("utf-8")))
            self._send(200, "set")
            return
        pairs = None
        if raw:
            try:
                pairs = json.loads(raw.decode("utf-8"), object_pairs_hook=lambda p: [[k, v] for k, v in p])
            except ValueError:
                pairs = None
        line = {
            "method": self.command,
            "target": self.path,
            "ctype": self.headers.get("Content-Type") or "",
            "body": raw.decode("utf-8", "replace"),
            "pairs": pairs,
        }
        sys.stdout.write(json.dumps(line) + "\n")
        sys.stdout.flush()
        self._send(ANSWER["status"], ANSWER["body"])

    do_GET = _handle
    do_POST = _handle


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[1], sys.argv[2])
    server.socket = context.wrap_socket(server.socket, server_side=True)
    sys.stdout.write("%d\n" % server.server_address[1])
    sys.stdout.flush()
    server.serve_forever()


if __name__ == "__main__":
    main()
