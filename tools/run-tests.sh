#!/bin/sh
# Runs every test of both builds (native, and cross-built under Wine) as one ctest run under
# one Wine set-up, and ends with the line "N passed, N failed".
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
export BRINDLEWORK_BUILD="$build"

"$here/wine-env.sh" up "$build" || exit 1
# One test tree over both builds, so that one summary closes the run.
printf 'subdirs("native")\nsubdirs("win")\n' >"$build/CTestTestfile.cmake"

log="$build/ctest.log"
ctest --test-dir "$build" -j "$(nproc)" --output-on-failure --timeout 300 2>&1 | tee "$log"
"$here/wine-env.sh" down "$build"

summary=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
failed=$(echo "$summary" | sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/')
total=$(echo "$summary" | sed -E 's/.* failed out of ([0-9]+).*/\1/')
if [ -z "$summary" ]; then
  echo "0 passed, 1 failed"
  exit 1
fi
echo "$((total - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
