#!/usr/bin/env python3
"""Compares our IBAN, bank-table, national-number, creditor-identifier and
BIC rules with python3-stdnum, over generated inputs.

    check_stdnum.py generate <folder> [seed]
        writes <folder>/inputs.txt (kind TAB input, one a line) and
        <folder>/banks.txt (bank code TAB BIC TAB bank name), a flat copy of
        stdnum's Belgian bank table (stdnum/be/banks.dat);
    check_stdnum.py compare <folder> <registry>
        reads <folder>/answers.txt, which the StdnumWire test case wrote
        (kind TAB input TAB our answers ...), and compares; <registry> is the
        IBAN registry table the library ships (core/checks/data), compared
        first with stdnum's copy of the registry (stdnum/iban.dat).

Where the rules differ on purpose, the comparison says how:
  registry every country of stdnum's registry copy is in ours with the same
         IBAN length and the same BBAN structure; ours may hold countries a
         later registry release added (listed, not an error).
  iban   our check has the registry's country codes, lengths and BBAN
         layouts: whatever stdnum.iban accepts must pass ours; ours must
         pass exactly when the compact form is only A-Z and 0-9, its country
         is in the registry with that length, the check digits are digits,
         its letters and digits stand where the country's BBAN structure
         puts them, the ISO 7064 mod 97-10 check passes and, for "BE", the
         Belgian account check (remainder 0 written 97). The compact form
         equals stdnum's for inputs of ASCII letters, digits and blanks
         (stdnum also drops dots and dashes, which the check refuses, so
         only inputs without them must pass ours when stdnum's pass); the
         display form equals stdnum's for those with dots and dashes too.
         ControleBankrekening with kind "I" agrees with mod 97-10.
  beiban the BIC of each bank code equals stdnum.be.iban's (none: empty).
  nn     stdnum tries the 2000+ check digits only for years up to the
         current one; ours tries them for birth dates up to today. The answers
         must be equal, with the same birth date, except a 20yy number of
         this year born after today, which only stdnum accepts.
  at02   equal answers (inputs of digits and capitals only).
  bic    ours is stricter at position 7 (no 0 or 1) and 8 (no O) and asks
         for an ISO 3166 country code at positions 5-6 (the iso-codes list,
         plus XK): where ours accepts, stdnum must and the country must be
         known; where stdnum accepts and ours does not, the difference must
         be one of those rules. A typed BIC (lower case, blanks) made compact
         equals stdnum's compact form, and its check agrees the same way.
"""

import datetime
import json
import os
import random
import re
import string
import sys

import stdnum
from stdnum import bic as std_bic
from stdnum import iban as std_iban
from stdnum.be import iban as std_be_iban
from stdnum.be import nn as std_nn
from stdnum.eu import at_02 as std_at02
from stdnum.iso7064 import mod_97_10

DIGITS = string.digits
UPPER = string.ascii_uppercase
ALNUM = DIGITS + UPPER


def stdnum_file(name):
    return os.path.join(os.path.dirname(stdnum.__file__), name)


def read_numdb(name):
    """Yields (low, high, {key: value}) of the top-level lines of a numdb file."""
    prop = re.compile(r'(\w+)="([^"]*)"')
    with open(stdnum_file(name), encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#") or line[0].isspace():
                continue
            head = line.split()[0]
            low, _, high = head.partition("-")
            yield low, high or low, dict(prop.findall(line))


# --- generating ----------------------------------------------------------------

def random_bban(rng, structure):
    parts = []
    for count, kind in re.findall(r"(\d+)!([nac])", structure):
        chars = {"n": DIGITS, "a": UPPER, "c": ALNUM}[kind]
        parts.append("".join(rng.choice(chars) for _ in range(int(count))))
    return "".join(parts)


def be_bban(rng, code=None, zero_as_00=False):
    code = "%03d" % (rng.randrange(1000) if code is None else code)
    body = code + "".join(rng.choice(DIGITS) for _ in range(7))
    rest = int(body) % 97
    if zero_as_00:
        return body + "%02d" % rest
    return body + "%02d" % (rest or 97)


def with_check(country, bban):
    return country + std_iban.calc_check_digits(country + "00" + bban) + bban


FORBIDDEN = "-./_,\u00e9*"
NO_BREAK_BLANKS = "\u00a0\u2007\u202f"


def garble(rng, text):
    """A character that is neither letter nor digit, or another country."""
    if rng.random() < 0.5:
        pos = rng.randrange(len(text))
        return text[:pos] + rng.choice(FORBIDDEN) + text[pos + 1:]
    return rng.choice(UPPER) + rng.choice(UPPER) + text[2:]


def no_break_spaced(rng, text):
    blank = rng.choice(NO_BREAK_BLANKS)
    return blank.join(text[i:i + 4] for i in range(0, len(text), 4))


def mutate(rng, text):
    if len(text) < 5:
        return text + rng.choice(ALNUM)
    pos = rng.randrange(2, len(text))
    choice = rng.randrange(3)
    if choice == 0:
        return text[:pos] + rng.choice(DIGITS) + text[pos + 1:]
    if choice == 1 and pos + 1 < len(text):
        return text[:pos] + text[pos + 1] + text[pos] + text[pos + 2:]
    return text[:pos] + text[pos + 1:]


def spaced(rng, text):
    """The number as people type it: groups, blanks around, lower case."""
    if rng.random() < 0.5:
        text = std_iban.format(text)
    if rng.random() < 0.3:
        text = text.lower()
    if rng.random() < 0.2:
        text = "  " + text + " "
    return text


def off_layout(rng, structure):
    """A BBAN of the right length with one letter where the structure has a
    digit, or one digit where it has a letter; None when it has neither."""
    bban = random_bban(rng, structure)
    kinds = "".join(kind * int(count) for count, kind in re.findall(r"(\d+)!([nac])", structure))
    places = [i for i, kind in enumerate(kinds) if kind in "na"]
    if not places:
        return None
    pos = rng.choice(places)
    wrong = rng.choice(UPPER if kinds[pos] == "n" else DIGITS)
    return bban[:pos] + wrong + bban[pos + 1:]


def separated(rng, text):
    """Groups joined by dashes or dots, as people also type them."""
    sep = rng.choice("-.")
    return sep.join(text[i:i + 4] for i in range(0, len(text), 4))


def generate_ibans(rng):
    countries = [(low, props["bban"]) for low, _, props in read_numdb("iban.dat") if "bban" in props]
    out = []
    for _ in range(3000):
        country, structure = rng.choice(countries)
        number = with_check(country, random_bban(rng, structure))
        out.append(spaced(rng, number))
        out.append(mutate(rng, number))
        # Mod 97-10 right, but a letter where the registry has digits.
        wrong = off_layout(rng, structure)
        if wrong is not None:
            out.append(with_check(country, wrong))
        if rng.random() < 0.2:
            out.append(separated(rng, number))
        if rng.random() < 0.2:
            out.append(garble(rng, number))
        if rng.random() < 0.1:
            out.append(no_break_spaced(rng, number))
    for _ in range(2000):
        number = with_check("BE", be_bban(rng))
        out.append(spaced(rng, number))
        out.append(mutate(rng, number))
    # Remainder 0: check digits 97, and the 00 the Belgian rule never writes.
    for _ in range(200):
        body = "%010d" % (rng.randrange(1, 10**10 // 97) * 97)
        out.append(with_check("BE", body + "97"))
        out.append(with_check("BE", body + "00"))
    for length in range(0, 8):
        for _ in range(30):
            out.append("".join(rng.choice(ALNUM) for _ in range(length)))
    for _ in range(500):
        out.append("".join(rng.choice(ALNUM) for _ in range(rng.randrange(8, 35))))
    return [("iban", x) for x in out]


def generate_be_ibans(rng):
    out = []
    for code in range(1000):
        out.append(with_check("BE", be_bban(rng, code)))
    return [("beiban", x) for x in out]


def nn_number(yymmdd, seq, born_2000):
    base = yymmdd + "%03d" % seq
    value = int(("2" if born_2000 else "") + base)
    return base + "%02d" % (97 - value % 97)


def generate_nn(rng):
    out = []
    first = datetime.date(1900, 1, 1).toordinal()
    last = datetime.date(2099, 12, 31).toordinal()
    for _ in range(6000):
        born = datetime.date.fromordinal(rng.randrange(first, last + 1))
        number = nn_number(born.strftime("%y%m%d"), rng.randrange(1, 998), born.year >= 2000)
        out.append(number)
        if rng.random() < 0.3:
            wrong = (int(number[9:]) + rng.randrange(1, 97)) % 100
            out.append(number[:9] + "%02d" % wrong)
    # Around today: a birth date after today cannot be right.
    today = datetime.date.today()
    for days in range(-40, 41):
        born = today + datetime.timedelta(days=days)
        out.append(nn_number(born.strftime("%y%m%d"), rng.randrange(1, 998), True))
    return [("nn", x) for x in out]


def generate_at02(rng):
    out = []
    for _ in range(3000):
        country = rng.choice(["BE", "NL", "DE", "FR", "ES", "IT", "AT", "LU"])
        business = "ZZZ" if rng.random() < 0.6 else "".join(rng.choice(ALNUM) for _ in range(3))
        alphabet = DIGITS if rng.random() < 0.5 else ALNUM
        national = "".join(rng.choice(alphabet) for _ in range(rng.randrange(1, 29)))
        number = country + "00" + business + national
        number = number[:2] + std_at02.calc_check_digits(number) + number[4:]
        out.append(number)
        out.append(mutate(rng, number))
    return [("at02", x) for x in out]


def typed(rng, bic):
    """A BIC as people type it: lower case, blanks between the parts."""
    if rng.random() < 0.5:
        bic = bic.lower()
    if rng.random() < 0.5:
        bic = bic[:4] + " " + bic[4:6] + " " + bic[6:]
    if rng.random() < 0.2:
        bic = " " + bic + "  "
    return bic


def generate_bic(rng):
    out = []
    for _ in range(4000):
        length = rng.choice([7, 8, 8, 11, 11, 12])
        chars = []
        for i in range(length):
            if i < 6:
                alphabet = UPPER if rng.random() < 0.97 else ALNUM
            else:
                alphabet = ALNUM
            chars.append(rng.choice(alphabet))
        out.append("".join(chars))
        if rng.random() < 0.3:
            out.append(typed(rng, out[-1]))
    return [("bic", x) for x in out]


def write_atomically(path, text):
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    os.replace(tmp, path)


def generate(folder, seed):
    rng = random.Random(seed)
    os.makedirs(folder, exist_ok=True)
    banks = []
    for low, high, props in read_numdb("be/banks.dat"):
        for code in range(int(low), int(high) + 1):
            banks.append("%d\t%s\t%s\n" % (code, props.get("bic", ""), props.get("bank", "")))
    items = (generate_ibans(rng) + generate_be_ibans(rng) + generate_nn(rng) + generate_at02(rng)
             + generate_bic(rng))
    for kind, value in items:
        assert "\t" not in value and "\n" not in value
    write_atomically(os.path.join(folder, "banks.txt"), "".join(banks))
    write_atomically(os.path.join(folder, "inputs.txt"), "".join("%s\t%s\n" % item for item in items))
    print("%d inputs, %d bank codes written (seed %s)" % (len(items), len(banks), seed))
    return 0


# --- comparing -------------------------------------------------------------------

def be_national_ok(compact):
    bban = compact[4:]
    if len(bban) != 12 or not bban.isdigit():
        return False
    return int(bban[10:]) == (int(bban[:10]) % 97 or 97)


def mod97_ok(compact):
    try:
        return mod_97_10.is_valid(compact[4:] + compact[:4])
    except Exception:  # noqa: B902 - characters without a number
        return False


def stdnum_registry():
    """Country code -> (IBAN length, BBAN structure) of stdnum's registry copy."""
    lengths = {}
    for low, _, props in read_numdb("iban.dat"):
        if "bban" in props:
            lengths[low] = (4 + sum(int(n) for n in re.findall(r"(\d+)!", props["bban"])), props["bban"])
    return lengths


def our_registry(path):
    lengths = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            code, length, _, structure = line.rstrip("\n").split("\t")[:4]
            lengths[code] = (int(length), structure)
    return lengths


def layout_ok(compact, structure):
    kinds = "".join(kind * int(count) for count, kind in re.findall(r"(\d+)!([nac])", structure))
    if len(kinds) != len(compact) - 4:
        return False
    for c, kind in zip(compact[4:], kinds):
        if kind == "n" and c not in DIGITS or kind == "a" and c not in UPPER:
            return False
    return True


def compare_registry(ours):
    theirs = stdnum_registry()
    problems = []
    for code, (length, structure) in sorted(theirs.items()):
        if code not in ours:
            problems.append("registry %s: in stdnum's copy (length %d), not in ours" % (code, length))
        elif ours[code] != (length, structure):
            problems.append("registry %s: %r, stdnum %r" % (code, ours[code], (length, structure)))
    newer = sorted(set(ours) - set(theirs))
    print("registry: %d countries, %d agree with stdnum %s; only in ours (later releases): %s"
          % (len(ours), len(theirs) - len(problems), stdnum.__version__, " ".join(newer) or "none"))
    return problems


REGISTRY = {}


def our_compact(value):
    text = value.strip()
    for blank in " " + NO_BREAK_BLANKS:
        text = text.replace(blank, "")
    return "".join(c.upper() if c.isascii() else c for c in text)


def compare_iban(value, answer):
    ours_valid, ours_compact, ours_format, ours_controle = answer
    problems = []
    compact = our_compact(value)
    if ours_compact != compact:
        problems.append("compact %r, expected %r" % (ours_compact, compact))
    # stdnum also drops dots and dashes and upper-cases any letter; compare
    # the forms where the input is ASCII letters, digits and blanks.
    if all(c in ALNUM + string.ascii_lowercase + " " for c in value):
        if ours_compact != std_iban.compact(value):
            problems.append("compact %r, stdnum %r" % (ours_compact, std_iban.compact(value)))
    if all(c in ALNUM + string.ascii_lowercase + " -." for c in value):
        if ours_format != std_iban.format(value):
            problems.append("display %r, stdnum %r" % (ours_format, std_iban.format(value)))
    country = REGISTRY.get(compact[:2])
    expected = (len(compact) > 4 and all(c in ALNUM for c in compact)
                and country is not None and country[0] == len(compact) and compact[2:4].isdigit()
                and layout_ok(compact, country[1])
                and mod97_ok(compact) and (not compact.startswith("BE") or be_national_ok(compact)))
    if (ours_valid == "1") != expected:
        problems.append("valid %s, the registry, mod 97-10 and Belgian rules say %s" % (ours_valid, expected))
    if std_iban.is_valid(value) and ours_valid != "1" and not any(c in "-." for c in value):
        problems.append("stdnum.iban accepts it, ours does not")
    if len(compact) >= 4 and all(c in ALNUM for c in compact):
        if (ours_controle == "1") != mod_97_10.is_valid(compact[4:] + compact[:4]):
            problems.append("ControleBankrekening kind I says %s" % ours_controle)
    return problems


def compare_be_iban(value, answer):
    (ours_bic,) = answer
    expected = std_be_iban.info(value).get("bic") or ""
    return [] if ours_bic == str(expected) else ["BIC %r, stdnum %r" % (ours_bic, str(expected))]


def compare_nn(value, answer):
    ours_valid, ours_date = answer
    problems = []
    today = datetime.date.today()
    if std_nn.is_valid(value):
        born = std_nn.get_birth_date(value)
        if ours_valid == "1":
            if ours_date != born.isoformat():
                problems.append("birth date %s, stdnum %s" % (ours_date, born))
        elif not (born.year == today.year and born > today):
            problems.append("stdnum accepts it (%s), ours does not" % born)
    elif ours_valid == "1":
        problems.append("ours accepts it (%s), stdnum does not" % ours_date)
    return problems


def compare_at02(value, answer):
    (ours_valid,) = answer
    expected = std_at02.is_valid(value)
    return [] if (ours_valid == "1") == expected else ["valid %s, stdnum %s" % (ours_valid, expected)]


def iso3166_codes():
    with open("/usr/share/iso-codes/json/iso_3166-1.json", encoding="utf-8") as f:
        return {c["alpha_2"] for c in json.load(f)["3166-1"]} | {"XK"}


COUNTRIES = set()


def compare_bic_check(value, ours_valid):
    theirs = std_bic.is_valid(value)
    known = value[4:6] in COUNTRIES
    if ours_valid == "1":
        if not theirs:
            return ["ours accepts it, stdnum does not"]
        return [] if known else ["ours accepts it with an unknown country"]
    if theirs and known and value == value.strip().upper() and not (value[6] in "01" or value[7] == "O"):
        return ["stdnum accepts it, ours does not, and positions 5-8 are fine"]
    return []


def compare_bic(value, answer):
    ours_valid, ours_compact, ours_compact_valid = answer
    problems = compare_bic_check(value, ours_valid)
    if ours_compact != std_bic.compact(value):
        problems.append("compact %r, stdnum %r" % (ours_compact, std_bic.compact(value)))
    problems += ["typed: " + p for p in compare_bic_check(ours_compact, ours_compact_valid)]
    return problems


COMPARE = {
    "iban": compare_iban,
    "beiban": compare_be_iban,
    "nn": compare_nn,
    "at02": compare_at02,
    "bic": compare_bic,
}


def compare(folder, registry):
    REGISTRY.update(our_registry(registry))
    COUNTRIES.update(iso3166_codes())
    registry_problems = compare_registry(REGISTRY)
    with open(os.path.join(folder, "inputs.txt"), encoding="utf-8") as f:
        inputs = [line.rstrip("\n").split("\t") for line in f if line.strip("\n")]
    with open(os.path.join(folder, "answers.txt"), encoding="utf-8") as f:
        answers = [line.rstrip("\n").split("\t") for line in f if line.strip("\n")]
    problems = list(registry_problems)
    if len(inputs) != len(answers):
        problems.append("%d inputs, %d answers" % (len(inputs), len(answers)))
    counts = {}
    agree = {}
    for given, answer in zip(inputs, answers):
        kind, value = given
        if answer[:2] != given:
            problems.append("answer for %r is for %r" % (given, answer[:2]))
            continue
        found = COMPARE[kind](value, answer[2:])
        counts[kind] = counts.get(kind, 0) + 1
        if found:
            problems.extend("%s %r: %s" % (kind, value, p) for p in found)
        else:
            agree[kind] = agree.get(kind, 0) + 1
    for problem in problems[:60]:
        print(problem)
    for kind in COMPARE:
        print("%-6s %5d of %5d agree" % (kind, agree.get(kind, 0), counts.get(kind, 0)))
    if problems:
        print("%d differences" % len(problems))
        return 1
    return 0


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "generate":
        return generate(sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 20240901)
    if len(sys.argv) == 4 and sys.argv[1] == "compare":
        return compare(sys.argv[2], sys.argv[3])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
