#!/usr/bin/python3
"""Loopback HTTPS server for the remote-support download tests.

Usage: download_peer.py CERT KEY FILE
Binds 127.0.0.1 on a free port, prints the port on the first stdout line and
serves until terminated. GET /download/windows/v15/support.exe gives FILE;
every other path 404. Each request is printed as one JSON line.
"""
import json
import ssl
import sys
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def do_GET(self):
        print(json.dumps({"method": "GET", "path": self.path}), flush=True)
        if self.path == "/download/windows/v15/support.exe":
            with open(self.server.file, "rb") as f:
                body = f.read()
            status = 200
        else:
            body, status = b"niet gevonden", 404
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def finish_request(self, request, client_address):
        try:
            request = self.tls.wrap_socket(request, server_side=True)
        except (ssl.SSLError, OSError):
            return
        Handler(request, client_address, self)


def main():
    cert, key, path = sys.argv[1:4]
    server = Server(("127.0.0.1", 0), Handler)
    server.tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    server.tls.load_cert_chain(cert, key)
    server.file = path
    print(server.server_port, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
