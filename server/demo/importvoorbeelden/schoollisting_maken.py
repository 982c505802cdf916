#!/usr/bin/env python3
"""Writes the December 2026 school listings of the demo school for
"Personeel|Schoollisting|Import listing": the salary overview
(salarisoverzicht_202612.csv, 67 named columns separated by ";") and the
payment tape (betaaltape_202612.txt, records of 450 characters and a line
feed, Windows-1252)."""

import pathlib

NAMEN = ["BETALING", "INSTELLING", "HOOFDSTRUCTUUR", "INSTELLING-NAAM", "PERS-STAMBOEKNR", "PERS-NAAM",
         "PERS-STRAAT", "PERS-POSTC", "PERS-GEMEENTE", "PERS-IBAN", "PERS-BIC", "BEGINDATUM", "EINDDATUM",
         "HERKOMST", "SALARISCOMPONENT", "GHA", "N-INW", "BS", "BS-OMSCHRIJVING", "P-INK", "P-GHA", "KTL",
         "GEH-KTL", "ZORG/ASC", "GEH-ASC", "APTL", "GEH-APTL", "ATO", "ATO-OMSCHRIJVING", "PC", "PC-OMSCHRIJVING",
         "TELLER", "NOEMER", "PERCENT", "BAR", "ANCIEN", "BEDRAG", "HBO", "LOONRECHT", "AARD-WACHTGELD", "STAKING",
         "DO", "DO-OMSCHRIJVING", "REGULARISATIE", "HERKENNING", "TYPE VAA", "PRIVEGEBRUIK TE BET", "GEBRUIK WAGEN",
         "JB VAA", "JB EIGEN BIJDRAGE VAA", "JB_SOLIDARITEITSBIJDRAGE", "NUMMERPLAAT", "JAARSALARIS", "IND", "BRUTO",
         "H/S", "SOC-AFH", "RSZ", "WB", "FOP", "BELASTBAAR", "BV", "NBV", "VAA", "BBSZ", "NETTO", "RSZWG"]
assert len(NAMEN) == 67

# register number, institution number, name, bank account, gross, net
PERSONEEL = [
    ("17611030111", "012345", "Basisschool De Zonnebloem", "De Wilde Bart", "BE71096123456769", "4480,00", "2768,42"),
    ("28802270119", "012345", "Basisschool De Zonnebloem", "Martens Sofie", "BE62510007547061", "2100,00", "1543,53"),
    ("17907090174", "023456", "Sint-Michielscollege Zonnedal", "Coppens Pieter", "BE43068999999501", "5100,00", "3383,73"),
]


def salarisoverzicht():
    rijen = [";".join(NAMEN)]
    for stamboek, inst, school, naam, iban, bruto, netto in PERSONEEL:
        v = dict.fromkeys(NAMEN, "")
        v.update({"BETALING": "20261201", "INSTELLING": inst, "HOOFDSTRUCTUUR": "111" if inst == "012345" else "311",
                  "INSTELLING-NAAM": '"' + school + '"', "PERS-STAMBOEKNR": stamboek, "PERS-NAAM": naam,
                  "PERS-IBAN": iban, "BEGINDATUM": "01/12/2026", "EINDDATUM": "31/12/2026", "HERKOMST": "BER",
                  "SALARISCOMPONENT": "Wedde", "ZORG/ASC": "0", "TELLER": "22", "NOEMER": "22", "BAR": "301",
                  "BRUTO": bruto, "NETTO": netto, "IND": " "})
        rijen.append(";".join(v[n] for n in NAMEN))
    return ("\r\n".join(rijen) + "\r\n").encode("cp1252")


def record(stamboek, inst, naam, bruto, netto):
    line = [" "] * 450

    def zet(pos, text):
        line[pos - 1:pos - 1 + len(text)] = list(text)

    centen = lambda bedrag: "%07d" % round(float(bedrag.replace(",", ".")) * 100)
    zet(1, "20261201")
    zet(25, stamboek)
    zet(36, "03")
    zet(42, "20261201")
    zet(50, "31122026")
    zet(105, centen(bruto))
    zet(161, centen(netto))
    zet(210, inst)
    zet(356, naam)
    return "".join(line)


def betaaltape():
    return "".join(record(s, i, n, b, e) + "\n" for s, i, _, n, _, b, e in PERSONEEL).encode("cp1252")


if __name__ == "__main__":
    map_ = pathlib.Path(__file__).parent
    (map_ / "salarisoverzicht_202612.csv").write_bytes(salarisoverzicht())
    (map_ / "betaaltape_202612.txt").write_bytes(betaaltape())
