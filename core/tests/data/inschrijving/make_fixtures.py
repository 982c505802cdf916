#!/usr/bin/env python3
"""Writes the stream fixtures of the enrolment-model tests, independently of
the C++ writer, in the layouts the server jobs have always read:

  dko_leerlingen_v1.bin  an arts-school pupil collection of version 1 (the
                         layout before the remark, domain, school year and
                         the other later values were streamed)
  osp_curricula_leeg.bin an adult-education curriculum collection whose
                         admission text is empty

Collection: int32 version, int32 count, items. Item: int32 id, then its
fields. int32 and int64 little-endian, Boolean one byte, date-time an
8-byte double, currency its raw int64 (1/10000), text int32 byte length and
Windows-1252 bytes; a reference is int32 id, text code, text description.
Run it from this folder to rewrite the files."""
import struct

out = bytearray()


def i32(v):
    out.extend(struct.pack('<i', v))


def i64(v):
    out.extend(struct.pack('<q', v))


def dbl(v):
    out.extend(struct.pack('<d', v))


def boolean(v):
    out.append(1 if v else 0)


def text(s):
    b = s.encode('cp1252')
    i32(len(b))
    out.extend(b)


def ref(i, code='', desc=''):
    i32(i)
    text(code)
    text(desc)


def cur(units):
    i64(round(units * 10000))


def dko():
    i32(1); i32(1)              # pupils: version 1, one pupil
    i32(501)                    # id
    i32(7); text('secretariaat'); text('Émile'); text('Dubois')
    text('')                    # gender: empty reads as no gender
    i32(3)
    text('12345678901'); text('emile@example.be'); text('1-ABC-123'); text('0470123456')
    dbl(40000.0); boolean(False)
    i32(88); text('b2'); text('Kerkstraat'); text('12'); text('091234567'); ref(9000, '9000', 'Gent')
    text(''); text('BE68539007547034'); text('GKCCBEBB'); text('')
    ref(150, '150', 'Belg'); ref(9000, '9000', 'Gent')
    # enrolments
    i32(1); i32(1)
    i32(601)
    dbl(45170.0); dbl(45473.0); dbl(45100.0); text('S-77')
    ref(1, '123456', 'Academie'); ref(-1); ref(-1); ref(3, 'V1', 'Hoofdschool')
    # options
    i32(1); i32(1)
    i32(701)
    ref(42, 'AG42', 'Muziek 2.1'); ref(10, '10', 'tweede graad'); ref(1, '01', 'jongeren')
    ref(2, '2', 'tweede jaar'); ref(2, '02', 'financierbaar'); ref(-1); ref(-1); ref(5, 'P5', 'Piano')
    # subject lines
    i32(1); i32(1)
    i32(801)
    i32(4); dbl(45170.0); dbl(45473.0)
    ref(11, 'K11', 'Piano A'); ref(12, '', 'Janssens'); ref(13, 'OV', 'Instrument'); ref(14, 'IV', 'Piano')
    ref(3, 'V1', 'Hoofdschool'); ref(5, 'P5', 'Piano')
    boolean(False); ref(-1); text(''); i32(2); i32(3)
    # rest of the enrolment
    boolean(True); boolean(False); text('via web'); i32(0x8001)
    # amounts
    i32(1); i32(1)
    i32(901); cur(125); i32(0); ref(-1); ref(-1)
    # payments
    i32(1); i32(1)
    i32(902); cur(100); cur(0); ref(1, 'CASH', 'Contant'); i32(1); text('kas 3')
    # rented instruments
    i32(1); i32(1)
    i32(903); cur(45); dbl(45473.0); ref(2, 'VIOOL', 'Viool'); dbl(45170.0); cur(0); cur(50); boolean(True)
    ref(77, 'V-77', 'Viool 3/4'); text('V-77'); i32(77)
    # rest of the pupil
    ref(1, 'M', 'Moeder'); text('0475000000'); text('Mil')
    text('Dubois'); text('Jan'); text('Peeters'); text('An')
    ref(1, 'G', 'gehuwd'); ref(1, 'G', 'gehuwd'); ref(150, '150', 'Belg'); ref(150, '150', 'Belg')
    ref(20, 'LK', 'leerkracht'); ref(21, 'BD', 'bediende')
    i32(0)


def osp_curriculum():
    i32(1); i32(1)
    i32(31)
    text('')                    # admission: empty reads as "G"
    boolean(False); cur(12.5); cur(0); i32(0); i32(0); text(''); dbl(45170.0); dbl(45473.0)
    for i in range(7):
        ref(-1)


for name, fill in (('dko_leerlingen_v1.bin', dko), ('osp_curricula_leeg.bin', osp_curriculum)):
    out.clear()
    fill()
    with open(name, 'wb') as f:
        f.write(out)
