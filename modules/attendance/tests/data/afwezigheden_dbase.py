#!/usr/bin/env python3
"""Writes a dBase III import fixture with python3-dbf (Western European code
page, accents included), reads it back with python3-dbfread to be sure of what
it holds, and checks the national numbers of it and of the given CSV files
with python3-stdnum. Prints "ok" or fails."""
import csv
import sys

import dbf
import dbfread
from stdnum.be import nn

path = sys.argv[1]
rows = [("Vermeulen", "Ella", "12051100479", "", "", "Z", "", "Gewone griep"),
        ("Van den Broëck", "Wärre", "", "", "", "D", "D", "Attest")]
table = dbf.Table(path, "NAAM C(50); VOORNAAM C(30); RIJKSREG C(11); STAMBOEK C(7); GEBOORTE C(10); "
                  "FOUTCODE_V C(10); FOUTCODE_N C(10); OPMERKING C(100)", dbf_type="db3", codepage="cp1252")
table.open(dbf.READ_WRITE)
for row in rows:
    table.append(row)
table.close()
back = [tuple(value.strip() for value in record.values()) for record in dbfread.DBF(path, encoding="cp1252")]
assert back == rows, back
numbers = [row[2] for row in rows if row[2]]
for name in sys.argv[2:]:
    with open(name, encoding="utf-8", newline="") as file:
        numbers += [row["RIJKSREG"] for row in csv.DictReader(file, delimiter=";") if row["RIJKSREG"]]
assert numbers and all(nn.is_valid(number) for number in numbers), numbers
print("ok")
