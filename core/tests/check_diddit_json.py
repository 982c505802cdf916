#!/usr/bin/env python3
"""Reads the JSON texts the Diddit model wrote and compares them with the
expected texts, with Python's own JSON reader: keys, their order, the kind of
every value (a number is not a string, a Boolean not a number) and the values.

    check_diddit_json.py <written folder> <expected folder>

The written folder holds cases.txt (one case name a line) and <case>.json
per case; the expected folder <case>.json per case. Every case written needs
an expected text and every expected text a written case.
"""

import json
import os
import sys

MINIMUM_CASES = 10


def pairs(items):
    # Keeps the pairs in document order and lets a doubled key show.
    return ("object", list(items))


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f, object_pairs_hook=pairs)


def kind(value):
    if isinstance(value, tuple) and value and value[0] == "object":
        return "object"
    if isinstance(value, list):
        return "array"
    if isinstance(value, bool):
        return "boolean"
    if isinstance(value, int):
        return "integer"
    if isinstance(value, float):
        return "float"
    if isinstance(value, str):
        return "string"
    if value is None:
        return "null"
    return type(value).__name__


def compare(written, expected, path, problems):
    wk, ek = kind(written), kind(expected)
    if wk != ek:
        problems.append(f"{path}: written {wk} {written!r}, expected {ek} {expected!r}")
        return
    if wk == "object":
        wkeys = [k for k, _ in written[1]]
        ekeys = [k for k, _ in expected[1]]
        if wkeys != ekeys:
            problems.append(f"{path}: keys {wkeys}, expected {ekeys}")
        expected_by_key = dict(expected[1])
        for key, value in written[1]:
            if key in expected_by_key:
                compare(value, expected_by_key[key], f"{path}.{key}", problems)
    elif wk == "array":
        if len(written) != len(expected):
            problems.append(f"{path}: {len(written)} elements, expected {len(expected)}")
        for i, (w, e) in enumerate(zip(written, expected)):
            compare(w, e, f"{path}[{i}]", problems)
    elif written != expected:
        problems.append(f"{path}: written {written!r}, expected {expected!r}")


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    written_dir, expected_dir = sys.argv[1], sys.argv[2]
    with open(os.path.join(written_dir, "cases.txt"), encoding="utf-8") as f:
        cases = [line.strip() for line in f if line.strip()]
    expected_cases = sorted(n[:-5] for n in os.listdir(expected_dir) if n.endswith(".json"))

    problems = []
    if len(cases) < MINIMUM_CASES:
        problems.append(f"only {len(cases)} cases written, at least {MINIMUM_CASES} expected")
    for name in sorted(set(expected_cases) - set(cases)):
        problems.append(f"{name}: expected text without a written case")
    for name in cases:
        if name not in expected_cases:
            problems.append(f"{name}: written without an expected text")
            continue
        try:
            written = load(os.path.join(written_dir, name + ".json"))
        except (OSError, ValueError) as e:
            problems.append(f"{name}: written text is not JSON: {e}")
            continue
        compare(written, load(os.path.join(expected_dir, name + ".json")), name, problems)

    for problem in problems[:40]:
        print(problem)
    if problems:
        print(f"{len(problems)} differences in {len(cases)} cases")
        return 1
    print(f"{len(cases)} cases agree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
