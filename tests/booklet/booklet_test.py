#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zyrkonada team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The replay tool's booklet read back by poppler: page count, A4 pages, and a page rendered at 384 dpi (four dots
a screen pixel; poppler smooths images it scales less) whose first picture is the title screen's
high-contrast shot in grey, pixel for pixel: each colour as the sRGB grey of its WCAG 2 relative luminance,
each pixel a sharp block.
Exits 77 (skipped) when pdfinfo or pdftoppm is missing."""
import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

# 86 stops of the tour and the end screen, two pictures a page, after the title page and the contents.
EXPECTED_PAGES = 2 + (86 + 1 + 1) // 2
A4_SIZE = "595.276 x 841.89 pts (A4)"
# The first picture of a page: its top left corner in points; a screen pixel is 0.75 pt.
PICTURE_AT_PT = (57.0, 30.0)
DPI = 384
DOTS_PER_PIXEL = 4


def read_png(path):
    """A palette or RGB PNG as rows of (r, g, b); only what libpng writes for the shots."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, palette = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    channels = 3 if colour_type == 2 else 1
    bits = depth * channels
    stride = (width * bits + 7) // 8
    step = max(1, bits // 8)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b = previous[i]
            c = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        previous = line
        if colour_type == 2:
            rows.append([tuple(line[3 * x:3 * x + 3]) for x in range(width)])
        else:
            per_byte = 8 // depth
            indices = [(line[x // per_byte] >> (8 - depth * (x % per_byte + 1))) & ((1 << depth) - 1)
                       for x in range(width)]
            rows.append([palette[i] for i in indices])
    return rows


def luminance(rgb):
    """WCAG 2 relative luminance."""
    def linear(v):
        c = v / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def grey(rgb):
    """The sRGB grey of the colour's luminance, as a printer given grey prints it."""
    y = luminance(rgb)
    s = 12.92 * y if y <= 0.0031308 else 1.055 * y ** (1 / 2.4) - 0.055
    v = round(min(max(s, 0.0), 1.0) * 255)
    return (v, v, v)


def read_ppm(path):
    """A binary PPM as (width, height, pixel bytes)."""
    data = open(path, "rb").read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P6", path
    return int(fields[1]), int(fields[2]), data[pos + 1:]


def pdf_info(path):
    out = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    return dict(line.split(":", 1) for line in out.splitlines() if ":" in line)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--replay", required=True)
    args = parser.parse_args()
    for tool in ("pdfinfo", "pdftoppm"):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed (poppler-utils; scripts/install-deps.sh installs it)")
            return 77
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        pdf = os.path.join(tmp, "booklet.pdf")
        run = subprocess.run([args.replay, "--booklet", pdf], capture_output=True, text=True)
        if run.returncode != 0:
            print(f"--booklet ended with {run.returncode}: {run.stderr}")
            return 1
        info = pdf_info(pdf)
        if info.get("Pages", "").strip() != str(EXPECTED_PAGES):
            failures.append(f"pages: {info.get('Pages')}, expected {EXPECTED_PAGES}")
        if info.get("Page size", "").strip() != A4_SIZE:
            failures.append(f"page size: {info.get('Page size')}, expected {A4_SIZE}")
        last = subprocess.run(["pdfinfo", "-f", "1", "-l", str(EXPECTED_PAGES), pdf], capture_output=True,
                              text=True).stdout
        sizes = {line.split(":", 1)[1].strip() for line in last.splitlines()
                 if line.startswith("Page") and " size:" in line}
        if sizes != {A4_SIZE}:
            failures.append(f"page sizes: {sorted(sizes)}")

        shots = os.path.join(tmp, "shots")
        subprocess.run([args.replay, "--contrast", "high", "--shots", shots, "shot:title"], check=False)
        shot = read_png(os.path.join(shots, "title.png"))
        # The picture and a margin of one pixel around it, cut from page 3.
        left, top = round(PICTURE_AT_PT[0] * DPI / 72) - DOTS_PER_PIXEL, round(PICTURE_AT_PT[1] * DPI / 72) - DOTS_PER_PIXEL
        width, height = (len(shot[0]) + 2) * DOTS_PER_PIXEL, (len(shot) + 2) * DOTS_PER_PIXEL
        subprocess.run(["pdftoppm", "-r", str(DPI), "-f", "3", "-l", "3", "-x", str(left), "-y", str(top), "-W",
                        str(width), "-H", str(height), pdf, os.path.join(tmp, "page")], check=True)
        w, h, dots = read_ppm(os.path.join(tmp, "page-03.ppm"))
        def dot(x, y):
            i = 3 * (y * w + x)
            return tuple(dots[i:i + 3])
        differ, blurred = [], 0
        for y, row in enumerate(shot):
            for x, colour in enumerate(row):
                block = [dot((x + 1) * DOTS_PER_PIXEL + dx, (y + 1) * DOTS_PER_PIXEL + dy)
                         for dx in (0, DOTS_PER_PIXEL - 1) for dy in (0, DOTS_PER_PIXEL - 1)]
                want = grey(colour)
                if any(abs(a - b) > 1 for a, b in zip(block[0], want)):
                    differ.append((x, y, block[0], want))
                blurred += any(b != block[0] for b in block)
        if differ:
            x, y, got, want = differ[0]
            failures.append(f"page 3's first picture differs from the title shot in grey at {len(differ)} pixels, "
                            f"first ({x}, {y}): {got}, shot {shot[y][x]} in grey {want}")
        if blurred:
            failures.append(f"{blurred} pixels of page 3's first picture are not one colour across their block")
        # Around the picture the page stays white paper.
        if dot(1, 1) != (255, 255, 255):
            failures.append(f"page 3 beside the picture: {dot(1, 1)}, expected white")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
