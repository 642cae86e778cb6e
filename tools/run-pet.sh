#!/bin/sh
# `make run`: starts brindlework.exe under Wine. On the current display when there is one;
# otherwise on a private Xvfb, where it leaves a launch report and, once the windows the report
# names are on the screen, a screenshot, and says where.
# `make demo` (--demo): the same on a sample settings file under the build folder, so that the pet
# shows at once; the user's own settings file is never read or written.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
exe="$build/win/src/shell/brindlework.exe"
mode=${2:-}
export BRINDLEWORK_BUILD="$build"

windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

set --
if [ "$mode" = "--demo" ]; then
  demo="$build/demo/settings.ini"
  mkdir -p "$build/demo"
  # A whole-day shift, so that the amount grows at any hour.
  printf 'version=1\nwage=350.00\nstart=00:00\nend=23:59\nstyle=fishing\npinned=1\nx=100\ny=100\n' >"$demo"
  echo "Demo settings (a scratch copy; your own settings are not touched): $demo"
  set -- --test-configpath "$(windows_path "$demo")"
fi

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  user_display=$DISPLAY
  "$here/wine-env.sh" prefix "$build"
  eval "$("$here/wine-env.sh" print "$build")"
  export DISPLAY="$user_display"
  echo "brindlework runs on $DISPLAY; quit it from its notification-area menu."
  exec wine "$exe" "$@"
fi

out="$build/run"
mkdir -p "$out"
rm -f "$out/launch-report.json" "$out/screen.png"
"$here/wine-env.sh" up "$build"
eval "$("$here/wine-env.sh" print "$build")"
report="$out/launch-report.json"
wine "$exe" "$@" --launch-report "$(windows_path "$report")" &
pet=$!
# The screenshot waits for the windows the launch report says are shown (the settings window when
# setup is required, the pet when it is visible): under load they can reach the X server seconds
# after the report is written.
shown() {
  tail -c 1 "$report" 2>/dev/null | grep -q '}' || return 1
  expected=0
  if grep -q '"setupRequired":true' "$report"; then expected=$((expected + 1)); fi
  if grep -q '"petVisible":true' "$report"; then expected=$((expected + 1)); fi
  [ "$(xdotool search --onlyvisible --name '^brindlework$' 2>/dev/null | wc -l)" -ge "$expected" ]
}
patience=60
deadline=$(($(date +%s) + patience))
until shown; do
  if ! kill -0 "$pet" 2>/dev/null; then
    echo "brindlework ended before the windows of its launch report showed."
    break
  fi
  if [ "$(date +%s)" -ge "$deadline" ]; then
    echo "The windows of brindlework's launch report did not show within $patience s: the screenshot is what was there."
    break
  fi
  sleep 0.2
done
import -display "$DISPLAY" -window root "$out/screen.png"
echo "No display: brindlework ran on a private X server ($DISPLAY)."
echo "  launch report: $out/launch-report.json"
cat "$out/launch-report.json" 2>/dev/null && echo
echo "  screenshot:    $out/screen.png"
kill "$pet" 2>/dev/null || true
"$here/wine-env.sh" down "$build"
