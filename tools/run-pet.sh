#!/bin/sh
# `make run`: starts brindlework.exe under Wine. On the current display when there is one;
# otherwise on a private Xvfb, where it leaves a launch report and a screenshot and says where.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
exe="$build/win/src/shell/brindlework.exe"
export BRINDLEWORK_BUILD="$build"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  user_display=$DISPLAY
  "$here/wine-env.sh" prefix "$build"
  eval "$("$here/wine-env.sh" print "$build")"
  export DISPLAY="$user_display"
  echo "brindlework runs on $DISPLAY; quit it from its notification-area menu."
  exec wine "$exe"
fi

out="$build/run"
mkdir -p "$out"
rm -f "$out/launch-report.json" "$out/screen.png"
"$here/wine-env.sh" up "$build"
eval "$("$here/wine-env.sh" print "$build")"
wine "$exe" --launch-report "$(winepath -w "$out/launch-report.json")" &
pet=$!
sleep 4
import -display "$DISPLAY" -window root "$out/screen.png"
echo "No display: brindlework ran on a private X server ($DISPLAY)."
echo "  launch report: $out/launch-report.json"
cat "$out/launch-report.json" 2>/dev/null && echo
echo "  screenshot:    $out/screen.png"
kill "$pet" 2>/dev/null || true
"$here/wine-env.sh" down "$build"
