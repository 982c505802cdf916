#!/usr/bin/env python3
"""Writes ../data/volledig.arf, a report definition laid out by hand from the
file format (not by the program), for the byte-for-byte comparison test.

Every integer is a little-endian Int32, every string an Int32 length and its
Windows-1252 bytes, a Boolean one byte. Block 7 is the customisation text of
customization_fpc.txt (the outside writer's text form of the same object)."""
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))
data = os.path.join(here, "..", "data")


def i32(v):
    return struct.pack("<i", v)


def s(text):
    b = text.encode("cp1252")
    return i32(len(b)) + b


def b1(v):
    return bytes([1 if v else 0])


def block(kind, payload):
    return i32(kind) + i32(len(payload)) + payload


# Block 1: collection version 1, three parameters.
params = i32(1) + i32(3)
params += i32(1) + s("LL_ID") + s("Leerling") + s("42") + s("LEERLING")          # ptSearch
params += i32(6) + s("Sortering") + s("Sorteer op") + s("naam") + s("naam\r\nklas\r\n")  # ptCombo
params += i32(3) + s("Datum") + s("Werkdatum") + s("01/09/2024")                 # ptDate

picture = bytes([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0xFF])
rtf = "{\\rtf1\\ansi Beste ouders,\r\nmet vriendelijke groeten \xe9\r\n".encode("cp1252")
layout = b'<?xml version="1.0"?><Report/>'

# Block 5: version 1, kinds rdtSQL and rdtFile, four texts.
options = i32(1) + i32(0b1010) + s("Klaslijst") + s("Secretariaat") + s("1.2") + s("Lijst per klas")

# Block 6: version 1, two data definitions.
datas = i32(1) + i32(2)
datas += i32(1) + s("Leerlingen") + s("Alle leerlingen") + s("SELECT * FROM LEERLING") + s("") + b1(True)
datas += i32(3) + s("Extra") + s("Uit bestand") + s("extra.cds") + s("Leerlingen") + b1(False)
datas += s("NAAM;VOORNAAM") + s("NAAM") + s("KLAS")

custom = open(os.path.join(data, "customization_fpc.txt"), "rb").read()

blocks = [
    block(1, params),
    block(2, picture),
    block(3, rtf),
    block(4, layout),
    block(5, options),
    block(6, datas),
    block(7, custom),
]
with open(os.path.join(data, "volledig.arf"), "wb") as f:
    f.write(i32(2) + i32(len(blocks)) + b"".join(blocks))
