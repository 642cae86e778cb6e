#!/usr/bin/env python3
"""Packs the release archive brindlework-<version>-win64.zip from a built brindlework.exe.

    make_dist_zip.py SOURCE_DIR EXE OUT_DIR

The version comes from SOURCE_DIR/VERSION; the sample scene pack res/scenes/office goes under
scenes/office/, as it is installed beside the settings file; the guides are res/guide.zh-CN.txt.in
and its English twin res/guide.en.txt.in with the version filled in, written for Notepad (UTF-8
with a byte-order mark, CRLF line ends). The same inputs always give the same bytes: the entries in
a fixed order, each dated SOURCE_DATE_EPOCH (UTC) with the same permissions, no extra fields and no
comment; the Chinese guide's name is stored as UTF-8 with the UTF-8 flag set, so that every unzip
tool keeps it.
"""
import hashlib
import os
import sys
import time
import zipfile
from pathlib import Path

# Each guide by its name in the archive and its source under res/.
GUIDES = [("使用说明.txt", "guide.zh-CN.txt.in"), ("Guide.txt", "guide.en.txt.in")]
# A ZIP entry cannot be dated before 1980.
EARLIEST_ZIP_TIME = 315532800


def read_version(source):
    """Its form was checked when CMake configured the build of the program."""
    return (source / "VERSION").read_text(encoding="ascii").strip()


def for_notepad(text):
    return text.replace("\r\n", "\n").replace("\n", "\r\n").encode("utf-8")


def guide(source, template_name, version):
    template = (source / "res" / template_name).read_text(encoding="utf-8")
    return b"\xef\xbb\xbf" + for_notepad(template.replace("@VERSION@", version))


def licence(source):
    """The project's licence, then that of the data the program carries."""
    project = (source / "LICENSE").read_text(encoding="utf-8")
    holidays = (source / "res" / "licenses" / "chinese-days-LICENSE.txt").read_text(encoding="utf-8")
    return for_notepad(
        "brindlework\n\n" + project + "\n" + "-" * 78 + "\n\n"
        "The table of China's public holidays and make-up working days built into brindlework.exe\n"
        "is generated from the npm package chinese-days, which is published under this licence:\n\n" + holidays)


def sample_pack(source):
    """The project's own scene pack: scene.ini, then its pictures by name."""
    folder = source / "res" / "scenes" / "office"
    files = [folder / "scene.ini"] + sorted(folder.glob("*.png"))
    return [(f"scenes/office/{path.name}", path.read_bytes()) for path in files]


def checksums(entries):
    """In the form `sha256sum -c SHA256SUMS` reads."""
    return "".join(f"{hashlib.sha256(data).hexdigest()}  {name}\n" for name, data in entries).encode("utf-8")


def entry_time():
    epoch = os.environ.get("SOURCE_DATE_EPOCH", "")
    if not epoch.isdigit():
        sys.exit("make_dist_zip.py: SOURCE_DATE_EPOCH must be set to the commit's time (seconds since 1970)")
    return time.gmtime(max(int(epoch), EARLIEST_ZIP_TIME))[:6]


def write_zip(path, entries, date_time):
    partial = path.with_name(path.name + ".partial")
    with zipfile.ZipFile(partial, "w") as archive:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 3  # Unix, so that the permissions below are what a reader sees
            info.external_attr = 0o100644 << 16
            archive.writestr(info, data, compresslevel=9)
    os.replace(partial, path)


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: make_dist_zip.py SOURCE_DIR EXE OUT_DIR")
    source, exe, out = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    version = read_version(source)
    entries = [
        ("brindlework.exe", exe.read_bytes()),
        *((name, guide(source, template_name, version)) for name, template_name in GUIDES),
        ("LICENSE", licence(source)),
    ] + sample_pack(source)
    entries.append(("SHA256SUMS", checksums(entries)))
    out.mkdir(parents=True, exist_ok=True)
    path = out / f"brindlework-{version}-win64.zip"
    write_zip(path, entries, entry_time())
    print(path)


if __name__ == "__main__":
    main()
