#!/bin/sh
# Times one frame of the pet and prints the figures: natively with Google Benchmark, then,
# under the shared Wine set-up, our fills beside GDI+ filling the same rectangles, with the
# ratio between the two measured in the same run.
#   run-benchmarks.sh [BUILD]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
native="$build/native/bench/render_bench"
harness="$build/win/bench/fill_ratio.exe"

for program in "$native" "$harness"; do
  [ -f "$program" ] || { echo "missing $program: build first (make build BUILD=$build)" >&2; exit 1; }
done

echo "== One frame natively (Google Benchmark)"
"$native"
echo
echo "== One frame under Wine: our fills and GDI+'s"
export BRINDLEWORK_BUILD="$build"
status=0
"$here/wine-run" "$harness" </dev/null || status=$?
"$here/wine-env.sh" down "$build"
exit $status
