"""SMTP peer for the mail tests: aiosmtpd on 127.0.0.1, a free port.

Usage: smtp_peer.py --outdir DIR --cert CERT --key KEY [--mode starttls|tls]
                    [--user U --password P]

starttls: plain connect, STARTTLS required before anything else.
tls:      TLS from the first byte (smtps).
With --user, AUTH (PLAIN or LOGIN) is required and only that user is
accepted. Recipients whose address contains "weiger" are refused with 550.
Every message is written to DIR/mail-N.eml (the bytes as received) with
DIR/mail-N.env (MAIL FROM on the first line, one RCPT TO per line after it,
"AUTH <user>" last when the client logged in) and DIR/mail-N.json, the
message as Python's strict mail parser reads it (decoded headers, bodies,
attachments in base64, parser defects). After writing, the peer prints
"RECEIVED mail-N" on stdout.
"""
import argparse
import asyncio
import base64
import email
import email.policy
import email.utils
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult


def summarize(raw):
    msg = email.message_from_bytes(raw, policy=email.policy.default)
    defects = []
    for part in msg.walk():
        defects += [type(d).__name__ for d in part.defects]
    out = {
        "headers": [k for k in msg.keys()],
        "subject": str(msg.get("subject", "")),
        "from": str(msg.get("from", "")),
        "to": str(msg.get("to", "")),
        "cc": str(msg.get("cc", "")),
        "bcc": str(msg.get("bcc", "")),
        "message_id": str(msg.get("message-id", "")),
        "content_type": msg.get_content_type(),
        "date_ok": False,
        "defects": defects,
        "plain": None,
        "html": None,
        "attachments": [],
    }
    try:
        out["date_ok"] = email.utils.parsedate_to_datetime(str(msg["date"])) is not None
    except Exception:
        pass
    body = msg.get_body(("plain",))
    if body is not None:
        out["plain"] = body.get_content()
    body = msg.get_body(("html",))
    if body is not None:
        out["html"] = body.get_content()
    for part in msg.iter_attachments():
        data = part.get_payload(decode=True)
        out["attachments"].append({
            "filename": part.get_filename(),
            "type": part.get_content_type(),
            "data": base64.b64encode(data).decode(),
        })
    return out


class Handler:
    def __init__(self, outdir):
        self.outdir = outdir
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if "weiger" in address:
            return "550 5.1.1 Mailbox unavailable"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        name = "mail-%d" % self.count
        with open(os.path.join(self.outdir, name + ".eml"), "wb") as f:
            f.write(envelope.original_content or envelope.content)
        with open(os.path.join(self.outdir, name + ".env"), "w") as f:
            f.write(envelope.mail_from + "\n")
            for r in envelope.rcpt_tos:
                f.write(r + "\n")
            if session.authenticated:
                login = session.auth_data.login if session.auth_data else b""
                f.write("AUTH " + login.decode() + "\n")
        with open(os.path.join(self.outdir, name + ".json"), "w") as f:
            json.dump(summarize(envelope.original_content or envelope.content), f)
        print("RECEIVED " + name, flush=True)
        return "250 OK"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--outdir", required=True)
    ap.add_argument("--cert", required=True)
    ap.add_argument("--key", required=True)
    ap.add_argument("--mode", default="starttls", choices=["starttls", "tls"])
    ap.add_argument("--user")
    ap.add_argument("--password")
    args = ap.parse_args()

    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(args.cert, args.key)
    handler = Handler(args.outdir)

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (auth_data.login == args.user.encode()
              and auth_data.password == args.password.encode())
        return AuthResult(success=ok, handled=False, auth_data=auth_data)

    def factory():
        kwargs = dict(hostname="peer.test", decode_data=False)
        if args.user:
            # In tls mode the listener itself is encrypted, which aiosmtpd
            # does not see; it would otherwise hold AUTH back for STARTTLS.
            kwargs.update(authenticator=authenticator, auth_required=True,
                          auth_require_tls=args.mode == "starttls")
        else:
            kwargs.update(auth_require_tls=False)
        if args.mode == "starttls":
            kwargs.update(tls_context=context, require_starttls=True)
        return SMTP(handler, **kwargs)

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(loop.create_server(
        factory, host="127.0.0.1", port=0,
        ssl=context if args.mode == "tls" else None))
    print(server.sockets[0].getsockname()[1], flush=True)
    try:
        loop.run_forever()
    finally:
        server.close()


if __name__ == "__main__":
    sys.exit(main())
