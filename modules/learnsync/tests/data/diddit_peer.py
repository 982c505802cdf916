#!/usr/bin/python3
"""HTTPS stand-in of the Diddit platform for the synchronisation tests.

Usage: diddit_peer.py CERT KEY INSTITUTION_NUMBER
Binds 127.0.0.1 on a free port, prints the port on the first stdout line,
then one JSON line per request it serves:
  {"method", "path", "body" (of a POST), "authorization", "school_key"}
Answers:
  GET .../pupils         three pupils: 7 (known), 99 (only on the platform)
                         and 15 (deactivated)
  GET .../class_groups   class groups 6 and 50 of the institution in 2026,
                         51 of another institution
  GET .../teachers, .../study_groups   an empty list
  POST with "Weiger" in the body   422 {"error": "geweigerd"}
  POST                   201 {"uid": "nieuw-<n>"}
  PUT                    200 {}
  DELETE                 204
"""
import itertools
import json
import ssl
import sys
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

CERT, KEY, NUMMER = sys.argv[1], sys.argv[2], int(sys.argv[3])
TELLER = itertools.count(1)


def groep(code, naam, jaar, nummer, uid=None):
    g = {"class_group_code": str(code), "name": naam, "year_start": jaar,
         "institute": {"institute_code": nummer}}
    if uid:
        g["uid"] = uid
    return g


LIJSTEN = {
    "pupils": [
        {"uid": "b0a1c2d3-0007", "pupil_code": {"sms_provider_code": "QUMO", "sms_code": "7"}},
        {"uid": "p-99", "pupil_code": {"sms_provider_code": "QUMO", "sms_code": "99"}},
        {"uid": "p-15", "pupil_code": {"sms_provider_code": "QUMO", "sms_code": "15"}, "is_active": False},
    ],
    "class_groups": [
        groep(6, "1A", 2026, NUMMER, "d2e3f4a5-0006"),
        groep(50, "9Z", 2026, NUMMER, "k-50"),
        groep(51, "Elders", 2026, NUMMER + 1, "k-51"),
    ],
    "teachers": [],
    "study_groups": [],
}


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def _send(self, status, body):
        data = body.encode("utf-8")
        self.send_response(status)
        if data:
            self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def _handle(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length).decode("utf-8") if length else ""
        # The test reads these lines after a run: short lines keep a long run
        # within the pipe's buffer (only a creation's body is shown).
        print(json.dumps({"method": self.command, "path": self.path,
                          "body": body if self.command == "POST" else "",
                          "authorization": self.headers.get("Authorization") or "",
                          "school_key": self.headers.get("X-School-Key") or ""}), flush=True)
        endpoint = self.path.rstrip("/").split("/")[-1]
        if self.command == "GET":
            if endpoint in LIJSTEN:
                self._send(200, json.dumps(LIJSTEN[endpoint]))
            else:
                self._send(404, json.dumps({"error": "onbekend"}))
        elif self.command == "POST":
            if "Weiger" in body:
                self._send(422, json.dumps({"error": "geweigerd"}))
            else:
                self._send(201, json.dumps({"uid": "nieuw-%d" % next(TELLER)}))
        elif self.command == "PUT":
            self._send(200, "{}")
        elif self.command == "DELETE":
            self._send(204, "")
        else:
            self._send(405, "")

    do_GET = do_POST = do_PUT = do_DELETE = _handle


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(CERT, KEY)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
