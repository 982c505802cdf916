#!/usr/bin/env python3
"""Compares the Easter Sundays the calendar rules computed with those of
python3-dateutil (Gregorian, the Western church's rule).

    check_easter.py <written file> <first year> <last year>

The written file holds one date "yyyy-mm-dd" a line, for every year from the
first to the last, in order.
"""

import datetime
import sys

from dateutil.easter import EASTER_WESTERN, easter


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    path, first, last = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    with open(path, encoding="ascii") as f:
        lines = [line.strip() for line in f if line.strip()]

    problems = []
    years = list(range(first, last + 1))
    if len(lines) != len(years):
        problems.append(f"{len(lines)} dates written, {len(years)} expected")
    for year, line in zip(years, lines):
        try:
            written = datetime.date.fromisoformat(line)
        except ValueError:
            problems.append(f"{year}: not a date: {line!r}")
            continue
        expected = easter(year, EASTER_WESTERN)
        if written != expected:
            problems.append(f"{year}: written {written}, expected {expected}")

    for problem in problems[:40]:
        print(problem)
    if problems:
        print(f"{len(problems)} differences in {len(years)} years")
        return 1
    print(f"{len(years)} years agree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
