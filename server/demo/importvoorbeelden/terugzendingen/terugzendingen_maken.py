#!/usr/bin/env python3
"""Writes the demo school's return files of the department: records of 210
characters without separator, the header with the institution number
(1-6) and the reference of the original shipment (7-26)."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def lijn(tekst):
    assert len(tekst) <= 210, tekst
    return tekst.ljust(210)


def kop(instelling, referentie):
    return lijn(instelling + referentie.ljust(20) + "001" + "22.06.2027" + "000001")


def bericht(volgnummer, gebeurtenis):
    return lijn("000601" + str(volgnummer).zfill(6) + str(gebeurtenis).zfill(5) + "22.06.2027")


def einde(volgnummer):
    return lijn("999601" + str(volgnummer).zfill(6))


def schrijf(naam, lijnen):
    with open(os.path.join(HERE, naam), "w", encoding="latin-1", newline="") as f:
        f.write("".join(lijnen))


REF = "20270620000777RLZ"
STAMBOEK = "08412170103"

# CVO Zonnedal's shipment: message 1 (Lies Claes's RL 11) accepted.
schrijf("ZCV_bevestiging.txt", [kop("034567", REF), bericht(1, 90000),
                                lijn("900001000002" + "000001" + STAMBOEK + "21016"), einde(3)])
# The same message refused: where the error lies, then the wrong content.
fout = ("901101000002" + "000001" + "000001" + "0010" + "000001" + "000002" + "004"
        + "Datum uit dienst".ljust(30) + "0001234" + "Datum uit dienst ligt na het einde van de opdracht")
inhoud = "901201000003" + STAMBOEK.ljust(120) + "31.08.2027"
schrijf("ZCV_fout.txt", [kop("034567", REF), bericht(1, 90001), lijn(fout), lijn(inhoud), einde(4)])
# The register number the department gave Lies Claes.
stamboek = ("905601000002" + "84121701030" + STAMBOEK + "Claes".ljust(44) + "Lies".ljust(30)
            + "17.12.1984" + "01.09.2006")
schrijf("ZCV_stamboeknummer.txt", [kop("034567", "STAMBOEKNUMMER"), bericht(1, 90005), lijn(stamboek), einde(3)])
# Sint-Michiels's register numbers, which CVO Zonnedal does not process.
schrijf("SMZ_stamboeknummer.txt", [kop("023456", "STAMBOEKNUMMER"), bericht(1, 90005), lijn(stamboek), einde(3)])
