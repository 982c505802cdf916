#!/usr/bin/python3
"""Compares the program's reading of ISO 8601 texts with Python's.

    check_iso8601.py <written file>

Each line of the written file is "text<TAB>milliseconds since 1970 (UTC)".
datetime.fromisoformat reads the same text; a text without an offset is UTC.
The program keeps milliseconds (rounded), Python microseconds (truncated),
so the two may differ by at most one millisecond.
"""

import sys
from datetime import datetime, timezone

EPOCH = datetime(1970, 1, 1, tzinfo=timezone.utc)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    failures = 0
    lines = 0
    with open(sys.argv[1], encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            lines += 1
            text, ours = line.split("\t")
            value = datetime.fromisoformat(text)
            if value.tzinfo is None:
                value = value.replace(tzinfo=timezone.utc)
            delta = value - EPOCH
            theirs = (delta.days * 86400 + delta.seconds) * 1000 + delta.microseconds / 1000
            if abs(theirs - int(ours)) > 1:
                failures += 1
                print(f"{text}: program {ours} ms, Python {theirs} ms")
    if lines == 0:
        print("no dates written")
        return 1
    print(f"{lines} dates compared, {failures} differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
