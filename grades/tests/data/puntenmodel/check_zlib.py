#!/usr/bin/env python3
"""Checks a points-model blob with Python's zlib module.

Usage: check_zlib.py DIR

DIR holds model.stream (the uncompressed model stream) and model.blob (the
blob the program stored). The blob must be a zlib stream (RFC 1950) at the
default level, whose header is 78 9C, and inflate to the stream. Then the
stream is compressed by Python at its default level and written to
DIR/python.blob for the program to load back.
"""

import pathlib
import sys
import zlib


def main() -> int:
    folder = pathlib.Path(sys.argv[1])
    stream = (folder / "model.stream").read_bytes()
    blob = (folder / "model.blob").read_bytes()
    fouten = []
    if blob[:2] != b"\x78\x9c":
        fouten.append("blob begint met %s, verwacht 789c" % blob[:2].hex())
    try:
        inflated = zlib.decompress(blob)
    except zlib.error as e:
        fouten.append("blob niet te lezen: %s" % e)
        inflated = None
    if inflated is not None and inflated != stream:
        fouten.append("blob pakt uit tot %d bytes die verschillen van de stroom (%d bytes)"
                      % (len(inflated), len(stream)))
    if stream[:4] != b"\x04\x00\x00\x00":
        fouten.append("stroom begint niet met versie 4")
    for fout in fouten:
        print(fout)
    if fouten:
        return 1
    (folder / "python.blob").write_bytes(zlib.compress(stream))
    print("blob van %d bytes pakt uit tot de stroom van %d bytes" % (len(blob), len(stream)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
