#!/usr/bin/env python3
"""The release archive, as a user and a careful IT department meet it.

    check_dist.py BUILD

Copies the tracked files of this tree twice, into two folders of different depth under
BUILD/dist-check, runs `make dist` in one and then the other and expects the same bytes. Then it reads
the archive: its name and listing, each entry's date, permissions, flags and extra fields (in the
central directory and in the local headers), the checksums, the guide's encoding, the licences,
the program's header and the sample scene pack; and it unpacks the archive into a folder whose path
holds spaces and Chinese characters and runs the program's self-check and the pack's check there
under Wine.
Ends with 0 when all holds, 1 when something does not, 77 when the check cannot run here (the last
line says why).
"""
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import time
import zipfile
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
# Each guide by its name: its heading after "brindlework VERSION", and what it must tell in its own
# words ({first} and {last}: the built-in holiday table's years) besides what both name alike.
GUIDES = {
    "使用说明.txt": ("使用说明", ["开机启动", "退出 brindlework", "内置 {first} 年至 {last} 年的放假安排", "导入放假通知",
                            "收入记录", "打开场景文件夹"]),
    "Guide.txt": ("user's guide", ["Start with Windows", "Exit brindlework",
                                   "holiday arrangements for {first} to {last} are built in", "Import notice…",
                                   "Pay history", "Open scenes folder", "lang=en"]),
}
BOTH_GUIDES_NAME = ["%LOCALAPPDATA%\\Quillmere\\settings.ini", "holidays.txt",
                    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run", "calendar.txt",
                    "history.txt", "%LOCALAPPDATA%\\Quillmere\\scenes\\", "scene=office", "语言 / Language"]
PACK = ["scenes/office/scene.ini"] + [f"scenes/office/{name}.png" for name in ["lunch", "overtime", "rest", "working"]]
LISTING = ["brindlework.exe", *GUIDES, "LICENSE", *PACK, "SHA256SUMS"]
UTF8_NAME_FLAG = 0x800
SKIPPED = 77

problems = []


def expect(condition, what):
    if not condition:
        problems.append(what)
    return condition


def git(*args):
    return subprocess.run(["git", "-C", str(SOURCE), *args], capture_output=True, check=True).stdout


def copy_tracked_files(files, target):
    """The tree as it stands, without anything built or ignored."""
    shutil.rmtree(target, ignore_errors=True)
    for name in files:
        source = SOURCE / name
        if not source.exists() and not source.is_symlink():
            continue  # deleted, not yet committed
        destination = target / name
        destination.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(source, destination, follow_symlinks=False)


def make_dist(copy, epoch, log):
    env = dict(os.environ, SOURCE_DATE_EPOCH=str(epoch))
    for inherited in ["MAKEFLAGS", "MAKELEVEL", "MFLAGS"]:
        env.pop(inherited, None)
    with open(log, "wb") as out:
        return subprocess.run(["make", "-C", str(copy), "dist"], env=env, stdout=out, stderr=subprocess.STDOUT,
                              stdin=subprocess.DEVNULL).returncode


def local_header(data, offset):
    """(flags, extra field length) of the local header at offset."""
    signature, _, flags = struct.unpack_from("<IHH", data, offset)
    extra_length = struct.unpack_from("<H", data, offset + 28)[0]
    return (flags, extra_length) if signature == 0x04034B50 else None


def check_listing(path, version, epoch):
    expect(path.name == f"brindlework-{version}-win64.zip", f"archive named {path.name}")
    data = path.read_bytes()
    with zipfile.ZipFile(path) as archive:
        infos = archive.infolist()
        expect([info.filename for info in infos] == LISTING, f"listing {[info.filename for info in infos]}")
        expect(archive.comment == b"", "an archive comment")
        dated = time.gmtime(epoch)[:6]
        dated = dated[:5] + (dated[5] // 2 * 2,)  # ZIP times count in two seconds
        for info in infos:
            utf8 = any(ord(c) > 127 for c in info.filename)
            expect(info.date_time == dated, f"{info.filename} dated {info.date_time}, not {dated}")
            expect(info.external_attr >> 16 == 0o100644, f"{info.filename} permissions {oct(info.external_attr >> 16)}")
            expect(info.extra == b"", f"{info.filename} has extra fields in the central directory")
            expect(info.flag_bits == (UTF8_NAME_FLAG if utf8 else 0), f"{info.filename} flags {info.flag_bits:#x}")
            expect(local_header(data, info.header_offset) == (info.flag_bits, 0),
                   f"{info.filename}: local header flags or extra fields differ")
        contents = {info.filename: archive.read(info) for info in infos}
    return contents


def check_contents(contents, version, copy_folders):
    sums = "".join(f"{hashlib.sha256(contents[name]).hexdigest()}  {name}\n" for name in LISTING[:-1])
    expect(contents.get("SHA256SUMS", b"").decode("utf-8") == sums, "SHA256SUMS does not match the other entries")

    first, last = built_in_years()
    for name, (heading, own_words) in GUIDES.items():
        facts = [fact.format(first=first, last=last) for fact in own_words] + BOTH_GUIDES_NAME
        check_guide(name, contents.get(name, b""), f"brindlework {version} {heading}", facts)

    for name in PACK:
        expect(contents.get(name) == (SOURCE / "res" / name).read_bytes(), f"{name} is not res/{name}")

    licence = contents.get("LICENSE", b"").decode("utf-8", errors="replace").replace("\r\n", "\n")
    for own in [SOURCE / "LICENSE", SOURCE / "res" / "licenses" / "chinese-days-LICENSE.txt"]:
        expect(own.read_text(encoding="utf-8") in licence, f"LICENSE does not hold {own.relative_to(SOURCE)}")

    exe = contents.get("brindlework.exe", b"\0" * 64)
    pe = struct.unpack_from("<I", exe, 0x3C)[0]
    if expect(exe[:2] == b"MZ" and exe[pe:pe + 4] == b"PE\0\0", "brindlework.exe is not a PE file"):
        timestamp, symbols, symbol_count = struct.unpack_from("<III", exe, pe + 8)
        expect(timestamp == 0, f"brindlework.exe's header is dated {timestamp}")
        expect(symbols == 0 and symbol_count == 0, "brindlework.exe is not stripped")
    for folder in copy_folders:
        for encoding in ["utf-8", "utf-16-le"]:
            expect(str(folder).encode(encoding) not in exe, f"brindlework.exe holds its build path ({encoding})")


def check_guide(name, guide, heading, facts):
    """Written for Notepad, its version filled in, and the facts a user looks for in it."""
    expect(guide.startswith(b"\xef\xbb\xbf"), f"{name} has no UTF-8 byte-order mark")
    expect(guide.count(b"\n") == guide.count(b"\r\n") > 0 and guide.count(b"\r") == guide.count(b"\r\n"),
           f"{name}'s line ends are not all CRLF")
    text = guide[3:].decode("utf-8", errors="replace")
    expect(heading in text and "@" not in text, f"{name}'s version is not filled in")
    for fact in facts:
        expect(fact in text, f"{name} does not mention {fact}")


def built_in_years():
    """The first and last year of the built-in holiday table, as the generated source says."""
    table = (SOURCE / "src" / "model" / "cn_holidays_table.cpp").read_text(encoding="utf-8")
    match = re.search(r"officialCalendarYears\(\) \{ return \{(\d+), (\d+)\}; \}", table)
    return (match.group(1), match.group(2)) if match else ("?", "?")


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def check_self_test(archive, build):
    """Unpacked as a user would, into a folder with spaces and Chinese characters in its path."""
    folder = build / "dist-check" / "下载 的 文件" / archive.stem
    shutil.rmtree(folder.parent, ignore_errors=True)
    folder.mkdir(parents=True)
    with zipfile.ZipFile(archive) as opened:
        opened.extractall(folder)
    with open(folder.parent / "wine-output.txt", "wb") as out:
        code = subprocess.run([str(SOURCE / "tools" / "wine-run"), windows_path(folder / "brindlework.exe"),
                               "--self-test", "report.json"], cwd=folder, stdout=out, stderr=subprocess.STDOUT,
                              stdin=subprocess.DEVNULL, env=dict(os.environ, BRINDLEWORK_BUILD=str(build))).returncode
    expect(code == 0, f"the self-check from {folder} ended with {code}")
    report = folder / "report.json"
    status = json.loads(report.read_text(encoding="utf-8")).get("status") if report.exists() else None
    expect(status == "PASS", f"the self-check's report in {folder} says {status}")
    with open(folder.parent / "wine-check-scene.txt", "wb") as out:
        code = subprocess.run([str(SOURCE / "tools" / "wine-run"), windows_path(folder / "brindlework.exe"),
                               "--check-scene", windows_path(folder / "scenes" / "office")], cwd=folder, stdout=out,
                              stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                              env=dict(os.environ, BRINDLEWORK_BUILD=str(build))).returncode
    expect(code == 0, f"the archive's scene pack fails its check ({folder.parent / 'wine-check-scene.txt'})")


def main():
    build = Path(sys.argv[1]).resolve()
    try:
        files = git("ls-files", "-z").decode("utf-8").split("\0")[:-1]
        epoch = int(git("log", "-1", "--format=%ct"))
    except (OSError, subprocess.CalledProcessError):
        print("skipped: the source tree is not a git checkout, so its tracked files cannot be copied")
        return SKIPPED
    version = (SOURCE / "VERSION").read_text(encoding="ascii").strip()

    checks = build / "dist-check"
    shutil.rmtree(checks, ignore_errors=True)
    # Different names and depths, so that a path that leaks into a file shows as a difference.
    copies = [checks / "a", checks / "second" / "checkout-of-brindlework"]
    for copy in copies:
        copy_tracked_files(files, copy)
    # One after the other, so that a clock read during the build (a link time) differs between them.
    for copy in copies:
        started = time.monotonic()
        log = copy.parent / f"{copy.name}.make-dist.log"
        code = make_dist(copy, epoch, log)
        print(f"make dist in {copy}: {time.monotonic() - started:.0f} s")
        if code != 0:
            print(f"make dist ended with {code}; its last lines ({log}):")
            print("\n".join(log.read_text(errors="replace").splitlines()[-20:]))
            print("failed: make dist")
            return 1

    archives = [copy / "dist" / f"brindlework-{version}-win64.zip" for copy in copies]
    first, second = (archive.read_bytes() for archive in archives)
    if expect(first == second, "the two archives differ"):
        print(f"both archives: {hashlib.sha256(first).hexdigest()}  {archives[0].name}")
    else:
        with zipfile.ZipFile(archives[0]) as a, zipfile.ZipFile(archives[1]) as b:
            for x, y in zip(a.infolist(), b.infolist()):
                if (x.filename, x.CRC, x.date_time) != (y.filename, y.CRC, y.date_time):
                    problems.append(f"entry {x.filename} differs")

    contents = check_listing(archives[0], version, epoch)
    check_contents(contents, version, copies)
    check_self_test(archives[0], build)

    for problem in problems:
        print(f"  {problem}")
    if problems:
        print(f"failed: {len(problems)} problem(s) with the release archive (folders under {checks})")
        return 1
    for copy in copies:
        shutil.rmtree(copy)
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
