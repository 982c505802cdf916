#!/usr/bin/python3
"""HTTPS stand-in for the department's pupil register behind the server.

Usage: discimus_peer.py CERT KEY. Binds 127.0.0.1 on a free port, prints the
port on the first stdout line and serves until terminated.

POST /__weiger with a JSON body {"sleutel": "...", "status": N, "melding":
"..."} makes every later removal of that key fail with that answer.
POST /__antwoord with {"raadpleging": N, "status": N, "antwoord": "...",
"melding": "..."} sets how the query N is answered: status 200 (the
default) answers {"antwoord": ...}, another status {"melding": ...}.
Every other request is printed as one JSON line (method, target, the
Authorization header and the JSON body); a query (POST /raadplegingen)
is answered as set, or 200 with an empty answer, a removal 204.
"""
import json
import ssl
import sys
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

WEIGER = {}
ANTWOORD = {}


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def _send(self, status, body=b"", ctype="application/json"):
        self.send_response(status)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if body:
            self.wfile.write(body)

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        raw = self.rfile.read(length) if length else b""
        if self.path == "/__weiger":
            data = json.loads(raw.decode("utf-8"))
            WEIGER[data["sleutel"]] = data
            self._send(204)
            return
        if self.path == "/__antwoord":
            data = json.loads(raw.decode("utf-8"))
            ANTWOORD[data["raadpleging"]] = data
            self._send(204)
            return
        body = json.loads(raw.decode("utf-8")) if raw else None
        line = {"method": self.command, "target": self.path,
                "auth": self.headers.get("Authorization") or "", "body": body}
        sys.stdout.write(json.dumps(line) + "\n")
        sys.stdout.flush()
        if self.path == "/raadplegingen":
            gezet = ANTWOORD.get(body.get("raadpleging") if isinstance(body, dict) else None, {})
            status = gezet.get("status", 200)
            if status == 200:
                antwoord = {"antwoord": gezet.get("antwoord", "")}
            else:
                antwoord = {"melding": gezet.get("melding", "")}
            self._send(status, json.dumps(antwoord).encode("utf-8"))
            return
        sleutel = body.get("sleutel") if isinstance(body, dict) else None
        if sleutel in WEIGER:
            fout = WEIGER[sleutel]
            self._send(fout["status"], json.dumps({"melding": fout["melding"]}).encode("utf-8"))
            return
        self._send(204)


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
