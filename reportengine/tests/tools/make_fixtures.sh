#!/usr/bin/env bash
# Rebuilds the outside-material fixtures of the report-core tests:
#   - Free Pascal (wrp_oracle.pas) writes binary component streams with its
#     own TWriter, and the text form of a customisation with its own
#     ObjectBinaryToText;
#   - Python's zlib module (the system zlib) compresses each binary stream,
#     behind its Int32 little-endian length, into a ".wrp" file.
# Run it by hand after a change to wrp_oracle.pas; the results are kept in
# ../data so the tests need neither compiler nor Python.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
data="$here/../data"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fpc -O1 -FE"$work" "$here/wrp_oracle.pas" >/dev/null
"$work/wrp_oracle" "$work"

cp "$work/custom.txt" "$data/customization_fpc.txt"
python3 - "$work" "$data" <<'PY'
import struct, sys, zlib
work, data = sys.argv[1], sys.argv[2]
for name in ("lln01", "lang"):
    binary = open(f"{work}/{name}.bin", "rb").read()
    with open(f"{data}/{name}.wrp", "wb") as f:
        f.write(zlib.compress(struct.pack("<i", len(binary)) + binary))
# A file that claims to be a report but holds no zlib stream.
with open(f"{data}/geen_zlib.wrp", "wb") as f:
    f.write(b"Dit is geen gecomprimeerd rapport.\r\n")
PY
python3 "$here/make_arf.py"
echo "fixtures written to $data"
