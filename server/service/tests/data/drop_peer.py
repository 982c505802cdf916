#!/usr/bin/python3
"""A TLS peer that completes the handshake with the given certificate and
then drops the connection, as a server does that is overloaded or stopping.

Usage: drop_peer.py CERT KEY
Binds 127.0.0.1 on a free port and prints the port on the first stdout line.
"""
import socket
import ssl
import sys


def main():
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[1], sys.argv[2])
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    print(listener.getsockname()[1], flush=True)
    while True:
        connection, _ = listener.accept()
        try:
            tls = context.wrap_socket(connection, server_side=True)
            tls.close()
        except (ssl.SSLError, OSError):
            connection.close()


if __name__ == "__main__":
    main()
