"""FTP peer for the file-transfer tests: pyftpdlib on 127.0.0.1, a free port.

Usage: ftp_peer.py --root DIR --user U --password P [--cert CERT --key KEY]

With --cert/--key the server speaks FTP over explicit TLS and refuses
anything before AUTH TLS, on the control and on the data connection;
without them it is a plain FTP server. The user may read and write DIR.
"""
import argparse
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


class EagerTlsDTPHandler(TLS_DTPHandler):
    """Lets a client start the data connection's TLS handshake as soon as
    it has connected, before it sends the transfer command (curl does);
    the stock handler takes such early bytes for a hang-up."""

    def readable(self):
        if self._ssl_accepting:
            return True
        return super().readable()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    ap.add_argument("--user", required=True)
    ap.add_argument("--password", required=True)
    ap.add_argument("--cert")
    ap.add_argument("--key")
    args = ap.parse_args()

    logging.basicConfig(level=logging.WARNING, stream=sys.stderr)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")

    if args.cert:
        handler = type("Handler", (TLS_FTPHandler,), {})
        # Our own context so that it carries a session id context: clients
        # resume the control connection's TLS session on the data
        # connection, which OpenSSL refuses on a server without one.
        from OpenSSL import SSL
        context = SSL.Context(SSL.TLS_SERVER_METHOD)
        context.use_certificate_chain_file(args.cert)
        context.use_privatekey_file(args.key)
        context.set_session_id(b"qumo-ftp-peer")
        # pyftpdlib loses the end of an upload now and then over TLS 1.3
        # (it takes the data connection's close before reading what is
        # still buffered); the client's side is the same over TLS 1.2.
        context.set_max_proto_version(SSL.TLS1_2_VERSION)
        handler.ssl_context = context
        handler.dtp_handler = EagerTlsDTPHandler
        handler.certfile = args.cert
        handler.keyfile = args.key
        handler.tls_control_required = True
        handler.tls_data_required = True
    else:
        handler = type("Handler", (FTPHandler,), {})
    handler.authorizer = authorizer
    handler.masquerade_address = None
    handler.permit_foreign_addresses = False

    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.socket.getsockname()[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
