#!/usr/bin/env python3
"""Draws the shared 16x16 button glyphs of the client controls into
client/controls/glyphs/<NAME>.png, one per member of TAdminBitmapType (the
member's name in capitals), and the month calendar's four navigation
glyphs (PREVYEAR, PREVMONTH, NEXTMONTH, NEXTYEAR). Plain Python: shapes are filled on a grid four
times finer and averaged down, and the PNG is written with zlib.

    scripts/glyphs.py            # rewrite every glyph
"""

import math
import os
import struct
import zlib

SIZE = 16
SCALE = 4
N = SIZE * SCALE

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "client", "controls", "glyphs")

BLACK = (40, 40, 40)
BLUE = (40, 100, 200)
GREEN = (40, 150, 60)
RED = (200, 40, 40)
YELLOW = (240, 200, 30)
GREY = (150, 150, 150)
ORANGE = (230, 130, 30)
WHITE = (255, 255, 255)
BROWN = (150, 100, 40)


class Canvas:
    def __init__(self):
        self.px = [[None] * N for _ in range(N)]

    def _cover(self, inside, color):
        for y in range(N):
            for x in range(N):
                if inside(x + 0.5, y + 0.5):
                    self.px[y][x] = color

    def poly(self, points, color):
        pts = [(x * SCALE, y * SCALE) for x, y in points]

        def inside(x, y):
            c = False
            j = len(pts) - 1
            for i in range(len(pts)):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    c = not c
                j = i
            return c

        self._cover(inside, color)

    def rect(self, x0, y0, x1, y1, color):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], color)

    def frame(self, x0, y0, x1, y1, color, w=1.0):
        self.rect(x0, y0, x1, y0 + w, color)
        self.rect(x0, y1 - w, x1, y1, color)
        self.rect(x0, y0, x0 + w, y1, color)
        self.rect(x1 - w, y0, x1, y1, color)

    def circle(self, cx, cy, r, color):
        cx, cy, r = cx * SCALE, cy * SCALE, r * SCALE
        self._cover(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, color)

    def ring(self, cx, cy, r, w, color):
        cx, cy, r, w = cx * SCALE, cy * SCALE, r * SCALE, w * SCALE
        self._cover(lambda x, y: (r - w) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r, color)

    def line(self, x0, y0, x1, y1, color, w=1.5):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length * w / 2, dx / length * w / 2
        self.poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], color)

    def png(self):
        rows = []
        for y in range(SIZE):
            row = bytearray([0])
            for x in range(SIZE):
                r = g = b = a = 0
                for sy in range(SCALE):
                    for sx in range(SCALE):
                        c = self.px[y * SCALE + sy][x * SCALE + sx]
                        if c is not None:
                            r += c[0]
                            g += c[1]
                            b += c[2]
                            a += 1
                if a:
                    row += bytes([r // a, g // a, b // a, a * 255 // (SCALE * SCALE)])
                else:
                    row += bytes([0, 0, 0, 0])
            rows.append(bytes(row))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
                + chunk(b"IEND", b""))


# --- building blocks

def arrow_right(c, color, x0=2, x1=14, y=8):
    c.rect(x0, y - 1.5, x1 - 5, y + 1.5, color)
    c.poly([(x1 - 6, y - 5), (x1, y), (x1 - 6, y + 5)], color)


def arrow_left(c, color, x0=2, x1=14, y=8):
    c.rect(x0 + 5, y - 1.5, x1, y + 1.5, color)
    c.poly([(x0 + 6, y - 5), (x0, y), (x0 + 6, y + 5)], color)


def arrow_up(c, color, y0=2, y1=14, x=8):
    c.rect(x - 1.5, y0 + 5, x + 1.5, y1, color)
    c.poly([(x - 5, y0 + 6), (x, y0), (x + 5, y0 + 6)], color)


def arrow_down(c, color, y0=2, y1=14, x=8):
    c.rect(x - 1.5, y0, x + 1.5, y1 - 5, color)
    c.poly([(x - 5, y1 - 6), (x, y1), (x + 5, y1 - 6)], color)


def chevron_down(c, color, y):
    c.poly([(3, y), (8, y + 5), (13, y), (13, y + 2), (8, y + 7), (3, y + 2)], color)


def chevron_up(c, color, y):
    c.poly([(3, y + 5), (8, y), (13, y + 5), (13, y + 7), (8, y + 2), (3, y + 7)], color)


def chevron_right(c, color, x):
    c.poly([(x, 3), (x + 5, 8), (x, 13), (x + 2, 13), (x + 7, 8), (x + 2, 3)], color)


def chevron_left(c, color, x):
    c.poly([(x + 7, 3), (x + 2, 8), (x + 7, 13), (x + 5, 13), (x, 8), (x + 5, 3)], color)


def plus(c, color, cx=8, cy=8, r=5, w=2.5):
    c.rect(cx - r, cy - w / 2, cx + r, cy + w / 2, color)
    c.rect(cx - w / 2, cy - r, cx + w / 2, cy + r, color)


def minus(c, color, cx=8, cy=8, r=5, w=2.5):
    c.rect(cx - r, cy - w / 2, cx + r, cy + w / 2, color)


def cross(c, color, x0=3, y0=3, x1=13, y1=13, w=2.5):
    c.line(x0, y0, x1, y1, color, w)
    c.line(x0, y1, x1, y0, color, w)


def check(c, color, dx=0, dy=0):
    c.line(2 + dx, 8 + dy, 6 + dx, 12 + dy, color, 2.5)
    c.line(6 + dx, 12 + dy, 14 + dx, 3 + dy, color, 2.5)


def page(c, color=WHITE, border=BLACK):
    c.poly([(3, 1), (10, 1), (13, 4), (13, 15), (3, 15)], border)
    c.poly([(4, 2), (9.5, 2), (12, 4.5), (12, 14), (4, 14)], color)


def funnel(c, color):
    c.poly([(1, 2), (15, 2), (10, 8), (10, 14), (6, 12), (6, 8)], color)


def clock(c, face=WHITE):
    c.circle(8, 8, 7, BLACK)
    c.circle(8, 8, 6, face)
    c.line(8, 8, 8, 3.5, BLACK, 1.2)
    c.line(8, 8, 11, 9.5, BLACK, 1.2)


def person(c, color, cx, cy, s=1.0):
    c.circle(cx, cy - 3 * s, 2.2 * s, color)
    c.poly([(cx - 4 * s, cy + 5 * s), (cx - 3 * s, cy), (cx + 3 * s, cy), (cx + 4 * s, cy + 5 * s)], color)


def lamp(c, bulb):
    c.circle(8, 6, 5, BLACK)
    c.circle(8, 6, 4, bulb)
    c.rect(6, 10, 10, 14, GREY)
    c.rect(6, 11, 10, 12, BLACK)


def level(c, n):
    for i in range(5):
        h = 2 + i * 2.4
        c.rect(1 + i * 3, 15 - h, 3.2 + i * 3, 15, BLUE if i < n else GREY)


def certificate(c):
    c.rect(1, 3, 11, 13, BLACK)
    c.rect(2, 4, 10, 12, (250, 240, 200))
    c.rect(3, 6, 9, 7, GREY)
    c.rect(3, 9, 8, 10, GREY)


# --- the glyphs, in the order of TAdminBitmapType

def g_refreshcaption(c):
    c.ring(8, 8, 6.5, 2, GREEN)
    c.rect(8, 0, 16, 8, None)
    c.poly([(9, 0), (15, 3.5), (9, 7)], GREEN)


def g_next(c):
    chevron_right(c, BLUE, 5)


def g_previous(c):
    chevron_left(c, BLUE, 4)


GLYPHS = [
    ("abmRefreshCaption", g_refreshcaption),
    ("abmNext", g_next),
    ("abmPrevious", g_previous),
    ("abmUpArrow", lambda c: arrow_up(c, BLUE)),
    ("abmDoubleDownArrow", lambda c: (chevron_down(c, BLUE, 2), chevron_down(c, BLUE, 8))),
    ("abmDownArrow", lambda c: arrow_down(c, BLUE)),
    ("abmDoubleUpArrow", lambda c: (chevron_up(c, BLUE, 2), chevron_up(c, BLUE, 8))),
    ("ABMFILTER", lambda c: funnel(c, BLUE)),
    ("ABMDEFINEFILTER", lambda c: (funnel(c, BLUE), c.line(9, 15, 15, 9, ORANGE, 2))),
    ("ABMACTIVEFILTER", lambda c: (funnel(c, GREEN), check(c, BLACK, 1, 2))),
    ("ABMVIEW", lambda c: (c.ring(6.5, 6.5, 5, 1.8, BLACK), c.line(10, 10, 14.5, 14.5, BLACK, 2.5))),
    ("ABMRIGHTARROW", lambda c: arrow_right(c, GREEN)),
    ("ABMLEFTARROW", lambda c: arrow_left(c, GREEN)),
    ("ABMDOUBLERIGHTARROW", lambda c: (chevron_right(c, GREEN, 2), chevron_right(c, GREEN, 8))),
    ("ABMDOUBLELEFTARROW", lambda c: (chevron_left(c, GREEN, 1), chevron_left(c, GREEN, 7))),
    ("abmMail", lambda c: (c.rect(1, 3, 15, 13, BLACK), c.rect(2, 4, 14, 12, WHITE),
                           c.line(2, 4, 8, 9, BLACK, 1.2), c.line(14, 4, 8, 9, BLACK, 1.2))),
    ("abmFlashYellow", lambda c: c.poly([(9, 1), (3, 9), (7.5, 9), (6, 15), (13, 6), (8.5, 6), (11, 1)], YELLOW)),
    ("abmChip", lambda c: (c.rect(1, 3, 15, 13, (90, 140, 200)), c.rect(3, 6, 8, 11, YELLOW),
                           c.line(5.5, 6, 5.5, 11, BLACK, 0.6), c.line(3, 8.5, 8, 8.5, BLACK, 0.6))),
    ("abmUsers", lambda c: (person(c, GREY, 11, 7, 0.9), person(c, BLUE, 6, 9))),
    ("abmImport", lambda c: (c.rect(1, 11, 15, 15, GREY), arrow_down(c, GREEN, 1, 12))),
    ("abmSelectAll", lambda c: (c.frame(1, 1, 15, 15, BLACK), check(c, GREEN))),
    ("abmSelectNone", lambda c: c.frame(1, 1, 15, 15, BLACK)),
    ("abmTimeadd", lambda c: (clock(c), plus(c, GREEN, 12, 12, 3.5, 2))),
    ("abmTimeDelete", lambda c: (clock(c), minus(c, RED, 12, 12, 3.5, 2))),
    ("abmStop", lambda c: (c.poly([(5, 1), (11, 1), (15, 5), (15, 11), (11, 15), (5, 15), (1, 11), (1, 5)], RED),
                           c.rect(4, 7, 12, 9, WHITE))),
    ("abmChange", lambda c: (arrow_right(c, BLUE, 1, 15, 5), arrow_left(c, ORANGE, 1, 15, 11))),
    ("abmDocumentAdd", lambda c: (page(c), plus(c, GREEN, 11, 11, 4, 2.5))),
    ("abmCalculator", lambda c: (c.rect(3, 1, 13, 15, BLACK), c.rect(4, 2, 12, 5, (180, 220, 180)),
                                 [c.rect(4 + i * 3, 7 + j * 3, 6 + i * 3, 9 + j * 3, WHITE)
                                  for i in range(3) for j in range(3)])),
    ("abmAdd", lambda c: plus(c, GREEN, r=6, w=3)),
    ("abmDelete", lambda c: cross(c, RED)),
    ("abmRemoveSelection", lambda c: (c.frame(1, 1, 15, 15, BLACK), cross(c, RED, 4, 4, 12, 12, 2))),
    ("abmExport", lambda c: (c.rect(1, 11, 15, 15, GREY), arrow_up(c, BLUE, 1, 12))),
    ("abmEdit", lambda c: (c.line(3, 13, 12, 4, ORANGE, 3.5), c.poly([(1.5, 14.5), (2, 11.5), (4.5, 14)], BLACK))),
    ("abmCheck", lambda c: check(c, GREEN)),
    ("abmChecks", lambda c: (check(c, GREEN, -1, -2), check(c, GREEN, 1, 3))),
    ("abmActions", lambda c: (c.circle(8, 8, 7, BLUE), c.poly([(6, 4), (12, 8), (6, 12)], WHITE))),
    ("abmShuffle", lambda c: (c.line(1, 4, 11, 12, BLUE, 1.8), c.line(1, 12, 11, 4, BLUE, 1.8),
                              c.poly([(10, 1), (15, 4), (10, 7)], BLUE), c.poly([(10, 9), (15, 12), (10, 15)], BLUE))),
    ("abmTussenvoegen", lambda c: (c.rect(1, 2, 15, 4, GREY), c.rect(1, 12, 15, 14, GREY),
                                   arrow_right(c, GREEN, 1, 15, 8))),
    ("abmDelete2", lambda c: (c.rect(4, 4, 12, 15, GREY), c.rect(2, 2, 14, 4, BLACK), c.rect(6, 0.5, 10, 2, BLACK),
                              c.rect(6, 6, 7, 13, WHITE), c.rect(9, 6, 10, 13, WHITE))),
    ("abmClock", lambda c: clock(c)),
    ("abmAddDeelcert", lambda c: (certificate(c), plus(c, GREEN, 12, 12, 3.5, 2.2))),
    ("abmDeleteDeelcert", lambda c: (certificate(c), cross(c, RED, 9, 9, 15, 15, 2))),
    ("abmLevel1", lambda c: level(c, 1)),
    ("abmLevel2", lambda c: level(c, 2)),
    ("abmLevel3", lambda c: level(c, 3)),
    ("abmLevel4", lambda c: level(c, 4)),
    ("abmLevel5", lambda c: level(c, 5)),
    ("abmEarth", lambda c: (c.circle(8, 8, 7, BLUE), c.poly([(4, 4), (8, 3), (9, 7), (6, 9), (4, 8)], GREEN),
                            c.poly([(10, 9), (13, 10), (11, 14), (9, 12)], GREEN))),
    ("abmForbidden", lambda c: (c.ring(8, 8, 7, 2.2, RED), c.line(3, 3, 13, 13, RED, 2.2))),
    ("abmCheckGrey", lambda c: check(c, GREY)),
    ("abmBankKaart", lambda c: (c.rect(1, 3, 15, 13, (60, 90, 160)), c.rect(1, 5, 15, 7, BLACK),
                                c.rect(3, 9, 8, 11, YELLOW))),
    ("abmDownArrowRed", lambda c: arrow_down(c, RED)),
    ("abmInformation", lambda c: (c.circle(8, 8, 7, BLUE), c.circle(8, 4.5, 1.3, WHITE),
                                  c.rect(7, 7, 9, 12.5, WHITE))),
    ("abmCopy", lambda c: (c.frame(1, 1, 10, 11, BLACK), c.rect(5, 5, 15, 15, BLACK), c.rect(6, 6, 14, 14, WHITE))),
    ("abmLampAan", lambda c: lamp(c, YELLOW)),
    ("abmLampUit", lambda c: lamp(c, (210, 210, 210))),
    ("abmLampAanUit", lambda c: (lamp(c, (210, 210, 210)), c.poly([(8, 2), (12, 6), (8, 10)], YELLOW))),
    ("abmHernieuwen", lambda c: (c.ring(8, 8, 6.5, 2, BLUE), c.poly([(1, 6), (4, 1), (7, 6)], BLUE))),
    ("abmVerlengen", lambda c: (c.rect(1, 6, 9, 10, BLUE), arrow_right(c, GREEN, 6, 15))),
    ("abmFolder", lambda c: (c.poly([(1, 3), (6, 3), (7.5, 5), (15, 5), (15, 14), (1, 14)], BROWN),
                             c.rect(2, 7, 14, 13, YELLOW))),
    ("abmLeftRightArrow", lambda c: (c.rect(4, 6.8, 12, 9.2, BLUE), c.poly([(5, 3), (0.5, 8), (5, 13)], BLUE),
                                     c.poly([(11, 3), (15.5, 8), (11, 13)], BLUE))),
    ("abmLesverdeling", lambda c: ([c.frame(1 + i * 5, 1 + j * 5, 6 + i * 5, 6 + j * 5, BLACK, 0.8)
                                    for i in range(3) for j in range(3)],
                                   c.rect(2, 2, 5, 5, BLUE), c.rect(7, 7, 10, 10, BLUE), c.rect(12, 2, 15, 5, BLUE))),
    ("abmSave", lambda c: (c.rect(1, 1, 15, 15, BLUE), c.rect(4, 1, 12, 6, WHITE), c.rect(3, 9, 13, 15, WHITE),
                           c.rect(9, 2, 11, 5, BLUE))),
    ("abmClearFilter", lambda c: (funnel(c, GREY), cross(c, RED, 9, 9, 15, 15, 2))),
    ("abmLeftArrowPlus", lambda c: (arrow_left(c, GREEN, 1, 12), plus(c, BLUE, 12.5, 12.5, 3, 1.8))),
    ("abmRightArrowPlus", lambda c: (arrow_right(c, GREEN, 4, 15), plus(c, BLUE, 3.5, 12.5, 3, 1.8))),
    ("abmLeeuw", lambda c: (c.poly([(3, 14), (4, 6), (7, 2), (11, 3), (12, 6), (10, 8), (13, 14)], YELLOW),
                            c.poly([(3, 14), (4, 6), (7, 2), (11, 3), (12, 6), (10, 8), (13, 14), (12, 14), (9, 8.5),
                                    (11, 6), (10.5, 4), (7.5, 3), (5, 6.5), (4, 14)], BLACK),
                            c.circle(8.5, 5, 0.8, BLACK), c.rect(3, 14, 13, 15, BLACK))),
    ("abmOffice365", lambda c: (c.poly([(2, 4), (10, 1), (14, 3), (14, 13), (10, 15), (2, 12)], ORANGE),
                                c.rect(5, 5, 10, 11, WHITE))),
    ("abmClear", lambda c: (c.line(4, 14, 12, 3, BROWN, 2), c.poly([(1, 15), (2, 10), (7, 11), (6, 15)], YELLOW))),
]

# The month calendar's buttons for the previous and next year and month.
CALENDAR_GLYPHS = [
    ("PREVYEAR", lambda c: (chevron_left(c, BLACK, 1), chevron_left(c, BLACK, 7))),
    ("PREVMONTH", lambda c: chevron_left(c, BLACK, 4)),
    ("NEXTMONTH", lambda c: chevron_right(c, BLACK, 5)),
    ("NEXTYEAR", lambda c: (chevron_right(c, BLACK, 2), chevron_right(c, BLACK, 8))),
]


def main():
    assert len(GLYPHS) == 69, len(GLYPHS)
    os.makedirs(OUT, exist_ok=True)
    for name, draw in GLYPHS + CALENDAR_GLYPHS:
        c = Canvas()
        draw(c)
        with open(os.path.join(OUT, name.upper() + ".png"), "wb") as f:
            f.write(c.png())


if __name__ == "__main__":
    main()
