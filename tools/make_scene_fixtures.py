#!/usr/bin/env python3
"""Writes the PNG files the scene-pack tests read: one small picture of every kind a pack may hold
(each colour type and bit depth accepted, with and without tRNS, with the colour-management chunks
that must be taken out, rows under every filter), the damaged and refused files, and the tiny test
pack's frames.

    make_scene_fixtures.py REPOSITORY

The pictures' samples are written out here by hand, and the tests hold the pixels they must decode
to, so that the two are never made one from the other. The same script always writes the same bytes.
"""
import pathlib
import struct
import sys
import zlib

from make_scene_pack import SIGNATURE, chunk


def header(width, height, depth, colour_type, interlace=0):
    return chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, interlace))


def packed(samples, depth):
    """One row of samples of `depth` bits, packed from the high bit, the last byte padded."""
    if depth == 8:
        return bytes(samples)
    row = bytearray()
    per_byte = 8 // depth
    for start in range(0, len(samples), per_byte):
        byte = 0
        group = samples[start:start + per_byte]
        for i, sample in enumerate(group):
            byte |= sample << (8 - depth * (i + 1))
        row.append(byte)
    return bytes(row)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def filtered(row, previous, kind, step):
    """A row of bytes under filter `kind` (0 none, 1 sub, 2 up, 3 average, 4 Paeth)."""
    out = bytearray([kind])
    for i, x in enumerate(row):
        a = row[i - step] if i >= step else 0
        b = previous[i]
        c = previous[i - step] if i >= step else 0
        predictor = (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]
        out.append((x - predictor) & 0xFF)
    return bytes(out)


def image_data(rows, depth, channels, filters=None):
    step = max(1, depth * channels // 8)
    previous = bytes(len(packed(rows[0], depth)))
    raw = b""
    for y, samples in enumerate(rows):
        row = packed(samples, depth)
        raw += filtered(row, previous, filters[y] if filters else 0, step)
        previous = row
    return chunk(b"IDAT", zlib.compress(raw, 9))


CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def png(rows, depth, colour_type, extra=b"", filters=None, interlace=0):
    """`rows` of samples, each pixel's channels one after another; `extra` chunks before IDAT."""
    channels = CHANNELS[colour_type]
    width = len(rows[0]) // channels
    return (SIGNATURE + header(width, len(rows), depth, colour_type, interlace) + extra +
            image_data(rows, depth, channels, filters) + chunk(b"IEND"))


def palette(*colours):
    return chunk(b"PLTE", b"".join(bytes(c) for c in colours))


def trns(data):
    return chunk(b"tRNS", data)


RGB_ROWS = [[0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0x10, 0x20, 0x30],
            [0x12, 0x34, 0x56, 0xFE, 0xDC, 0xBA, 0, 0, 0, 0xFF, 0xFF, 0xFF]]
# A linear gamma alone, which a decoder would correct for; and every colour-management chunk, each
# saying something a decoder might act on: that gamma, other primaries, an sRGB intent and a profile.
LINEAR_GAMMA = chunk(b"gAMA", struct.pack(">I", 100000))
COLOUR_CHUNKS = (LINEAR_GAMMA +
                 chunk(b"cHRM", struct.pack(">8I", 31270, 32900, 64000, 33000, 30000, 60000, 15000, 6000)) +
                 chunk(b"sRGB", b"\x00") +
                 chunk(b"iCCP", b"profile\x00\x00" + zlib.compress(b"\x00" * 128)))


def accepted():
    grey2 = [[0, 1, 2, 3], [3, 2, 1, 0]]
    return {
        "grey1.png": png([[1, 0, 1, 1, 0], [0, 1, 0, 0, 1]], 1, 0),
        "grey2.png": png(grey2, 2, 0),
        "grey4.png": png([[0, 5, 10, 15], [1, 2, 3, 4]], 4, 0),
        "grey8.png": png([[0, 64, 128, 255], [1, 2, 254, 200]], 8, 0),
        "grey2-trns.png": png(grey2, 2, 0, trns(struct.pack(">H", 1))),
        "grey8-trns.png": png([[0, 64, 128, 255], [128, 2, 254, 200]], 8, 0, trns(struct.pack(">H", 128))),
        "rgb8.png": png(RGB_ROWS, 8, 2),
        "rgb8-trns.png": png(RGB_ROWS, 8, 2, trns(struct.pack(">HHH", 0x10, 0x20, 0x30))),
        "rgb8-colour-chunks.png": png(RGB_ROWS, 8, 2, COLOUR_CHUNKS),
        "rgb8-linear.png": png(RGB_ROWS, 8, 2, LINEAR_GAMMA),
        "palette1.png": png([[0, 1, 1], [1, 0, 0]], 1, 3, palette((0xFF, 0, 0), (0, 0x80, 0xFF)) + trns(b"\x00")),
        "palette2.png": png([[0, 1, 2, 3], [3, 3, 0, 1]], 2, 3,
                            palette((0xFF, 0xFF, 0xFF), (0x11, 0x22, 0x33), (0, 0xFF, 0), (0x80, 0x40, 0x20)) +
                            trns(b"\x80\xff\x00")),
        "palette4.png": png([[0, 7, 8, 15], [1, 2, 3, 4]], 4, 3,
                            palette(*[(i * 16, 255 - i * 16, i) for i in range(16)])),
        "palette8.png": png([[0, 1, 2, 200], [200, 2, 1, 0]], 8, 3,
                            palette(*[(i, i, 255 - i) for i in range(201)]) + trns(b"\x40\xc0")),
        "grey-alpha8.png": png([[0x20, 0xFF, 0xFF, 0x80, 0x60, 0], [0, 0, 0xFF, 0xFF, 0x10, 0x33]], 8, 4),
        "rgba8-filters.png": png([[0xFF, 0, 0, 0xFF, 0, 0xFF, 0, 0x80, 0, 0, 0xFF, 0],
                                  [0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xA0, 0xB0, 0xC0],
                                  [0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0x80, 0x80, 0x80, 0, 0, 0, 0xFF],
                                  [0x01, 0x02, 0x03, 0x04, 0xFE, 0xFD, 0xFC, 0xFB, 0x7F, 0x80, 0x81, 0x82]],
                                 8, 6, filters=[1, 2, 3, 4]),
    }


def refused():
    good = png(RGB_ROWS, 8, 2)
    idat = good.index(b"IDAT") - 4
    idat_length = struct.unpack(">I", good[idat:idat + 4])[0]
    idat_end = idat + 12 + idat_length
    bad_crc = bytearray(good)
    bad_crc[idat + 8] ^= 0x01
    damaged_data = (good[:idat] + chunk(b"IDAT", b"\x78\x9c\xff\xff\xff\xff") + good[idat_end:])
    return {
        "not-png.png": b"GIF89a" + good[6:],
        "truncated.png": good[:idat + 20],
        "no-iend.png": good[:idat_end],
        "bad-crc.png": bytes(bad_crc),
        "huge.png": SIGNATURE + header(100000, 100000, 8, 6) + chunk(b"IEND"),
        "wide.png": SIGNATURE + header(4097, 1, 8, 6) + chunk(b"IEND"),
        "sixteen-bits.png": SIGNATURE + header(1, 1, 16, 6) + chunk(b"IEND"),
        "interlaced.png": png(RGB_ROWS, 8, 2, interlace=1),
        "rgb4.png": SIGNATURE + header(1, 1, 4, 2) + chunk(b"IEND"),
        "bad-data.png": damaged_data,
    }


def limits():
    """Pictures at the pack's limits and just past them, in 1-bit grey so that they stay small."""
    def grey(width, height, value=1):
        return png([[value] * width] * height, 1, 0)

    clear = png([[0, 0, 0, 0] * 2] * 2, 8, 6)
    return {
        "frame-240x200.png": grey(240, 200),
        "frame-241x200.png": grey(241, 200),
        "frame-240x201.png": grey(240, 201),
        "sheet-4096x1024.png": grey(4096, 1024),
        "dot.png": grey(1, 1),
        "clear.png": clear,
    }


def tiny_pack():
    """Two 8 x 8 frames of a blinking square for `working`, one for `rest`."""
    def frame(fill, eye):
        rows = []
        for y in range(8):
            row = []
            for x in range(8):
                inside = 1 <= x <= 6 and 1 <= y <= 6
                colour = eye if inside and y == 3 and x in (2, 5) else fill if inside else (0, 0, 0, 0)
                row.append(colour)
            rows.append(row)
        return rows

    def sheet(*frames):
        return [[value for f in frames for pixel in f[y] for value in pixel] for y in range(8)]

    body = (0x30, 0x70, 0xC0, 0xFF)
    eyes_open = (0xFF, 0xFF, 0xFF, 0xFF)
    return {
        "working.png": png(sheet(frame(body, eyes_open), frame(body, body)), 8, 6),
        "rest.png": png(sheet(frame((0x60, 0x60, 0x60, 0x80), (0, 0, 0, 0xFF))), 8, 6),
    }


def write(folder, files):
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (folder / name).write_bytes(data)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    write(root / "tests/render/scene_pngs/accepted", accepted())
    write(root / "tests/render/scene_pngs/refused", refused())
    write(root / "tests/render/scene_pngs/limits", limits())
    write(root / "tests/scenes/tiny", tiny_pack())


if __name__ == "__main__":
    main()
