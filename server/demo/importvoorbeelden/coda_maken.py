#!/usr/bin/env python3
"""Writes coda_202612.cod: one CODA statement (version 2) of De Zonnebloem's
account BE68539007547034 (book F1 "Betalingen") with four movements: the
structured communications of invoices D1 2025-11 2025120001 (paid in full)
and 2025120002 (paid in part), the refund of credit note C1 2025-11
2025140001 and a Maestro card payment without structured communication."""

import os


def regel(*velden):
    r = [' '] * 128
    for positie, tekst in velden:
        for i, c in enumerate(tekst):
            r[positie - 1 + i] = c
    return ''.join(r)


def beweging(volgnr, teken, bedrag, code, soort, mededeling):
    return regel((1, '2'), (2, '1'), (3, volgnr), (7, '0000'), (11, 'REF' + volgnr),
                 (32, teken), (33, '%015d' % bedrag), (48, '021226'), (54, code), (62, soort),
                 (63, mededeling), (116, '021226'), (122, '012'), (125, '0'), (126, '1'), (128, '0'))


def tegenpartij(volgnr, rekening, naam):
    return regel((1, '2'), (2, '3'), (3, volgnr), (7, '0000'), (11, rekening), (48, naam), (128, '0'))


regels = [
    regel((1, '0'), (2, '0000'), (6, '021226'), (12, '725'), (15, '05'), (25, '0000000012'),
          (35, 'DE ZONNEBLOEM'), (61, 'GKCCBEBB'), (72, '00012345678'), (128, '2')),
    regel((1, '1'), (2, '2'), (3, '012'), (6, 'BE68539007547034                  EUR'), (43, '0'),
          (44, '%015d' % 1000000), (59, '011226'), (65, 'DE ZONNEBLOEM'), (91, 'ZICHTREKENING'), (126, '012')),
    beweging('0001', '0', 455000, '00150000', '1', '101202512000176'),
    tegenpartij('0001', 'BE43001234567801', 'PEETERS JAN'),
    beweging('0002', '0', 300000, '00150000', '1', '101202512000277'),
    tegenpartij('0002', 'BE71096123456769', 'JANSSENS AN'),
    beweging('0003', '1', 38000, '00150000', '1', '101202514000194'),
    tegenpartij('0003', 'BE43001234567801', 'PEETERS JAN'),
    beweging('0004', '0', 12500, '00410000', '0', 'R:2212MA 1234 567 AFG: 02/12 12U00 000000000101'),
    regel((1, '8'), (2, '012'), (5, 'BE68539007547034                  EUR'), (42, '0'),
          (43, '%015d' % (1000000 + 455000 + 300000 - 38000 + 12500)), (58, '021226')),
    regel((1, '9'), (17, '%06d' % 9), (23, '%015d' % 38000), (38, '%015d' % (455000 + 300000 + 12500))),
]

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'coda_202612.cod'), 'w', newline='') as f:
    f.write(''.join(r + '\r\n' for r in regels))
