#!/usr/bin/python3
"""Loopback HTTPS server for the taxonomy download tests.

Usage: https_peer.py CERT KEY FOLDER MODE
Binds 127.0.0.1 on a free port, prints the port on the first stdout line and
serves until terminated. GET /fetchfile.php?ID=1437 gives FOLDER/davinci_klein.xml,
ID=1494 gives FOLDER/kbi_klein.xml; other IDs 404.

MODE  direct     the file itself
      https301   301 to https://127.0.0.1:PORT/bestanden/<file> (served here)
      http301    301 to http://127.0.0.1:PORT/bestanden/<file> (never reached)
"""
import os
import ssl
import sys
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

FILES = {"1437": "davinci_klein.xml", "1494": "kbi_klein.xml"}


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def _send(self, status, body=b"", extra=None):
        self.send_response(status)
        self.send_header("Content-Type", "application/xml")
        self.send_header("Content-Length", str(len(body)))
        for key, value in (extra or {}).items():
            self.send_header(key, value)
        self.end_headers()
        self.wfile.write(body)

    def _file(self, name):
        with open(os.path.join(self.server.folder, name), "rb") as f:
            self._send(200, f.read())

    def do_GET(self):
        url = urlsplit(self.path)
        if url.path == "/fetchfile.php":
            name = FILES.get(parse_qs(url.query).get("ID", [""])[0])
            if name is None:
                self._send(404, b"<fout>onbekend bestand</fout>")
            elif self.server.mode == "direct":
                self._file(name)
            else:
                scheme = "https" if self.server.mode == "https301" else "http"
                target = "%s://127.0.0.1:%d/bestanden/%s" % (scheme, self.server.server_port, name)
                self._send(301, b"", {"Location": target})
        elif url.path.startswith("/bestanden/") and url.path[len("/bestanden/"):] in FILES.values():
            self._file(url.path[len("/bestanden/"):])
        else:
            self._send(404, b"<fout>onbekend pad</fout>")


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def finish_request(self, request, client_address):
        try:
            request = self.tls.wrap_socket(request, server_side=True)
        except (ssl.SSLError, OSError):
            return
        Handler(request, client_address, self)


def main():
    cert, key, folder, mode = sys.argv[1:5]
    server = Server(("127.0.0.1", 0), Handler)
    server.tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    server.tls.load_cert_chain(cert, key)
    server.folder = folder
    server.mode = mode
    print(server.server_port, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
