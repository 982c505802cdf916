#!/usr/bin/python3
"""HTTP(S) peer for the REST client tests.

Binds 127.0.0.1 on a free port, prints the port on the first stdout line and
serves until terminated. With --tls CERT KEY it speaks HTTPS only.

Paths (any method unless said otherwise):
  /echo...            JSON: method, path, request target as sent (absolute
                      through a proxy), raw query, headers, body (text)
  /status/N           answers status N with a small JSON body
  /fail/N/K           status N for the first K requests with this path, then 200
  /count/NAME         how many requests reached /fail/.../NAME style counters
  /redirect/N         302 to /redirect/N-1, /redirect/0 goes to /echo
  /redirect-to?u=URL  302 to URL as given
  /slow?ms=N          waits N ms, then answers "slow done"
  /big?bytes=N        N bytes of 'x' (Content-Length given)
  /bigchunked?bytes=N N bytes of 'x' in chunks without Content-Length
  /auth               401 unless "Authorization: Bearer geheim-token"
  /text-latin1        text/plain; charset=iso-8859-1 "caf\xe9"
  /headers            custom answer headers X-Qumo-Een and X-Qumo-Twee
  /json-array         a JSON array
"""
import json
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

COUNTERS = {}
LOCK = threading.Lock()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):  # keep stderr quiet for passing tests
        pass

    def _body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length else b""

    def _send(self, status, body, ctype="application/json", extra=None):
        if isinstance(body, str):
            body = body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        for k, v in (extra or {}).items():
            self.send_header(k, v)
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def _handle(self):
        url = urlsplit(self.path)
        query = parse_qs(url.query)
        parts = [p for p in url.path.split("/") if p]
        body = self._body()
        head = parts[0] if parts else ""

        if head == "echo":
            self._send(200, json.dumps({
                "method": self.command,
                "path": url.path,
                "target": self.path,
                "query": url.query,
                "headers": {k: v for k, v in self.headers.items()},
                "body": body.decode("utf-8", "replace"),
            }))
        elif head == "status":
            code = int(parts[1])
            self._send(code, json.dumps({"status": code, "omschrijving": "status %d" % code}))
        elif head == "fail":
            code, times, name = int(parts[1]), int(parts[2]), "/".join(parts)
            with LOCK:
                n = COUNTERS.get(name, 0) + 1
                COUNTERS[name] = n
            if n <= times:
                self._send(code, json.dumps({"poging": n, "status": code}))
            else:
                self._send(200, json.dumps({"poging": n, "status": 200}))
        elif head == "count":
            name = "/".join(parts[1:])
            with LOCK:
                n = COUNTERS.get(name, 0)
            self._send(200, json.dumps({"count": n}))
        elif head == "redirect":
            n = int(parts[1])
            target = "/echo" if n <= 0 else "/redirect/%d" % (n - 1)
            self._send(302, "", "text/plain", {"Location": target})
        elif head == "redirect-to":
            self._send(302, "", "text/plain", {"Location": query["u"][0]})
        elif head == "slow":
            time.sleep(int(query.get("ms", ["1000"])[0]) / 1000.0)
            self._send(200, "slow done", "text/plain")
        elif head == "big":
            self._send(200, b"x" * int(query["bytes"][0]), "application/octet-stream")
        elif head == "bigchunked":
            total = int(query["bytes"][0])
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            chunk = b"x" * 65536
            try:
                while total > 0:
                    part = chunk[:min(total, len(chunk))]
                    self.wfile.write(b"%x\r\n%s\r\n" % (len(part), part))
                    total -= len(part)
                self.wfile.write(b"0\r\n\r\n")
            except (BrokenPipeError, ConnectionResetError):
                self.close_connection = True
        elif head == "auth":
            if self.headers.get("Authorization") == "Bearer geheim-token":
                self._send(200, json.dumps({"ok": True}))
            else:
                self._send(401, json.dumps({"error": "niet aangemeld"}),
                           extra={"WWW-Authenticate": "Bearer"})
        elif head == "text-latin1":
            self._send(200, "caf\u00e9".encode("latin-1"), "text/plain; charset=iso-8859-1")
        elif head == "headers":
            self._send(200, "{}", extra={"X-Qumo-Een": "1", "X-Qumo-Twee": "twee waarde"})
        elif head == "json-array":
            self._send(200, json.dumps([1, 2, 3]))
        else:
            self._send(404, json.dumps({"error": "onbekend pad", "path": url.path}))

    do_GET = do_POST = do_PUT = do_PATCH = do_DELETE = do_HEAD = _handle


class Server(ThreadingHTTPServer):
    daemon_threads = True
    tls = None

    def finish_request(self, request, client_address):
        # The TLS handshake runs in the request's thread, so a client that
        # refuses the certificate cannot stall the other connections.
        if self.tls is not None:
            try:
                request = self.tls.wrap_socket(request, server_side=True)
            except (ssl.SSLError, OSError):
                return
        Handler(request, client_address, self)


def main():
    server = Server(("127.0.0.1", 0), Handler)
    args = sys.argv[1:]
    if args[:1] == ["--tls"]:
        server.tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        server.tls.load_cert_chain(args[1], args[2])
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
