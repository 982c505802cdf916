#!/usr/bin/python3
"""Writes the workbooks the Excel import tests read, with an independent
writer (openpyxl), so that the reader is checked against files it did not
write itself. Run from this folder: python3 maak_fixtures.py

basis.xlsx      sheet "Info", sheet "Codes" (code, name; numbers as numbers
                and as text), sheet "Kort" (two rows)
hbo.xlsx        sheets "Info" and "Concordantie HBO": the maker's higher
                vocational layout (module column 6, unit column 14, data from
                row 1)
svwo.xlsx       sheet "Concordantie SVWO": the secondary layout (module
                variant column 7, unit column 9, data from row 2)
hbo_web.xlsx    hbo.xlsx with the sheet named as in the downloaded workbook
                ("concordantie")
svwo_web.xlsx   svwo.xlsx with its downloaded name ("Concordantie_SVWO")
"""
from openpyxl import Workbook


def basis():
    wb = Workbook()
    info = wb.active
    info.title = "Info"
    info["A1"] = "Codes van de test"
    codes = wb.create_sheet("Codes")
    for row in (("A1", "Eerste"), ("b2", "Tweede"), (3, "Derde"), ("4", "Vierde"), ("A1", "Eerste bis")):
        codes.append(row)
    kort = wb.create_sheet("Kort")
    kort.append(("X", "Een"))
    kort.append(("Y", "Twee"))
    wb.save("basis.xlsx")


HBO_ROWS = [
    (45, 123),       # both as numbers: module 00000045, unit 000123
    ("45", "124"),   # both as text
    (None, 125),     # no module: skipped
    (45, "abc"),     # a unit that is no number: an error
    (99, 123),       # an unknown module: an error
    (45, 123),       # the same pair again in the sheet: skipped
]

SVWO_ROWS = [
    (46, 125),       # the pair the demo school already has: skipped
    ("46", 124),
    (77, 124),       # an unknown variant: an error
]


def concordantie(name, sheet, module_col, unit_col, first_row, rows, info=False):
    wb = Workbook()
    ws = wb.active
    if info:
        ws.title = "Info"
        ws["A1"] = "Concordantie"
        ws = wb.create_sheet(sheet)
    else:
        ws.title = sheet
    for r in range(first_row):
        ws.cell(row=r + 1, column=1, value="Kop %d" % (r + 1))
        ws.cell(row=r + 1, column=module_col + 1, value="Module")
        ws.cell(row=r + 1, column=unit_col + 1, value="Eenheid")
    for i, (module, unit) in enumerate(rows):
        r = first_row + i + 1
        ws.cell(row=r, column=1, value="regel %d" % (i + 1))
        if module is not None:
            ws.cell(row=r, column=module_col + 1, value=module)
        if unit is not None:
            ws.cell(row=r, column=unit_col + 1, value=unit)
    wb.save(name)


if __name__ == "__main__":
    basis()
    concordantie("hbo.xlsx", "Concordantie HBO", 6, 14, 1, HBO_ROWS, info=True)
    concordantie("svwo.xlsx", "Concordantie SVWO", 7, 9, 2, SVWO_ROWS)
    concordantie("hbo_web.xlsx", "concordantie", 6, 14, 1, HBO_ROWS)
    concordantie("svwo_web.xlsx", "Concordantie_SVWO", 7, 9, 2, SVWO_ROWS)
