#!/usr/bin/python3
"""Loopback HTTPS stand-in for the department's table APIs (client tests).

Usage: dep_peer.py CERT KEY DATADIR
Binds 127.0.0.1 on a free port, prints the port on the first stdout line,
then prints one JSON line per request received (method, path, raw query,
headers) and serves until terminated. "{BASE}" in a fixture becomes the
peer's own base address, so its links point back at it.

Paths:
  /seq/CODES/...           CODES is a comma list of statuses answered in turn
                           for this path (the last one repeats); the body is
                           {"total_elements": <attempt number>}
  /instellingsgegevens/instelling/v2/instelling
                           a list whose meta total is 1234, or 0 when the
                           query holds filter_schooljaar=leeg
  /instellingsgegevens/instelling/v2/instelling/404   status 404, JSON body
  /instellingsgegevens/instelling/v2/instelling/N     instelling_detail.json
  /instellingsgegevens/onderwijsaanbod_bao/v2/ingerichteadministratievegroep
                           iag_list.json
  /instellingsgegevens/onderwijsaanbod_bao/v2/administratievegroep/N
                           ag_detail.json with code N (in place of 999999)
  /kwalificaties-en-curriculum/structuuronderdelen/v1/structuuronderdeelgroep?pagenr=N
                           sr_page<N>.json
  /beroepskwalificatie/v1  beroepskwalificaties.json
  /beroepskwalificatie/v1/X  beroepskwalificatie_detail.json
  anything else            404
"""
import json
import os
import ssl
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

CERT, KEY, DATA = sys.argv[1], sys.argv[2], sys.argv[3]
COUNTERS = {}
LOCK = threading.Lock()
BASE = ""


def fixture(name):
    with open(os.path.join(DATA, name), encoding="utf-8") as f:
        return f.read().replace("{BASE}", BASE)


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def send(self, status, body, reason=None):
        data = body.encode("utf-8")
        self.send_response(status, reason)
        self.send_header("Content-Type", "application/json;charset=UTF-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        url = urlsplit(self.path)
        with LOCK:
            print(json.dumps({"method": self.command, "path": url.path, "query": url.query,
                              "headers": {k.lower(): v for k, v in self.headers.items()}}), flush=True)
        parts = [p for p in url.path.split("/") if p]
        query = parse_qs(url.query)
        p = url.path
        if parts and parts[0] == "seq":
            codes = [int(c) for c in parts[1].split(",")]
            with LOCK:
                n = COUNTERS.get(p, 0) + 1
                COUNTERS[p] = n
            self.send(codes[min(n, len(codes)) - 1], json.dumps({"total_elements": n}))
        elif p == "/instellingsgegevens/instelling/v2/instelling":
            total = 0 if query.get("filter_schooljaar") == ["leeg"] else 1234
            self.send(200, json.dumps({"meta": {"total_elements": total}, "content": []}))
        elif p == "/instellingsgegevens/instelling/v2/instelling/404":
            self.send(404, json.dumps({"fout": "onbekende instelling"}), "Not Found")
        elif p.startswith("/instellingsgegevens/instelling/v2/instelling/"):
            self.send(200, fixture("instelling_detail.json"))
        elif p == "/instellingsgegevens/onderwijsaanbod_bao/v2/ingerichteadministratievegroep":
            self.send(200, fixture("iag_list.json"))
        elif p.startswith("/instellingsgegevens/onderwijsaanbod_bao/v2/administratievegroep/"):
            self.send(200, fixture("ag_detail.json").replace("999999", parts[-1]))
        elif p == "/kwalificaties-en-curriculum/structuuronderdelen/v1/structuuronderdeelgroep":
            self.send(200, fixture("sr_page%d.json" % int(query["pagenr"][0])))
        elif p == "/beroepskwalificatie/v1":
            self.send(200, fixture("beroepskwalificaties.json"))
        elif p.startswith("/beroepskwalificatie/v1/"):
            self.send(200, fixture("beroepskwalificatie_detail.json"))
        else:
            self.send(404, json.dumps({"fout": "onbekend pad"}), "Not Found")


def main():
    global BASE
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(CERT, KEY)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    port = server.server_address[1]
    BASE = "https://127.0.0.1:%d" % port
    print(port, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
