#!/usr/bin/python3
"""Loopback HTTPS stand-in for the identity platform's token endpoint and
Microsoft Graph (tenant job tests).

Usage: tenant_peer.py CERT KEY DATADIR
Binds 127.0.0.1 on a free port, prints the port on the first stdout line,
then one JSON line per request (method, path, query, headers, body) and
serves until terminated.

  POST /<tenant>/oauth2/v2.0/token   client credentials: the secret
                                     "Geheim-Demo-42" gets token.json, any
                                     other the refusal token_refused.json (401)
  GET  /v1.0/domains                 domains.json
  GET  /v1.0/subscribedSkus          subscribedskus.json
  POST /v1.0/users/<sender>/sendMail 202, no content
  PATCH /v1.0/users/<id>             the user with its new userPrincipalName
                                     (user.json), or 400 for an id with
                                     "geweigerd" in it
  GET  /beta/contacts                contacts.json (orgContact list)
  PUT  /v1.0/groups/<id>/team        201, team.json (the team made of the group)
  GET  /v1.0/teams/<id>              team.json with that id, "isArchived" as
                                     the archive calls left it
  GET  /v1.0/teams/<id>/members      teammembers.json (an owner, two members)
  POST /v1.0/teams/<id>/members      201, the member
  POST /v1.0/teams/<id>/(un)archive  202, no content
  POST /v1.0/education/classes       201, educationclass.json
  GET  /v1.0/education/classes/<id>  educationclass.json (.../teachers:
                                     classteachers.json, .../members:
                                     classmembers.json)
  DELETE /beta/contacts/<id>         204, no content
  anything else                      404 with a Graph error
"""
import json
import os
import ssl
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

CERT, KEY, DATA = sys.argv[1], sys.argv[2], sys.argv[3]
LOCK = threading.Lock()
ARCHIVED = set()
SECRET = "Geheim-Demo-42"
NOT_FOUND = json.dumps({"error": {"code": "Request_ResourceNotFound", "message": "Resource does not exist."}})


def fixture(name):
    with open(os.path.join(DATA, name), encoding="utf-8") as f:
        return f.read()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def send(self, status, body):
        data = body.encode("utf-8")
        self.send_response(status)
        if data:
            self.send_header("Content-Type", "application/json; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def handle_any(self):
        url = urlsplit(self.path)
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length).decode("utf-8") if length else ""
        with LOCK:
            print(json.dumps({"method": self.command, "path": url.path, "query": url.query,
                              "headers": {k.lower(): v for k, v in self.headers.items()},
                              "body": body}), flush=True)
        p, m = url.path, self.command
        if m == "POST" and p.endswith("/oauth2/v2.0/token"):
            form = parse_qs(body)
            ok = (form.get("grant_type") == ["client_credentials"]
                  and form.get("scope") == ["https://graph.microsoft.com/.default"]
                  and form.get("client_secret") == [SECRET] and form.get("client_id"))
            return self.send(200, fixture("token.json")) if ok else self.send(401, fixture("token_refused.json"))
        auth = self.headers.get("Authorization", "")
        if (p.startswith("/v1.0/") or p.startswith("/beta/")) and auth != "Bearer " + json.loads(fixture("token.json"))["access_token"]:
            return self.send(401, json.dumps({"error": {"code": "InvalidAuthenticationToken",
                                                        "message": "Access token is empty."}}))
        if p.startswith("/v1.0/teams/") or (m == "PUT" and p.startswith("/v1.0/groups/") and p.endswith("/team")):
            return self.team(m, p, body)
        if p.startswith("/v1.0/education/classes"):
            return self.education_class(m, p)
        if m == "GET" and p == "/v1.0/domains":
            self.send(200, fixture("domains.json"))
        elif m == "GET" and p == "/v1.0/subscribedSkus":
            self.send(200, fixture("subscribedskus.json"))
        elif m == "POST" and p.startswith("/v1.0/users/") and p.endswith("/sendMail"):
            self.send(202, "")
        elif m == "GET" and p.startswith("/v1.0/users/") and p.endswith("/memberOf"):
            self.send(200, fixture("memberof_2.json" if "skiptoken" in url.query else "memberof_1.json"))
        elif m == "GET" and p.startswith("/v1.0/users/") and "assignedPlans" in url.query:
            self.send(200, fixture("assignedplans.json"))
        elif m == "GET" and p.startswith("/v1.0/users/") and "assignedLicenses" in url.query:
            self.send(200, json.dumps({"assignedLicenses": [{"disabledPlans": [],
                                                             "skuId": "314c4481-f395-4525-be8b-2ec4bb1e9d91"}]}))
        elif m == "GET" and p.startswith("/v1.0/users/"):
            self.send(200, fixture("user_accent.json"))
        elif m == "POST" and p == "/v1.0/users":
            self.send(201, fixture("user_accent.json"))
        elif m == "POST" and p.startswith("/v1.0/users/") and p.endswith("/assignLicense"):
            self.send(200, fixture("user_accent.json"))
        elif m == "DELETE" and p.startswith("/v1.0/users/"):
            self.send(204, "")
        elif m == "PATCH" and p.startswith("/v1.0/users/"):
            if "geweigerd" in p:
                return self.send(400, json.dumps({"error": {"code": "Request_BadRequest",
                                                            "message": "Another object with the same value for "
                                                                       "property userPrincipalName already exists."}}))
            user = json.loads(fixture("user.json"))
            user["userPrincipalName"] = json.loads(body or "{}").get("userPrincipalName", user["userPrincipalName"])
            self.send(200, json.dumps(user))
        elif m == "GET" and p.startswith("/v1.0/groups/") and p.endswith("/members"):
            self.send(200, fixture("members_2.json" if "skiptoken" in url.query else "members_1.json"))
        elif m == "GET" and p.startswith("/v1.0/groups/"):
            self.send(200, fixture("group.json"))
        elif m == "POST" and p == "/v1.0/groups":
            self.send(201, fixture("group.json"))
        elif m in ("PATCH", "DELETE") and p.startswith("/v1.0/groups/"):
            self.send(204, "")
        elif m == "POST" and p.startswith("/v1.0/groups/") and p.endswith("/members/$ref"):
            self.send(204, "")
        elif m == "GET" and p == "/beta/contacts":
            self.send(200, fixture("contacts.json"))
        elif m == "DELETE" and p.startswith("/beta/contacts/"):
            self.send(204, "")
        else:
            self.send(404, NOT_FOUND)

    def team_json(self, team_id):
        team = json.loads(fixture("team.json"))
        team["id"] = team_id
        with LOCK:
            team["isArchived"] = team_id in ARCHIVED
        return json.dumps(team, ensure_ascii=False)

    def team(self, m, p, body):
        parts = p.split("/")
        team_id = parts[3]
        if m == "PUT":
            return self.send(201, self.team_json(team_id))
        if len(parts) == 4:
            if m == "GET":
                return self.send(200, self.team_json(team_id))
            if m == "PATCH":
                return self.send(204, "")
        elif parts[4] == "members":
            if m == "GET":
                return self.send(200, fixture("teammembers.json"))
            if m == "POST":
                return self.send(201, body)
        elif parts[4] in ("archive", "unarchive") and m == "POST":
            with LOCK:
                (ARCHIVED.add if parts[4] == "archive" else ARCHIVED.discard)(team_id)
            return self.send(202, "")
        self.send(404, NOT_FOUND)

    def education_class(self, m, p):
        parts = p.split("/")
        if m == "POST" and len(parts) == 4:
            return self.send(201, fixture("educationclass.json"))
        if len(parts) == 5:
            if m == "GET":
                return self.send(200, fixture("educationclass.json"))
            if m in ("PATCH", "DELETE"):
                return self.send(204, "")
        if len(parts) >= 6 and m == "GET" and parts[5] == "teachers":
            return self.send(200, fixture("classteachers.json"))
        if len(parts) >= 6 and m == "GET" and parts[5] == "members":
            return self.send(200, fixture("classmembers.json"))
        if len(parts) == 7 and m == "POST" and parts[6] == "$ref":
            return self.send(204, "")
        self.send(404, NOT_FOUND)

    do_GET = do_POST = do_PATCH = do_DELETE = do_PUT = handle_any


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.minimum_version = ssl.TLSVersion.TLSv1_2
    context.load_cert_chain(CERT, KEY)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
