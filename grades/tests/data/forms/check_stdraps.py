"""Reads the standard-forms ini our writer saved (the RapportformulierWire
case) with Python's configparser and checks every list entry and key."""
import configparser
import sys

EXPECTED = [
    ("ATTEST", "Attest einde schooljaar", "attest.fr3"),
    ("TUSSEN", "Tussentijds rapport (gewijzigd)", "rapporten\\tussen.fr3"),
    ("ZONDERPAD", "Zonder pad", ""),
    ("Rapport4", "Eindrapport één", "eind.fr3"),
]


def main(path):
    ini = configparser.ConfigParser(interpolation=None, strict=True)
    ini.optionxform = str
    with open(path, encoding="utf-8") as f:
        ini.read_file(f)
    errors = []
    listed = ini["Rapporten"]
    if listed.get("Count") != str(len(EXPECTED)):
        errors.append("Count is %r" % listed.get("Count"))
    for n, (section, description, path_) in enumerate(EXPECTED, start=1):
        if listed.get("Rapport%d" % n) != section:
            errors.append("Rapport%d is %r, not %r" % (n, listed.get("Rapport%d" % n), section))
        if not ini.has_section(section):
            errors.append("no section %s" % section)
            continue
        if ini[section].get("Beschrijving") != description:
            errors.append("%s: Beschrijving %r" % (section, ini[section].get("Beschrijving")))
        if ini[section].get("Path") != path_:
            errors.append("%s: Path %r" % (section, ini[section].get("Path")))
    for error in errors:
        print(error)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
