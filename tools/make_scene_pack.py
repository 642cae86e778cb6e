#!/usr/bin/env python3
"""Turns a scene pack's text grids into its PNG files, or checks that the PNG files are theirs.

    make_scene_pack.py GRIDS PACK           writes PACK/<clip>.png for each GRIDS/<clip>.txt
    make_scene_pack.py GRIDS PACK --check   exit 1, naming each file, when a PNG is not its grid's

GRIDS/palette.txt gives each character its colour, one a line: "k 2b2b2b", or with an alpha
"Y ffe68080"; "." is always transparent. A clip's grid file holds its frames one after the other,
each after a line "frame", all of one size; its PNG holds them side by side, left to right, as a
scene.ini clip line counts them. Lines starting with "#" are comments. The PNGs are 8-bit RGBA
with no filter, so that the same grids always give the same bytes.
"""
import pathlib
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def fail(message):
    sys.exit(f"make_scene_pack.py: {message}")


def read_palette(path):
    colours = {".": (0, 0, 0, 0)}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        key, _, value = line.partition(" ")
        value = value.strip()
        if len(key) != 1 or key == "." or len(value) not in (6, 8):
            fail(f"{path} line {number}: write a character, a blank and RRGGBB or RRGGBBAA")
        rgba = bytes.fromhex(value if len(value) == 8 else value + "ff")
        colours[key] = tuple(rgba)
    return colours


def read_frames(path, colours):
    frames = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.startswith("#"):
            continue
        if line == "frame":
            frames.append([])
            continue
        if not frames:
            fail(f"{path} line {number}: a grid starts with a line \"frame\"")
        unknown = set(line) - colours.keys()
        if unknown:
            fail(f"{path} line {number}: no colour in palette.txt for {''.join(sorted(unknown))}")
        frames[-1].append(line)
    sizes = {(len(frame[0]) if frame else 0, len(frame)) for frame in frames}
    if not frames or len(sizes) != 1 or any(len(row) != len(frame[0]) for frame in frames for row in frame):
        fail(f"{path}: every frame must have rows of one width and the same size as the others")
    return frames


def sheet_rows(frames, colours):
    """The sheet's rows of RGBA bytes, the frames side by side."""
    return [b"".join(bytes(colours[c]) for frame in frames for c in frame[y]) for y in range(len(frames[0]))]


def chunk(kind, data=b""):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png_bytes(rows):
    width, height = len(rows[0]) // 4, len(rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    pixels = b"".join(b"\x00" + row for row in rows)
    return SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def png_rows(data):
    """The rows of a PNG this script writes (8-bit RGBA, no filter, no interlace); None for another."""
    if not data.startswith(SIGNATURE):
        return None
    at, header, idat = len(SIGNATURE), None, b""
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    if not header or header[2:] != (8, 6, 0, 0, 0):
        return None
    width, height = header[:2]
    try:
        raw = zlib.decompress(idat)
    except zlib.error:
        return None
    stride = 1 + 4 * width
    if len(raw) != stride * height or any(raw[y * stride] != 0 for y in range(height)):
        return None
    return [raw[y * stride + 1:(y + 1) * stride] for y in range(height)]


def main(args):
    if len(args) not in (2, 3) or (len(args) == 3 and args[2] != "--check"):
        fail("usage: make_scene_pack.py GRIDS PACK [--check]")
    grids, pack = pathlib.Path(args[0]), pathlib.Path(args[1])
    colours = read_palette(grids / "palette.txt")
    differ = []
    for grid in sorted(grids.glob("*.txt")):
        if grid.name == "palette.txt":
            continue
        rows = sheet_rows(read_frames(grid, colours), colours)
        target = pack / (grid.stem + ".png")
        if len(args) == 3:
            if not target.is_file() or png_rows(target.read_bytes()) != rows:
                differ.append(target.name)
        else:
            target.write_bytes(png_bytes(rows))
    if differ:
        fail(f"not made from the grids of {grids}: {', '.join(differ)} (run it without --check)")


if __name__ == "__main__":
    main(sys.argv[1:])
