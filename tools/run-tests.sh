#!/bin/sh
# Runs every test of both builds (native, and cross-built under Wine) as one ctest run under
# one Wine set-up, lists every skipped test with its reason and ends with the line
# "N passed, N failed", followed by ", N skipped" when some were.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
export BRINDLEWORK_BUILD="$build"

"$here/wine-env.sh" up "$build" || exit 1
# One test tree over both builds, so that one summary closes the run.
printf 'subdirs("native")\nsubdirs("win")\n' >"$build/CTestTestfile.cmake"

log="$build/ctest.log"
results="$build/ctest-results.xml"
rm -f "$results"
ctest --test-dir "$build" -j "$(nproc)" --output-on-failure --timeout 300 --output-junit "$results" 2>&1 | tee "$log"
"$here/wine-env.sh" down "$build"

if [ ! -s "$results" ]; then
  echo "ctest wrote no results ($results)"
  echo "0 passed, 1 failed"
  exit 1
fi

# Each <testcase> has a status: run (passed), fail, or notrun. A test of ours that skips prints
# GoogleTest's "file:line: Skipped", its reason and "[  SKIPPED ]"; ctest marks it notrun with
# a SKIP_ message. Any other notrun (its executable missing, a fixture that failed) is a failure.
awk '
  function unescape(text) {
    gsub(/&lt;/, "<", text); gsub(/&gt;/, ">", text); gsub(/&quot;/, "\"", text)
    gsub(/&apos;/, "\047", text); gsub(/&amp;/, "\\&", text)
    return text
  }
  function attribute(line, key,    rest) {
    rest = substr(line, index(line, " " key "=\"") + length(key) + 3)
    return substr(rest, 1, index(rest, "\"") - 1)
  }
  function close_case() {
    if (name == "") return
    if (status == "run") passed++
    else if (status == "notrun" && (why ~ /^SKIP_/ || why == "Disabled")) {
      skipped++
      if (reason == "") reason = why == "Disabled" ? "disabled" : "no reason given"
      list = list "  " name ": " reason "\n"
    } else failed++
    name = ""
  }
  /^\t<testcase / {
    close_case()
    name = unescape(attribute($0, "name")); status = attribute($0, "status")
    why = ""; reason = ""; reading = 0
    next
  }
  /^\t\t<skipped message="/ { why = unescape(attribute($0, "message")); next }
  /: Skipped$/ { reading = 1; next }
  reading && /^\[  SKIPPED \]/ { reading = 0; next }
  reading { reason = reason (reason == "" ? "" : " ") unescape($0) }
  END {
    close_case()
    if (skipped) printf "Skipped, with the reason each gave:\n%s", list
    printf "%d passed, %d failed", passed, failed
    if (skipped) printf ", %d skipped", skipped
    print ""
    exit failed > 0
  }
' "$results"
