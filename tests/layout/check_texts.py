#!/usr/bin/env python3
"""Every text the user sees comes from the table of texts (src/model/texts.h): no string or
character literal under src/shell or src/render holds a Chinese character.

    check_texts.py SOURCE_ROOT

Reads each .h and .cpp file as the compiler does: comments are skipped, raw strings are read whole
up to their own delimiter, \\u and \\U escapes count as the characters they name. Prints each
literal that holds one, as "path:line: literal", and exits 1 when there is any; else prints what it
read and exits 0.
"""
import pathlib
import re
import sys

FOLDERS = ["shell", "render"]


CHINESE = re.compile(
    "[\u3000-\u303f\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\uff00-\uffef\U00020000-\U0003134f]"
)
ESCAPE = re.compile(r"\\u([0-9A-Fa-f]{4})|\\U([0-9A-Fa-f]{8})|\\.", re.S)
PREFIXES = ("L", "u", "U", "u8")


def unescaped(content):
    """The characters the \\u and \\U escapes name; other escapes are no Chinese character."""
    def character(match):
        code = match.group(1) or match.group(2)
        return chr(int(code, 16)) if code and int(code, 16) <= 0x10FFFF else " "

    return ESCAPE.sub(character, content)


def literals(text):
    """(line, literal as written, its characters) of each string and character literal."""
    i, line, n = 0, 1, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
            continue
        if c.isdigit():
            # A number, with its digit separators (1'000) and exponents' signs.
            j = i + 1
            while j < n and (
                text[j].isalnum()
                or text[j] in "._"
                or (text[j] == "'" and j + 1 < n and text[j + 1].isalnum())
                or (text[j] in "+-" and text[j - 1] in "eEpP")
            ):
                j += 1
            i = j
            continue
        start = i
        if c.isalpha() or c == "_":
            j = i
            while j < n and (text[j].isalnum() or text[j] == "_"):
                j += 1
            word = text[i:j]
            if j < n and text[j] == '"' and word.endswith("R") and word[:-1] in ("",) + PREFIXES:
                opening = text.find("(", j + 1)
                delimiter = text[j + 1 : opening]
                close = text.find(")" + delimiter + '"', opening + 1)
                end = n if close < 0 else close + len(delimiter) + 2
                yield line, text[start:end], text[opening + 1 : close if close >= 0 else n]
                line += text.count("\n", start, end)
                i = end
                continue
            if not (j < n and text[j] in "\"'" and word in PREFIXES):
                i = j
                continue
            i = j
            c = text[i]
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            end = min(j + 1, n)
            yield line, text[start:end], unescaped(text[i + 1 : j])
            i = end
            continue
        if c == "\n":
            line += 1
        i += 1


def main():
    src = pathlib.Path(sys.argv[1]).resolve()
    found, files = [], 0
    for folder in FOLDERS:
        for path in sorted((src / folder).rglob("*")):
            name = path.relative_to(src).as_posix()
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            files += 1
            for line, literal, characters in literals(path.read_text(encoding="utf-8", errors="replace")):
                if CHINESE.search(characters):
                    shown = literal if len(literal) <= 60 else literal[:57] + "..."
                    found.append(f"{name}:{line}: {shown.replace(chr(10), ' ')}")
    for problem in found:
        print(problem)
    if found:
        return 1
    print(f"{files} files of {' and '.join(FOLDERS)}: no Chinese text in a literal; the table holds them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
