#!/bin/sh
# The one Wine set-up every Windows test and `make run` share: a prefix under the build
# folder, created once and reused, one headless X server and one persistent wineserver.
#   wine-env.sh up [BUILD]     make sure all three are there (idempotent, safe in parallel)
#   wine-env.sh prefix [BUILD] only the prefix, on the current display
#   wine-env.sh down [BUILD]   stop the wineserver and the X server
#   wine-env.sh print [BUILD]  the environment, as shell assignments
#   wine-env.sh stop-server [BUILD]  stop the prefix's wineserver only
# BRINDLEWORK_PREFIX names another prefix to make and use on the same X server: a scratch one
# whose registry a test may change from scratch (it gets a wineserver of its own).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
action=${1:-up}
build=${2:-${BRINDLEWORK_BUILD:-$here/../build}}
mkdir -p "$build"
build=$(cd "$build" && pwd)

# No offer to install Mono or Gecko, no menu entries in the real home (docs/wine.md, A new prefix
# asks for Mono and Gecko).
export WINEPREFIX="${BRINDLEWORK_PREFIX:-$build/wineprefix}" WINEARCH=win64 WINEDEBUG=-all LC_ALL=C.UTF-8
export HOME="$build/winehome" WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME"

display_file="$build/wine.display"
xvfb_pid_file="$build/wine.xvfb.pid"

display_alive() {
  [ -f "$display_file" ] && [ -f "$xvfb_pid_file" ] || return 1
  kill -0 "$(cat "$xvfb_pid_file")" 2>/dev/null || return 1
  [ -S "/tmp/.X11-unix/X$(cat "$display_file")" ]
}

# Set-ups of other builds, or the tests' second lane, may pick a display number at the same moment:
# the pick and the server's start are one step under a machine-wide lock (descriptor 8).
start_display() {
  exec 8>/tmp/.brindlework-display.lock
  flock 8
  n=91
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  setsid Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp </dev/null >/dev/null 2>&1 8>&- 9>&- &
  echo $! >"$xvfb_pid_file"
  i=0
  while [ ! -S "/tmp/.X11-unix/X$n" ]; do
    i=$((i + 1)); [ $i -lt 200 ] || { echo "Xvfb :$n did not start" >&2; exit 1; }
    sleep 0.05
  done
  echo "$n" >"$display_file"
  exec 8>&-
}

make_prefix() {
  [ -f "$WINEPREFIX/.brindlework-ready" ] && return 0
  # Each Wine step's output goes to /dev/null, so that no system process it starts holds the
  # caller's (docs/wine.md, Wine's system processes keep the caller's output open).
  wineboot -i </dev/null >/dev/null 2>&1 9>&-
  # Debian's Wine finds its own Tahoma and Marlett only in the prefix (docs/wine.md, Fonts: Tahoma,
  # Marlett and Chinese).
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
  # Without a window manager, hiding or destroying a managed window blocks for seconds (docs/wine.md,
  # Hiding a window blocks without a window manager).
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1 9>&-
  # Menus and message boxes use Tahoma, which has no Chinese; link it to the CJK font as
  # Windows links its UI fonts (docs/wine.md, Fonts: Tahoma, Marlett and Chinese).
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v Tahoma \
    /t REG_MULTI_SZ /d 'NotoSansCJK-Regular.ttc,Noto Sans CJK SC' /f </dev/null >/dev/null 2>&1 9>&-
  wineserver -w 9>&-
  touch "$WINEPREFIX/.brindlework-ready"
}

# Captions are drawn in bold Tahoma, which Wine links by its own name. A step of its own, taken
# once by prefixes made before it, beside the persistent server (which "wineserver -w" would wait
# for in vain).
link_caption_font() {
  [ -f "$WINEPREFIX/.brindlework-caption-font" ] && return 0
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v 'Tahoma Bold' \
    /t REG_MULTI_SZ /d 'NotoSansCJK-Bold.ttc,Noto Sans CJK SC' /f </dev/null >/dev/null 2>&1 9>&-
  touch "$WINEPREFIX/.brindlework-caption-font"
}

case "$action" in
up)
  # The lock is held on descriptor 9, which no started server may inherit.
  exec 9>"$build/wine.lock"
  flock 9
  display_alive || start_display
  export DISPLAY=":$(cat "$display_file")"
  make_prefix
  # A persistent server makes every later start cost tens of milliseconds instead of a second
  # (docs/wine.md, A program start pays for the wineserver).
  setsid wineserver -p </dev/null >/dev/null 2>&1 9>&- || true
  link_caption_font
  ;;
prefix)
  exec 9>"$build/wine.lock"
  flock 9
  make_prefix
  ;;
down)
  for prefix in "$build/wineprefix" "$build"/*-prefix; do
    [ -d "$prefix" ] && WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
  done
  if [ -f "$xvfb_pid_file" ]; then kill "$(cat "$xvfb_pid_file")" 2>/dev/null || true; fi
  rm -f "$xvfb_pid_file" "$display_file"
  ;;
stop-server)
  wineserver -k 2>/dev/null || true
  ;;
print)
  echo "export WINEPREFIX='$WINEPREFIX' WINEARCH=win64 WINEDEBUG=-all LC_ALL=C.UTF-8 HOME='$HOME'"
  echo "export WINEDLLOVERRIDES='$WINEDLLOVERRIDES'"
  [ -f "$display_file" ] && echo "export DISPLAY=':$(cat "$display_file")'"
  ;;
*) echo "usage: wine-env.sh up|prefix|down|print|stop-server [BUILD]" >&2; exit 2 ;;
esac
