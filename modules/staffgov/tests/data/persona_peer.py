#!/usr/bin/python3
"""HTTPS stand-in of the staff platform for the Persona sending tests.

Binds 127.0.0.1 on a free port, prints the port on the first stdout line,
then one JSON line per request it serves:
  {"method": ..., "path": ..., "body": ..., "authorization": ...}
Answers:
  a path with "weiger"  400 with the platform's error body (uitzonderingen)
  a path with "kapot"   502 with a gateway page (no JSON)
  a path ending "/id"   200 {"persoon_id": "9d3a0000-0000-4000-8000-<national number + 0>",
                            "stamboeknummer": "1234567"}
  anything else         200 {"persoon_id": <the id in the path>}
Usage: persona_peer.py --tls CERT KEY
"""
import json
import ssl
import sys
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def _send(self, status, body, ctype="application/json"):
        data = body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def _handle(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length).decode("utf-8") if length else ""
        print(json.dumps({"method": self.command, "path": self.path, "body": body,
                          "authorization": self.headers.get("Authorization") or ""}), flush=True)
        if "weiger" in self.path:
            self._send(400, json.dumps({"uitzonderingen": [
                {"identificatie": "m_kaart", "diagnose": "De M-kaart is niet gekend", "type": "FOUT"}]}))
            return
        if "kapot" in self.path:
            self._send(502, "<html>Bad gateway</html>", "text/html")
            return
        parts = [p for p in self.path.split("/") if p]
        if parts and parts[-1] == "id":
            self._send(200, json.dumps({"persoon_id": "9d3a0000-0000-4000-8000-%s0" % parts[-2],
                                        "stamboeknummer": "1234567"}))
            return
        ident = parts[parts.index("persoon") + 1] if "persoon" in parts and parts.index("persoon") + 1 < len(parts) else ""
        self._send(200, json.dumps({"persoon_id": ident}))

    do_GET = _handle
    do_POST = _handle
    do_PUT = _handle
    do_DELETE = _handle


def main():
    args = sys.argv[1:]
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    if args and args[0] == "--tls":
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(args[1], args[2])
        server.socket = ctx.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
