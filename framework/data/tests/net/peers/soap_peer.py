#!/usr/bin/python3
"""SOAP 1.1 fixture service for the SOAP client tests.

Binds 127.0.0.1 on a free port, prints the port on the first stdout line.
With --tls CERT KEY it speaks HTTPS only. Namespace of the operations:
urn:qumo:test. The service checks the envelope as a real one would: the
SOAP 1.1 envelope namespace, the Content-Type and the SOAPAction header
(namespace + "/" + operation); a mismatch is a soap:Client fault.

POST /soap operations:
  Optellen(a, b)     -> OptellenResponse/OptellenResult = a + b
  Echo(tekst, ...)   -> EchoResponse with every parameter echoed as element
  Fout()             -> soap:Server fault with a structured detail
POST /geen-soap      -> 200 text/html page
POST /onbeschikbaar  -> 503 text/plain
"""
import ssl
import sys
import xml.etree.ElementTree as ET
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from xml.sax.saxutils import escape

ENV = "http://schemas.xmlsoap.org/soap/envelope/"
NS = "urn:qumo:test"


def envelope(body):
    return ('<?xml version="1.0" encoding="utf-8"?>'
            '<s:Envelope xmlns:s="%s"><s:Body>%s</s:Body></s:Envelope>' % (ENV, body)).encode("utf-8")


def fault(code, text, detail=""):
    return envelope('<s:Fault><faultcode>s:%s</faultcode><faultstring>%s</faultstring>%s</s:Fault>'
                    % (code, escape(text), detail))


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def _send(self, status, body, ctype="text/xml; charset=utf-8"):
        self.send_response(status)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        data = self.rfile.read(length)
        if self.path == "/geen-soap":
            return self._send(200, b"<html><body>Onderhoud</body></html>", "text/html")
        if self.path == "/onbeschikbaar":
            return self._send(503, b"even geduld", "text/plain")
        if not (self.headers.get("Content-Type") or "").startswith("text/xml"):
            return self._send(500, fault("Client", "Content-Type moet text/xml zijn"))
        try:
            root = ET.fromstring(data)
        except ET.ParseError as error:
            return self._send(500, fault("Client", "Geen XML: %s" % error))
        if root.tag != "{%s}Envelope" % ENV:
            return self._send(500, fault("VersionMismatch", "Geen SOAP 1.1-envelop: %s" % root.tag))
        body = root.find("{%s}Body" % ENV)
        if body is None or len(body) == 0:
            return self._send(500, fault("Client", "Lege Body"))
        operation = body[0]
        if not operation.tag.startswith("{%s}" % NS):
            return self._send(500, fault("Client", "Onbekende namespace: %s" % operation.tag))
        name = operation.tag[len(NS) + 2:]
        action = (self.headers.get("SOAPAction") or "").strip('"')
        if action != NS + "/" + name:
            return self._send(500, fault("Client", "SOAPAction %s past niet bij %s" % (action, name)))
        params = {child.tag[len(NS) + 2:] if child.tag.startswith("{") else child.tag: (child.text or "")
                  for child in operation}
        if name == "Optellen":
            result = int(params["a"]) + int(params["b"])
            return self._send(200, envelope(
                '<OptellenResponse xmlns="%s"><OptellenResult>%d</OptellenResult></OptellenResponse>'
                % (NS, result)))
        if name == "Echo":
            inner = "".join("<%s>%s</%s>" % (k, escape(v), k) for k, v in params.items())
            return self._send(200, envelope('<EchoResponse xmlns="%s">%s</EchoResponse>' % (NS, inner)))
        if name == "Fout":
            return self._send(500, fault("Server", "Leerling niet gevonden",
                                         "<detail><fout><code>LL404</code><tekst>Geen leerling met id 7"
                                         "</tekst></fout></detail>"))
        return self._send(500, fault("Client", "Onbekende operatie %s" % name))


class Server(ThreadingHTTPServer):
    daemon_threads = True
    tls = None

    def finish_request(self, request, client_address):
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
