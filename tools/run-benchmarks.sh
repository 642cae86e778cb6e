#!/bin/sh
# Times what the pet shows at an instant, one frame of the pet and the notification-area icon's
# figure, and prints the figures: natively with Google Benchmark, then, under the shared Wine
# set-up, our fills beside GDI+ filling the same rectangles, with the ratio between the two
# measured in the same run; then
# the real pet window for a while, with the animation ticks it saw and the frames it pushed; what
# one push costs each way it can be made; and the pet's CPU beside an idle program, for each scene
# and pace.
#   run-benchmarks.sh [BUILD]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
model="$build/native/bench/model_bench"
native="$build/native/bench/render_bench"
trayIcon="$build/native/bench/tray_icon_bench"
harness="$build/win/bench/fill_ratio.exe"
frames="$build/win/bench/pet_frames.exe"
pushes="$build/win/bench/push_cost.exe"
idle="$build/win/bench/idle.exe"

for program in "$model" "$native" "$trayIcon" "$harness" "$frames" "$pushes" "$idle"; do
  [ -f "$program" ] || { echo "missing $program: build first (make build BUILD=$build)" >&2; exit 1; }
done

echo "== What the pet shows at an instant, natively (Google Benchmark)"
"$model"
echo
echo "== One frame natively (Google Benchmark)"
"$native"
echo
echo "== The notification-area icon's figure natively (Google Benchmark)"
"$trayIcon"
echo
echo "== One frame under Wine: our fills and GDI+'s"
export BRINDLEWORK_BUILD="$build"
status=0
"$here/wine-run" "$harness" </dev/null || status=$?
echo
echo "== The pet window under Wine: animation ticks and frames pushed"
"$here/wine-run" "$frames" 19500 fishing </dev/null || status=$?
"$here/wine-run" "$frames" 60000 fishing </dev/null || status=$?
"$here/wine-run" "$frames" 60000 farm </dev/null || status=$?
echo
echo "== One frame pushed to a layered window under Wine, each way"
"$here/wine-run" "$pushes" </dev/null || status=$?
echo
echo "== The pet's CPU beside an idle program under Wine"
"$here/cpu-ratio.sh" "$build" || status=$?
"$here/wine-env.sh" down "$build"
exit $status
