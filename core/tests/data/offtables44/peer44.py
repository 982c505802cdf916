#!/usr/bin/python3
"""Loopback HTTPS stand-in for the department's tables and APIs (tests of the
dual-learning, administrative-group and institution imports).

Usage: peer44.py CERT KEY DATADIR
Binds 127.0.0.1 on a free port and prints the port on the first stdout line,
then one JSON line per request (path and decoded query pairs), printed before
the answer goes out. The first path segment names a scenario folder of
DATADIR; within it:
  /S/NAME.csv                                  the file NAME.csv
  /S/instellingsgegevens/onderwijsaanbod_T/v2/administratievegroep
                                               ag_T.json (a JSON array) as a list
  /S/instellingsgegevens/onderwijsaanbod_T/v2/administratievegroep/N
                                               the group N of ag_T.json, else 404
  /S/instellingsgegevens/onderwijsaanbod_T/v2/ingerichteadministratievegroep
                                               iag_T.json, only the rows of the
                                               filter_instelling_nummer asked for
  /S/instellingsgegevens/instelling/v2/instelling
                                               inst_nieuw.json with
                                               filter_situatiedatum, else
                                               inst_gewijzigd.json
A missing list file is an empty list. Anything else is 404.
"""
import json
import os
import ssl
import sys
from http.server import BaseHTTPRequestHandler, HTTPServer
from urllib.parse import parse_qsl, urlsplit

CERT, KEY, DATA = sys.argv[1], sys.argv[2], sys.argv[3]


def load(scenario, name):
    path = os.path.join(DATA, scenario, name)
    if not os.path.isfile(path):
        return []
    with open(path, encoding="utf-8") as f:
        return json.load(f)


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

    def send_list(self, items):
        body = {"meta": {"total_elements": len(items)}, "content": items}
        self.send(200, json.dumps(body).encode("utf-8"))

    def do_GET(self):
        url = urlsplit(self.path)
        query = parse_qsl(url.query, keep_blank_values=True)
        print(json.dumps({"path": url.path, "query": query}), flush=True)
        parts = [p for p in url.path.split("/") if p]
        if len(parts) < 2:
            self.send(404, b"{}")
            return
        scenario, rest = parts[0], parts[1:]
        if len(rest) == 1 and rest[0].endswith(".csv"):
            name = os.path.join(DATA, scenario, rest[0])
            if not os.path.isfile(name):
                self.send(404, b"not found", "text/plain")
                return
            with open(name, "rb") as f:
                self.send(200, f.read(), "text/plain;charset=UTF-8")
            return
        params = dict(query)
        if rest[:4] == ["instellingsgegevens", "instelling", "v2", "instelling"] and len(rest) == 4:
            name = "inst_nieuw.json" if "filter_situatiedatum" in params else "inst_gewijzigd.json"
            self.send_list(load(scenario, name))
            return
        if len(rest) >= 4 and rest[0] == "instellingsgegevens" and rest[1].startswith("onderwijsaanbod_"):
            kind = rest[1][len("onderwijsaanbod_"):]
            if rest[3] == "administratievegroep" and len(rest) == 4:
                self.send_list(load(scenario, "ag_%s.json" % kind))
                return
            if rest[3] == "administratievegroep" and len(rest) == 5:
                for group in load(scenario, "ag_%s.json" % kind):
                    if str(group.get("administratievegroep_code")) == rest[4]:
                        self.send(200, json.dumps(group).encode("utf-8"))
                        return
                self.send(404, b'{"message": "not found"}')
                return
            if rest[3] == "ingerichteadministratievegroep" and len(rest) == 4:
                wanted = params.get("filter_instelling_nummer")
                rows = [r for r in load(scenario, "iag_%s.json" % kind)
                        if wanted is None or str(r.get("instelling_nummer")) == wanted]
                self.send_list(rows)
                return
        self.send(404, b"{}")


server = HTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(CERT, KEY)
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
