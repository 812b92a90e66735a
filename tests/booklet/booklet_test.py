#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zyrkonada team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The replay tool's booklet read back by poppler: page count, A4 pages, the contents and the answer key as text
(Polish letters, every variant's right option marked, the worked exercise), each picture put in once, the ink
it puts on paper, the date SOURCE_DATE_EPOCH gives, and page 3 rendered at 384 dpi (four dots a screen pixel;
poppler smooths images it scales less): on paper, white wherever the title screen is black; in the screen look,
the title screen's high-contrast shot in grey, pixel for pixel (each colour as the sRGB grey of its WCAG 2
relative luminance), each pixel a sharp block.
Exits 77 (skipped) when pdfinfo, pdftoppm, pdftotext or pdfimages is missing."""
import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

# 86 stops of the tour and the end screen, two pictures a page, after the title page and the contents; then
# the answer key.
KEY_PAGE = 2 + (86 + 1 + 1) // 2 + 1
KEY_PAGES = 3
EXPECTED_PAGES = KEY_PAGE + KEY_PAGES - 1
# On white paper the lesson's ink covers at most this share of the pages, on average.
MOST_INK = 0.10
EPOCH = "1700000000"
EPOCH_DATE = "Tue Nov 14 22:13:20 2023 UTC"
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


def read_pnm(path, magic):
    """A binary PPM (magic P6) or PGM (P5) as (width, height, pixel bytes)."""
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
    assert fields[0] == magic, path
    return int(fields[1]), int(fields[2]), data[pos + 1:]


def pdf_info(path):
    out = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    return dict(line.split(":", 1) for line in out.splitlines() if ":" in line)


def text_of(pdf, first, last):
    return subprocess.run(["pdftotext", "-f", str(first), "-l", str(last), pdf, "-"], capture_output=True,
                          text=True, check=True).stdout


def ink_share(pdf, tmp):
    """The average share of ink over every page, rendered in grey at 24 dpi."""
    prefix = os.path.join(tmp, "ink")
    subprocess.run(["pdftoppm", "-gray", "-r", "24", pdf, prefix], check=True)
    total, count = 0, 0
    for name in sorted(os.listdir(tmp)):
        if name.startswith("ink") and name.endswith(".pgm"):
            _, _, dots = read_pnm(os.path.join(tmp, name), b"P5")
            total += sum(255 - d for d in dots) / 255
            count += len(dots)
    return total / count


def picture_dots(pdf, tmp, shot, name):
    """Page 3's first picture with a margin of one pixel around it, at DPI; a function of dot (x, y)."""
    left, top = round(PICTURE_AT_PT[0] * DPI / 72) - DOTS_PER_PIXEL, round(PICTURE_AT_PT[1] * DPI / 72) - DOTS_PER_PIXEL
    width, height = (len(shot[0]) + 2) * DOTS_PER_PIXEL, (len(shot) + 2) * DOTS_PER_PIXEL
    subprocess.run(["pdftoppm", "-r", str(DPI), "-f", "3", "-l", "3", "-x", str(left), "-y", str(top), "-W",
                    str(width), "-H", str(height), pdf, os.path.join(tmp, name)], check=True)
    w, h, dots = read_pnm(os.path.join(tmp, name + "-03.ppm"), b"P6")
    def dot(x, y):
        i = 3 * (y * w + x)
        return tuple(dots[i:i + 3])
    return dot


def check_text(pdf, failures):
    front = text_of(pdf, 1, 2)
    for words in ("Spis treści", "Ćwiczenie", "Ciepło właściwe", "Każda strona lekcji", "Klucz odpowiedzi",
                  f"str. {KEY_PAGE}"):
        if words not in front:
            failures.append(f"the title page and contents lack \"{words}\"")
    if not text_of(pdf, KEY_PAGE, KEY_PAGE).lstrip().startswith("Klucz odpowiedzi"):
        failures.append(f"page {KEY_PAGE} does not start the answer key")
    key = text_of(pdf, KEY_PAGE, EXPECTED_PAGES)
    marked = key.count("poprawna odpowiedź")
    if marked != 30:
        failures.append(f"the key marks {marked} right options, expected one for each of the 30 variants")
    for q in range(1, 11):
        for v in range(1, 4):
            if f"Pytanie {q}, wariant {v}:" not in key:
                failures.append(f"the key lacks question {q}, variant {v}")
    # The exercise as the tour worked it: water 1 kg at 20 C, copper 1 kg at 100 C, 4186 and 385 J/(kg C).
    t = (385 * 1 * 100 + 4186 * 1 * 20) / (385 * 1 + 4186 * 1)
    for words in ("c₁·m₁·(t₁ − t) = c₂·m₂·(t − t₂)", f"≈ {t:.1f} °C", f"program obliczył {t:.1f} °C"):
        if words not in key:
            failures.append(f"the key's worked exercise lacks \"{words}\"")


def check_english(replay, tmp, failures):
    """--lang en: the same pages, the booklet's own words in English too, not one Polish letter left."""
    pdf = os.path.join(tmp, "english.pdf")
    run = subprocess.run([replay, "--lang", "en", "--booklet", pdf], capture_output=True, text=True)
    if run.returncode != 0:
        failures.append(f"--lang en --booklet ended with {run.returncode}: {run.stderr}")
        return
    if pdf_info(pdf).get("Pages", "").strip() != str(EXPECTED_PAGES):
        failures.append(f"the English booklet has {pdf_info(pdf).get('Pages')} pages, expected {EXPECTED_PAGES}")
    front = text_of(pdf, 1, 2)
    for words in ("Contents", "Specific heat capacity", "Every page of the lesson", "Answer key", f"p. {KEY_PAGE}"):
        if words not in front:
            failures.append(f"the English title page and contents lack \"{words}\"")
    whole = text_of(pdf, 1, EXPECTED_PAGES)
    if "Heat balance: The heat balance equation, pause 1 of 2" not in whole:
        failures.append("the English captions lack \"Heat balance: The heat balance equation, pause 1 of 2\"")
    if whole.count("the right answer") != 30:
        failures.append(f"the English key marks {whole.count('the right answer')} right options, expected 30")
    polish = sorted({c for c in whole if c in "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"})
    if polish:
        failures.append(f"the English booklet prints Polish letters: {''.join(polish)}")


def check_screen_look(replay, tmp, failures):
    pdf = os.path.join(tmp, "screen.pdf")
    run = subprocess.run([replay, "--booklet", pdf, "--booklet-look", "screen"], capture_output=True, text=True)
    if run.returncode != 0:
        failures.append(f"--booklet-look screen ended with {run.returncode}: {run.stderr}")
        return
    shots = os.path.join(tmp, "high")
    subprocess.run([replay, "--contrast", "high", "--shots", shots, "shot:title"], check=False)
    shot = read_png(os.path.join(shots, "title.png"))
    dot = picture_dots(pdf, tmp, shot, "screen")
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


def check_pictures_once(pdf, tmp, failures):
    """A picture the tour shows twice is one image object drawn twice: pdfimages lists each image drawn with
    its object, and extracts it, so equal pixels must come from one object."""
    listed = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, text=True).stdout.splitlines()[2:]
    objects = [line.split()[10] for line in listed]
    folder = os.path.join(tmp, "images")
    os.mkdir(folder)
    subprocess.run(["pdfimages", "-png", pdf, os.path.join(folder, "i")], check=True)
    extracted = sorted(os.listdir(folder))
    if len(extracted) != len(objects):
        failures.append(f"pdfimages extracted {len(extracted)} images of the {len(objects)} it lists")
        return
    by_pixels = {}
    for name, number in zip(extracted, objects):
        by_pixels.setdefault(open(os.path.join(folder, name), "rb").read(), set()).add(number)
    for numbers in by_pixels.values():
        if len(numbers) > 1:
            failures.append(f"one picture is held by the image objects {sorted(numbers)}")
    if len(by_pixels) == len(objects):
        failures.append("no picture is drawn twice: the tour's equal pictures are not put in once")


def check_paper(replay, pdf, tmp, failures):
    """Wherever the title screen is black, the paper stays white; elsewhere there is ink."""
    shots = os.path.join(tmp, "standard")
    subprocess.run([replay, "--shots", shots, "shot:title"], check=False)
    shot = read_png(os.path.join(shots, "title.png"))
    dot = picture_dots(pdf, tmp, shot, "paper")
    inked_black, blank_colour = 0, 0
    for y, row in enumerate(shot):
        for x, colour in enumerate(row):
            got = dot((x + 1) * DOTS_PER_PIXEL + 1, (y + 1) * DOTS_PER_PIXEL + 1)
            if colour == (0, 0, 0):
                inked_black += got != (255, 255, 255)
            else:
                blank_colour += got == (255, 255, 255)
    if inked_black:
        failures.append(f"{inked_black} pixels black on screen are inked on paper")
    if blank_colour:
        failures.append(f"{blank_colour} pixels the title draws in colour print as blank paper")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--replay", required=True)
    args = parser.parse_args()
    for tool in ("pdfinfo", "pdftoppm", "pdftotext", "pdfimages"):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed (poppler-utils; scripts/install-deps.sh installs it)")
            return 77
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        dated = dict(os.environ, SOURCE_DATE_EPOCH=EPOCH, TZ="UTC")
        pdf, again = os.path.join(tmp, "booklet.pdf"), os.path.join(tmp, "again.pdf")
        for path in (pdf, again):
            run = subprocess.run([args.replay, "--booklet", path], capture_output=True, text=True, env=dated)
            if run.returncode != 0:
                print(f"--booklet ended with {run.returncode}: {run.stderr}")
                return 1
        if open(pdf, "rb").read() != open(again, "rb").read():
            failures.append("two booklets with the same SOURCE_DATE_EPOCH differ")
        info = pdf_info(pdf)
        if info.get("CreationDate", "").strip() != EPOCH_DATE:
            failures.append(f"CreationDate: {info.get('CreationDate')}, expected {EPOCH_DATE}")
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
        check_text(pdf, failures)
        ink = ink_share(pdf, tmp)
        print(f"ink on paper: {ink:.1%} of the pages on average")
        if ink > MOST_INK:
            failures.append(f"the booklet inks {ink:.1%} of its pages, more than {MOST_INK:.0%}")
        check_pictures_once(pdf, tmp, failures)
        check_paper(args.replay, pdf, tmp, failures)
        check_screen_look(args.replay, tmp, failures)
        check_english(args.replay, tmp, failures)
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
