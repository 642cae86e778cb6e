#!/usr/bin/env python3
"""The one reader of the tests' XML results, for tools/run-tests.sh and tools/wine-gtest.

  test_results.py summary CTEST_XML RELEASE_EXIT RELEASE_LOG
      Every skipped test with its reason, then "N passed, N failed" and ", N skipped" when some
      were; ends with 1 when a test failed. The release archive's check counts as one more test,
      ReleaseArchive.Reproducible: its exit code 0 passed, 77 skipped (its line "skipped: REASON"
      says why), anything else failed.
  test_results.py cases REPORT FOLDER
      Each case of a GoogleTest report, in GoogleTest's own words, in FOLDER/<Suite.Case>.passed
      or .failed (a skipped case passes; ctest tells it by its "[  SKIPPED ]" line). Ends with 1,
      writing nothing, when the report is not a complete one.
"""
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

RELEASE_CHECK = "ReleaseArchive.Reproducible"
RELEASE_CHECK_SKIPPED = 77
# GoogleTest adds the SCOPED_TRACE lines in force to a skip's message: where it was, not why.
TRACE = "Google Test trace:"


def skip_reason(output):
    """What a skipped GoogleTest case said between its "file:line: Skipped" and "[  SKIPPED ]"."""
    reason, reading = [], False
    for line in output.splitlines():
        if line.endswith(": Skipped"):
            reading = True
        elif line.startswith("[  SKIPPED ]") or line == TRACE:
            reading = False
        elif reading:
            reason.append(line)
    return " ".join(reason)


def read_ctest_results(path):
    """ctest's JUnit report as (passed, failed, skipped with reasons)."""
    root = ElementTree.parse(path).getroot()
    passed, failed, skipped = 0, 0, []
    for case in root.iter("testcase"):
        skip = case.find("skipped")
        why = skip.get("message", "") if skip is not None else ""
        # A test of ours that skips is marked notrun with a SKIP_ message; any other notrun (its
        # executable missing, a fixture that failed) is a failure.
        if case.get("status") == "run":
            passed += 1
        elif case.get("status") == "notrun" and (why.startswith("SKIP_") or why == "Disabled"):
            reason = skip_reason(case.findtext("system-out", ""))
            if not reason:
                reason = "disabled" if why == "Disabled" else "no reason given"
            skipped.append((case.get("name"), reason))
        else:
            failed += 1
    return passed, failed, skipped


def summary(ctest_xml, release_exit, release_log):
    try:
        passed, failed, skipped = read_ctest_results(ctest_xml)
    except (OSError, ElementTree.ParseError) as error:
        if Path(ctest_xml).is_file() and Path(ctest_xml).stat().st_size > 0:
            print(f"ctest's results ({ctest_xml}) cannot be read ({error}): counted as one failed test")
        else:
            print(f"ctest wrote no results ({ctest_xml}): counted as one failed test")
        passed, failed, skipped = 0, 1, []
    if release_exit == 0:
        passed += 1
    elif release_exit == RELEASE_CHECK_SKIPPED:
        lines = Path(release_log).read_text(errors="replace").splitlines()
        reason = "\n".join(line.removeprefix("skipped: ") for line in lines if line.startswith("skipped: "))
        skipped.append((RELEASE_CHECK, reason))
    else:
        failed += 1
        print(f"The release archive check failed ({release_log})")
    if skipped:
        print("Skipped, with the reason each gave:")
        for name, reason in skipped:
            print(f"  {name}: {reason}")
    print(f"{passed} passed, {failed} failed" + (f", {len(skipped)} skipped" if skipped else ""))
    return 1 if failed else 0


def message(element, word):
    """A <failure> or <skipped>: its text is "file:line" and the message, printed as GoogleTest does."""
    location, newline, rest = (element.text or "").partition("\n")
    return f"{location}: {word}\n" + (f"{rest}\n" if newline else "")


def case_result(case, full):
    """The case as GoogleTest prints it, and whether it passed (or was skipped)."""
    failures = [message(e, "Failure") for e in case.iter("failure")]
    skips = [message(e, "Skipped") for e in case.iter("skipped")]
    skipped = case.get("result") == "skipped"
    if case.get("status") == "notrun":
        skipped = True
        skips.insert(0, "not run: disabled\n")
    text = f"[ RUN      ] {full}\n" + "".join(failures)
    if failures:
        return text + f"[  FAILED  ] {full}\n", False
    if skipped:
        return text + "".join(skips) + f"[  SKIPPED ] {full}\n", True
    return text + f"[       OK ] {full}\n", True


def cases(report, folder):
    try:
        root = ElementTree.parse(report).getroot()
    except (OSError, ElementTree.ParseError):
        return 1
    if root.tag != "testsuites":
        return 1
    folder = Path(folder)
    for case in root.iter("testcase"):
        full = f"{case.get('classname')}.{case.get('name')}"
        text, passed = case_result(case, full)
        # A parametrised case's name holds slashes: its file is in folders of those names.
        path = folder / f"{full}.{'passed' if passed else 'failed'}"
        if path.with_suffix(".passed").exists() or path.with_suffix(".failed").exists():
            continue  # the first of two cases of one name, as GoogleTest's filter would pick
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    return 0


def main(args):
    if len(args) == 4 and args[0] == "summary":
        return summary(args[1], int(args[2]), args[3])
    if len(args) == 3 and args[0] == "cases":
        return cases(args[1], args[2])
    print(__doc__.strip(), file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
