#!/bin/sh
# Runs every test of the four builds (native, cross-built under Wine, the fuzz build and the
# sanitizer build) as one ctest run, then the release archive's check (tests/dist/check_dist.py),
# lists every skipped test with its reason and ends with the line "N passed, N failed", followed by
# ", N skipped" when some were. tests/README.md draws how it fits together.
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
printf 'subdirs("native")\nsubdirs("win")\nsubdirs("fuzz")\nsubdirs("asan")\n' >"$build/CTestTestfile.cmake"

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

# Every skipped test with its reason, and the summary line; the exit code says whether all passed.
python3 "$here/test_results.py" summary "$results" "$dist_exit" "$dist_log"
