#!/usr/bin/env python3
"""Fails when two feature-module libraries define the same strong symbol.

The module libraries keep their symbols visible (their tests and other
modules use them), so two modules that each define a class of one name
would bind to one another's code and tables once both are loaded. The
check lists such names with the libraries that define them.

    Distinctsymbols.py NM LIBRARY...
"""

import subprocess
import sys


def strong_symbols(nm, library):
    out = subprocess.run([nm, "-D", "--defined-only", library], check=True,
                         capture_output=True, text=True).stdout
    names = set()
    for line in out.splitlines():
        parts = line.split()
        # Weak and unique symbols (vague linkage: templates, inline
        # functions) are merged by the loader by design.
        if len(parts) == 3 and parts[1] in ("T", "D", "B", "R"):
            names.add(parts[2])
    return names


def main():
    nm, libraries = sys.argv[1], sys.argv[2:]
    owners = {}
    for library in libraries:
        for name in strong_symbols(nm, library):
            owners.setdefault(name, []).append(library)
    clashes = sorted(name for name, libs in owners.items() if len(libs) > 1)
    if not clashes:
        print(f"{len(libraries)} module libraries, no symbol defined twice")
        return 0
    demangled = subprocess.run(["c++filt"], input="\n".join(clashes), capture_output=True,
                               text=True).stdout.splitlines()
    for name, readable in zip(clashes, demangled):
        print(f"{readable}: defined in {', '.join(owners[name])}")
    print(f"{len(clashes)} symbols are defined by more than one module library; rename one side")
    return 1


if __name__ == "__main__":
    sys.exit(main())
