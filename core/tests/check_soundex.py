#!/usr/bin/python3
"""Compares the SoundEx numbers of names with python3-jellyfish.

    check_soundex.py <written file>

The written file holds "name<TAB>number" lines. Each number must equal
jellyfish's four-character SoundEx code packed as the program packs it:
((first letter - "A") * 26 + digit 2) * 7 + digit 3) * 7 + digit 4, in
16 bits. The names are ASCII; jellyfish folds accented letters to their base
letter first, which the program does not, so accented names are left out.
"""

import sys
import warnings

with warnings.catch_warnings():
    # Older jellyfish builds warn about their C argument parsing.
    warnings.simplefilter("ignore")
    import jellyfish


def pack(code):
    value = ord(code[0]) - ord("A")
    value = value * 26 + int(code[1])
    value = value * 7 + int(code[2])
    value = value * 7 + int(code[3])
    return value & 0xFFFF


def unpack(value):
    d3 = value % 7
    value //= 7
    d2 = value % 7
    value //= 7
    return f"{chr(ord('A') + value // 26)}{value % 26}{d2}{d3}"


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    with open(sys.argv[1], encoding="ascii") as f:
        lines = [line.rstrip("\n") for line in f if line.strip()]

    problems = []
    for line in lines:
        name, _, number = line.partition("\t")
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            expected_code = jellyfish.soundex(name)
        ours = int(number)
        if ours != pack(expected_code):
            problems.append(f"{name!r}: ours {ours} ({unpack(ours)}), jellyfish {expected_code} ({pack(expected_code)})")

    if len(lines) < 200:
        problems.append(f"only {len(lines)} names written")
    for problem in problems:
        print(problem)
    print(f"{len(lines)} names compared, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
