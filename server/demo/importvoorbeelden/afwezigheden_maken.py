#!/usr/bin/env python3
"""Writes the sample absence imports of the demo school: the same rows as a
CSV file (";" between the cells, names in the first line, UTF-8) and as a
dBase III table (language driver 87, Western European).

Sint-Michiels on 15 March 2027: Ella Vermeulen by her national number,
Warre Van den Broeck by name only (accents, no national number), a pupil
the school does not know, Nore Aerts with both codes empty and Rune De
Backer with a long remark.
"""
import datetime
import pathlib
import struct

FIELDS = [("NAAM", 50), ("VOORNAAM", 30), ("RIJKSREG", 11), ("STAMBOEK", 7), ("GEBOORTE", 10),
          ("FOUTCODE_V", 10), ("FOUTCODE_N", 10), ("OPMERKING", 100)]
ROWS = [
    ["Vermeulen", "Ella", "12051100479", "", "11/05/2012", "Z", "Z", "Griep"],
    ["Van den Broëck", "Warre", "", "", "29/09/2012", "D", "", "Tandarts in de voormiddag"],
    ["Onbekend", "Piet", "13031510134", "", "15/03/2013", "Z", "Z", "Geen leerling van de school"],
    ["Aerts", "Nore", "", "", "01/12/2012", "", "", ""],
    ["De Backer", "Rune", "", "", "23/03/2013", "B", "B",
     "Niet verwittigd, de ouders werden opgebeld en beloofden een verklaring te bezorgen voor het einde van de week"],
]

here = pathlib.Path(__file__).resolve().parent


def write_csv(path):
    lines = [";".join(name for name, _ in FIELDS)] + [";".join(row) for row in ROWS]
    path.write_bytes(("\r\n".join(lines) + "\r\n").encode("utf-8"))


def write_dbf(path, today=datetime.date(2027, 3, 15)):
    header_len = 32 + 32 * len(FIELDS) + 1
    record_len = 1 + sum(width for _, width in FIELDS)
    out = bytearray(struct.pack("<BBBBIHH20x", 0x03, today.year - 1900, today.month, today.day, len(ROWS),
                                header_len, record_len))
    out[29] = 0x57  # language driver: Windows ANSI (Western European)
    for name, width in FIELDS:
        out += struct.pack("<11sc4xBB14x", name.encode("ascii"), b"C", width, 0)
    out += b"\r"
    for row in ROWS:
        out += b" "
        for (name, width), value in zip(FIELDS, row):
            data = value.encode("cp1252")[:width]
            out += data + b" " * (width - len(data))
    out += b"\x1a"
    path.write_bytes(bytes(out))


write_csv(here / "afwezigheden.csv")
write_dbf(here / "afwezigheden.dbf")
