#!/bin/sh
# Runs every test of the three builds (native, cross-built under Wine, and the fuzz build) as one
# ctest run, then the release archive's check (tests/dist/check_dist.py), lists every skipped test
# with its reason and ends with the line "N passed, N failed", followed by ", N skipped" when some
# were.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
export BRINDLEWORK_BUILD="$build"

# The desktop tests run in three lanes, each a Wine set-up of its own (tests/e2e/harness.h): all
# come up together, since a new prefix takes half a minute to make.
"$here/wine-env.sh" up "$build/lane2" & second_lane=$!
"$here/wine-env.sh" up "$build/lane3" & third_lane=$!
"$here/wine-env.sh" up "$build" || exit 1
wait "$second_lane" && wait "$third_lane" || exit 1
# One test tree over the builds, so that one summary closes the run.
printf 'subdirs("native")\nsubdirs("win")\nsubdirs("fuzz")\n' >"$build/CTestTestfile.cmake"

log="$build/ctest.log"
results="$build/ctest-results.xml"
rm -f "$results"
# Most of a desktop test is waiting on Wine and the X server: one more test than processors, as
# many as there are lanes, keeps the processors busy.
jobs=$(($(nproc) + 1))
[ "$jobs" -ge 3 ] || jobs=3
ctest --test-dir "$build" -j "$jobs" --output-on-failure --timeout 300 --output-junit "$results" 2>&1 | tee "$log"

# The release archive's check builds the archive twice from scratch: it runs after the other tests,
# so that its builds have the processor to themselves, and counts as one more test.
dist_log="$build/dist-check.log"
echo "Release archive: two clean copies built one after the other and compared, then read and run under Wine"
dist_started=$(date +%s)
rm -f "$dist_log.exit"
{ python3 -u "$here/../tests/dist/check_dist.py" "$build"; echo $? >"$dist_log.exit"; } 2>&1 | tee "$dist_log"
echo "Release archive check: $(($(date +%s) - dist_started)) s"
dist_exit=$(cat "$dist_log.exit" 2>/dev/null || echo 1)
"$here/wine-env.sh" down "$build"
"$here/wine-env.sh" down "$build/lane2"
"$here/wine-env.sh" down "$build/lane3"

no_results=0
if [ ! -s "$results" ]; then
  echo "ctest wrote no results ($results): counted as one failed test"
  results=/dev/null
  no_results=1
fi

# The release archive's check is the test ReleaseArchive.Reproducible: 0 passed, 77 skipped (its
# last line says why), anything else failed.
dist_reason=$(sed -n 's/^skipped: //p' "$dist_log")

# Each <testcase> has a status: run (passed), fail, or notrun. A test of ours that skips prints
# GoogleTest's "file:line: Skipped", its reason and "[  SKIPPED ]"; ctest marks it notrun with
# a SKIP_ message. Any other notrun (its executable missing, a fixture that failed) is a failure.
awk -v no_results="$no_results" -v dist_exit="$dist_exit" -v dist_reason="$dist_reason" -v dist_log="$dist_log" '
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
    failed += no_results
    if (dist_exit == 0) passed++
    else if (dist_exit == 77) { skipped++; list = list "  ReleaseArchive.Reproducible: " dist_reason "\n" }
    else { failed++; print "The release archive check failed (" dist_log ")" }
    if (skipped) printf "Skipped, with the reason each gave:\n%s", list
    printf "%d passed, %d failed", passed, failed
    if (skipped) printf ", %d skipped", skipped
    print ""
    exit failed > 0
  }
' "$results"
