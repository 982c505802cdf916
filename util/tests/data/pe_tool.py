#!/usr/bin/env python3
"""Reads the version strings of a PE file with pefile (Debian python3-pefile),
as an independent check of the client's version reader.

  pe_tool.py <file>   prints {"translation": "041304E4", "strings": {table: {name: value}}}
"""
import json
import sys

import pefile


def main():
    pe = pefile.PE(sys.argv[1])
    result = {"translation": "", "strings": {}}
    for info in getattr(pe, "FileInfo", []) or []:
        for entry in info:
            if entry.Key == b"VarFileInfo":
                for var in entry.Var:
                    pair = var.entry.get(b"Translation")
                    if isinstance(pair, bytes):
                        pair = pair.decode()
                    if pair and not result["translation"]:
                        # "0x0413 0x04e4": the first language and code page
                        lang, cp = pair.split()[0:2]
                        result["translation"] = "%04X%04X" % (int(lang, 16), int(cp, 16))
            if entry.Key == b"StringFileInfo":
                for table in entry.StringTable:
                    values = {k.decode(): v.decode() for k, v in table.entries.items()}
                    result["strings"][table.LangID.decode().upper()] = values
    print(json.dumps(result, sort_keys=True))


if __name__ == "__main__":
    main()
