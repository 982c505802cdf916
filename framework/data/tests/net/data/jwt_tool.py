#!/usr/bin/env python3
"""Composes and reads JSON web tokens with PyJWT (Debian python3-jwt), as an
independent check of the client's token unit.

  jwt_tool.py encode '<claims json>' [hs256-key]   prints the token
  jwt_tool.py decode '<token>'                      prints {"header":..,"claims":..}
"""
import json
import sys

import jwt


def main():
    mode = sys.argv[1]
    if mode == "encode":
        claims = json.loads(sys.argv[2])
        if len(sys.argv) > 3:
            print(jwt.encode(claims, sys.argv[3], algorithm="HS256"))
        else:
            print(jwt.encode(claims, None, algorithm="none"))
    elif mode == "decode":
        token = sys.argv[2]
        header = jwt.get_unverified_header(token)
        claims = jwt.decode(token, options={"verify_signature": False})
        print(json.dumps({"header": header, "claims": claims}, sort_keys=True))
    else:
        sys.exit("unknown mode " + mode)


if __name__ == "__main__":
    main()
