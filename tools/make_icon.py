#!/usr/bin/env python3
"""Draws the program icon from its own pixel rows and writes it as a Windows .ico file, or, with
--motif, writes those rows and the drawing's figures as a C++ header for the renderer, which draws
the same icon at any size the notification area asks for (src/render/program_icon.cpp).

A golden hoe leaning over a strip of grass on brown soil, on a dark slate-blue rounded square,
in the seven sizes the program asks for. Every entry is a 32-bit image with alpha; the motif is
scaled by whole pixels so that it stays crisp pixel art at every size. Entries up to 32 pixels
(the notification area's) are bitmaps; the larger ones are 8-bit RGBA PNG files, which Windows
reads since Vista, and a fifth of the size (Wine reads no 16-bit one) without a time chunk, so that the same script always writes the
same bytes.
"""
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 64, 128, 256)
LARGEST_BITMAP = 32
BACKGROUND = (0x34, 0x40, 0x5E)
MOTIF_SHARE = 0.75  # of the icon's side, rounded down to whole pixels a motif cell
CORNER_SHARE = 0.2  # the rounded square's corner radius, of the icon's side
SAMPLES = 4  # a pixel's coverage by the rounded square: SAMPLES x SAMPLES points

# One character per pixel; '.' lets the background show through.
MOTIF = (
    "............",
    "........YGG.",
    ".......HYGGG",
    "......HH..GG",
    ".....HH....G",
    "....HH......",
    "...HH.......",
    "..HH........",
    ".HH.L...L.L.",
    "gLgggLggLggg",
    "ssdsssdssdss",
    "sdssdsssdssd",
)
COLOURS = {
    "Y": (0xFF, 0xF2, 0xA3),  # blade highlight
    "G": (0xFF, 0xC9, 0x33),  # blade
    "H": (0xD9, 0x9A, 0x2B),  # handle
    "g": (0x4E, 0x9A, 0x3A),  # grass
    "L": (0x8B, 0xCB, 0x4F),  # grass tips
    "s": (0x8A, 0x5A, 0x34),  # soil
    "d": (0x5E, 0x3B, 0x22),  # darker soil
}


def rounded_square_coverage(size, x, y, samples=SAMPLES):
    """How much of pixel (x, y) the rounded square covers, from 0 to 1."""
    radius = size * CORNER_SHARE
    inside = 0
    for sy in range(samples):
        for sx in range(samples):
            px = x + (sx + 0.5) / samples
            py = y + (sy + 0.5) / samples
            cx = min(max(px, radius), size - radius)
            cy = min(max(py, radius), size - radius)
            if (px - cx) ** 2 + (py - cy) ** 2 <= radius * radius:
                inside += 1
    return inside / (samples * samples)


def draw(size):
    """Rows of (r, g, b, a), top row first."""
    scale = max(1, int(size * MOTIF_SHARE) // len(MOTIF))
    offset = (size - scale * len(MOTIF)) // 2
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            alpha = round(255 * rounded_square_coverage(size, x, y))
            colour = BACKGROUND
            mx, my = (x - offset) // scale, (y - offset) // scale
            if 0 <= x - offset < scale * len(MOTIF) and 0 <= y - offset < scale * len(MOTIF):
                colour = COLOURS.get(MOTIF[my][mx], BACKGROUND)
            row.append(colour + (alpha,))
        rows.append(row)
    return rows


def bitmap_entry(size):
    """A BITMAPINFOHEADER image: colour rows bottom-up in BGRA, then an all-clear AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for row in reversed(draw(size)):
        for r, g, b, a in row:
            pixels += bytes((b, g, r, a))
    mask_row = ((size + 31) // 32) * 4
    return header + bytes(pixels) + bytes(mask_row * size)


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_entry(size):
    """An 8-bit RGBA PNG: each row unfiltered, top row first."""
    rows = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in draw(size))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", zlib.compress(rows, 9))
            + png_chunk(b"IEND", b""))


def icon_file():
    images = [bitmap_entry(size) if size <= LARGEST_BITMAP else png_entry(size) for size in SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(SIZES, images):
        side = size % 256  # 256 is written as 0
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return directory + b"".join(images)


def hex_colour(colour):
    return "0x%02X%02X%02X" % colour


def motif_header():
    """The motif and the drawing's figures as C++ constants."""
    rows = "".join('    "%s",\n' % row for row in MOTIF)
    colours = "".join("    {'%s', %s},\n" % (key, hex_colour(value)) for key, value in COLOURS.items())
    return (
        "// Written by tools/make_icon.py --motif: the program icon's rows and figures, drawn by\n"
        "// src/render/program_icon.cpp as the script draws the icon file.\n"
        "#pragma once\n#include <array>\n#include <cstdint>\n#include <string_view>\n#include <utility>\n\n"
        "inline constexpr std::array<std::string_view, %d> programIconMotif{\n%s};\n" % (len(MOTIF), rows)
        + "inline constexpr std::pair<char, std::uint32_t> programIconColours[] = {\n%s};\n" % colours
        + "inline constexpr std::uint32_t programIconBackground = %s;\n" % hex_colour(BACKGROUND)
        + "inline constexpr double programIconMotifShare = %r;\n" % MOTIF_SHARE
        + "inline constexpr double programIconCornerShare = %r;\n" % CORNER_SHARE
        + "inline constexpr int programIconSamples = %d;\n" % SAMPLES
    )


if __name__ == "__main__":
    if sys.argv[1] == "--motif":
        with open(sys.argv[2], "w", encoding="ascii", newline="\n") as out:
            out.write(motif_header())
    else:
        with open(sys.argv[1], "wb") as out:
            out.write(icon_file())
