#!/usr/bin/python3
"""Draws the program's own icons and toolbar buttons as PNG files beside this script.

Run it by hand after changing a picture (`/usr/bin/python3 res/images/make_images.py`); the
PNG files it writes are kept in the project, and the build copies them beside the program.
Every picture is drawn here from rectangles, lines and pixels, so a reviewer can read what
each one shows. Only the standard library is used (zlib for the PNG data).
"""
import os
import struct
import zlib

PALETTE = {
    "k": (0, 0, 0, 255),
    "w": (255, 255, 255, 255),
    "l": (200, 200, 200, 255),
    "g": (128, 128, 128, 255),
    "d": (72, 72, 72, 255),
    "b": (24, 64, 168, 255),
    "c": (120, 176, 232, 255),
    "y": (244, 204, 52, 255),
    "o": (196, 120, 40, 255),
    "r": (200, 40, 40, 255),
    "n": (40, 140, 64, 255),
    "p": (232, 140, 156, 255),
    "s": (180, 120, 70, 255),
}


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = PALETTE[c]

    def fill(self, x0, y0, x1, y1, c):
        """Filled rectangle, corners included."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, c)

    def box(self, x0, y0, x1, y1, edge, inside=None):
        """Rectangle outline, optionally filled."""
        if inside:
            self.fill(x0, y0, x1, y1, inside)
        for x in range(x0, x1 + 1):
            self.dot(x, y0, edge)
            self.dot(x, y1, edge)
        for y in range(y0, y1 + 1):
            self.dot(x0, y, edge)
            self.dot(x1, y, edge)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.dot(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def rows(self, x, y, lines):
        """Pixels from text rows; '.' leaves a pixel as it is."""
        for j, row in enumerate(lines):
            for i, ch in enumerate(row):
                if ch != ".":
                    self.dot(x + i, y + j, ch)

    def paste(self, other, x, y):
        for j in range(other.h):
            for i in range(other.w):
                if other.px[j][i][3]:
                    self.px[y + j][x + i] = other.px[j][i]

    def png(self, path):
        raw = b"".join(b"\0" + b"".join(struct.pack("4B", *p) for p in row) for row in self.px)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        data = b"\x89PNG\r\n\x1a\n"
        data += chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        data += chunk(b"IDAT", zlib.compress(raw, 9))
        data += chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(data)


def pencil(cv, x, y):
    """A pencil lying from upper right (eraser) to lower left (point), 7 pixels square."""
    cv.rows(x, y, [
        "....pp.",
        "...kyyp",
        "..kyyyk",
        ".kyyyk.",
        "sdyyk..",
        "sddk...",
        "kk.....",
    ])


def form(cv, x0, y0, x1, y1):
    """A sheet with text lines."""
    cv.box(x0, y0, x1, y1, "k", "w")
    for y in range(y0 + 2, y1 - 1, 2):
        cv.line(x0 + 2, y, x1 - 2, y, "g")


def small_window(cv, x0, y0, x1, y1, body="w"):
    """A window with a blue title bar."""
    cv.box(x0, y0, x1, y1, "k", body)
    cv.fill(x0 + 1, y0 + 1, x1 - 1, y0 + 2, "b")


def calculator(cv, x0, y0):
    """A calculator 10 × 14 pixels: display and a 3 × 3 key pad."""
    cv.box(x0, y0, x0 + 9, y0 + 13, "k", "l")
    cv.box(x0 + 2, y0 + 2, x0 + 7, y0 + 4, "d", "n")
    for row in range(3):
        for col in range(3):
            kx, ky = x0 + 2 + col * 2, y0 + 7 + row * 2
            cv.dot(kx, ky, "d")
    cv.dot(x0 + 7, y0 + 11, "r")


def printer(cv, x0, y0, w=16):
    """A printer with a sheet coming out on top."""
    cv.box(x0 + 4, y0 + 1, x0 + w - 5, y0 + 6, "k", "w")
    cv.line(x0 + 6, y0 + 3, x0 + w - 7, y0 + 3, "g")
    cv.box(x0 + 1, y0 + 6, x0 + w - 2, y0 + 12, "k", "l")
    cv.fill(x0 + 2, y0 + 11, x0 + w - 3, y0 + 11, "g")
    cv.dot(x0 + w - 4, y0 + 8, "n")
    cv.box(x0 + 4, y0 + 10, x0 + w - 5, y0 + 14, "k", "w")


def icon_input():  # 205: a pencil over a form
    cv = Canvas(16, 16)
    form(cv, 1, 1, 10, 14)
    pencil(cv, 8, 4)
    return cv


def icon_page():  # 206: a small dialog window
    cv = Canvas(16, 16)
    small_window(cv, 1, 2, 14, 13, "l")
    cv.box(3, 6, 12, 8, "g", "w")
    cv.box(9, 10, 12, 11, "d", "l")
    return cv


def icon_calc_output():  # 204: a calculator with a pencil
    cv = Canvas(16, 16)
    calculator(cv, 1, 1)
    pencil(cv, 9, 7)
    return cv


def icon_recalc():  # 203: a calculator
    cv = Canvas(16, 16)
    calculator(cv, 3, 1)
    return cv


def icon_results():  # 202: a window with a grid
    cv = Canvas(16, 16)
    small_window(cv, 1, 2, 14, 13)
    for x in (5, 9):
        cv.line(x, 4, x, 12, "g")
    for y in (6, 9):
        cv.line(2, y, 13, y, "g")
    return cv


def icon_report():  # 207: a printer
    cv = Canvas(16, 16)
    printer(cv, 0, 0)
    return cv


def icon_blank():  # 208: fully transparent
    return Canvas(16, 16)


def icon_program():  # 128: a shaft lined with rings, seen from the side, with its frame
    cv = Canvas(32, 32)
    cv.fill(0, 0, 31, 31, "s")          # the ground
    cv.fill(0, 0, 31, 3, "n")           # grass at the surface
    cv.fill(9, 0, 22, 31, "w")          # the shaft
    for y in range(5, 31, 5):           # reinforcement rings
        cv.fill(8, y, 23, y + 1, "b")
    cv.fill(7, 0, 8, 31, "d")           # the liner plates
    cv.fill(23, 0, 24, 31, "d")
    cv.line(10, 28, 21, 28, "c")         # groundwater in the pit
    cv.box(0, 0, 31, 31, "k")
    return cv


def button_new():
    cv = Canvas(16, 16)
    body = ["kwwwwwwwwwk"] * 9
    cv.rows(2, 1, [
        "kkkkkkk....",
        "kwwwwwkk...",
        "kwwwwwkwk..",
        "kwwwwwkwwk.",
        "kwwwwwkkkkk",
    ] + body + ["kkkkkkkkkkk"])
    return cv


def button_open():
    cv = Canvas(16, 16)
    cv.box(1, 2, 6, 4, "k", "y")
    cv.box(1, 4, 12, 12, "k", "y")
    cv.rows(1, 7, [
        "....kkkkkkkkkkk",
        "...kooooooooook",
        "..kooooooooook.",
        ".kooooooooook..",
        "kooooooooook...",
        "kkkkkkkkkkkk...",
    ])
    return cv


def button_save():
    cv = Canvas(16, 16)
    cv.box(1, 1, 14, 14, "k", "b")
    cv.box(3, 1, 12, 7, "k", "w")
    cv.line(5, 3, 10, 3, "g")
    cv.line(5, 5, 10, 5, "g")
    cv.box(4, 10, 11, 14, "k", "l")
    cv.fill(5, 11, 6, 13, "d")
    return cv


def button_report():
    cv = Canvas(16, 16)
    printer(cv, 0, 0)
    cv.dot(6, 12, "g")
    cv.dot(8, 12, "g")
    return cv


def button_about():
    cv = Canvas(16, 16)
    cv.box(2, 2, 13, 13, "b", "c")
    cv.rows(5, 4, [
        ".kkkk.",
        "kk..kk",
        "....kk",
        "...kk.",
        "..kk..",
        "......",
        "..kk..",
    ])
    return cv


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    pictures = {
        "zelkora.png": icon_program(),
        "tree_input.png": icon_input(),
        "tree_page.png": icon_page(),
        "tree_calc_output.png": icon_calc_output(),
        "tree_recalc.png": icon_recalc(),
        "tree_results.png": icon_results(),
        "tree_report.png": icon_report(),
        "tree_blank.png": icon_blank(),
    }
    # The toolbar's buttons in the order of its commands: new, open, save, report, about.
    buttons = [button_new(), button_open(), button_save(), button_report(), button_about()]
    strip = Canvas(16 * len(buttons), 16)
    for i, b in enumerate(buttons):
        strip.paste(b, 16 * i, 0)
    pictures["toolbar.png"] = strip
    for name, cv in pictures.items():
        cv.png(os.path.join(here, name))


if __name__ == "__main__":
    main()
