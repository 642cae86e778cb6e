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
# BRINDLEWORK_LOCALE names the Unix locale programs start in, and with it the system's language:
# zh_CN.UTF-8 (a Chinese system) unless it says en_US.UTF-8 or C.UTF-8 (an English one).
# Every prefix is a copy of one template, made once per build folder (build/wine-template; a
# desktop lane, build/laneN, takes its build's), which shares the files Wine only reads with it.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
action=${1:-up}
build=${2:-${BRINDLEWORK_BUILD:-$here/../build}}
mkdir -p "$build"
build=$(cd "$build" && pwd)

# No offer to install Mono or Gecko, no menu entries in the real home (docs/wine.md, A new prefix
# asks for Mono and Gecko). Each program takes its system's language from its own locale (docs/wine.md,
# The system's language from the Unix locale).
locale=${BRINDLEWORK_LOCALE:-zh_CN.UTF-8}
export WINEPREFIX="${BRINDLEWORK_PREFIX:-$build/wineprefix}" WINEARCH=win64 WINEDEBUG=-all LC_ALL="$locale"
export HOME="$build/winehome" WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME"

display_file="$build/wine.display"
xvfb_pid_file="$build/wine.xvfb.pid"
case "$build" in
*/lane[0-9]) template_home=${build%/*} ;;
*) template_home=$build ;;
esac
template="$template_home/wine-template"

display_alive() {
  [ -f "$display_file" ] && [ -f "$xvfb_pid_file" ] || return 1
  kill -0 "$(cat "$xvfb_pid_file")" 2>/dev/null || return 1
  [ -S "/tmp/.X11-unix/X$(cat "$display_file")" ]
}

# Set-ups of other builds, or the tests' second lane, may pick a display number at the same moment:
# the pick and the server's start are one step under a machine-wide lock (descriptor 8).
# Every account on the machine shares the lock, so it is only ever opened for reading, which is all
# flock needs: whoever made it first owns it, an earlier build's may be -rw-r--r--, and Debian's
# fs.protected_regular refuses to open another account's file in /tmp for writing whatever its
# mode. Made anew it is every account's to open; that another account made it meanwhile is fine.
display_lock=/tmp/.brindlework-display.lock
start_display() {
  [ -e "$display_lock" ] || (umask 0 && : >>"$display_lock") 2>/dev/null || true
  exec 8<"$display_lock"
  flock 8
  n=91
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  setsid Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp </dev/null >/dev/null 2>&1 8<&- 9>&- &
  echo $! >"$xvfb_pid_file"
  i=0
  while [ ! -S "/tmp/.X11-unix/X$n" ]; do
    i=$((i + 1)); [ $i -lt 200 ] || { echo "Xvfb :$n did not start" >&2; exit 1; }
    sleep 0.05
  done
  echo "$n" >"$display_file"
  exec 8<&-
}

# Wine does not start in a locale that is not generated: Chinese file names then fail (docs/wine.md,
# The system's language from the Unix locale).
check_locale() {
  case "$locale" in C | POSIX | C.UTF-8 | C.utf8) return 0 ;; esac
  locale -a 2>/dev/null | grep -qix "$(printf %s "$locale" | sed 's/\.UTF-8$/.utf8/I')" && return 0
  echo "tools/wine-env.sh: the locale $locale is not generated; run tools/install-deps.sh" >&2
  exit 1
}

# The prefix at $1 made from scratch: Wine's own set-up, and what the program and its tests need.
# Made in the C locale whatever the programs' locale: a prefix made in a Chinese one stores other
# fonts and sizes for captions and menus (docs/wine.md, The system's language from the Unix locale).
set_up_prefix() (
  export LC_ALL=C.UTF-8
  # Each Wine step's output goes to /dev/null, so that no system process it starts holds the
  # caller's (docs/wine.md, Wine's system processes keep the caller's output open).
  WINEPREFIX="$1" wineboot -i </dev/null >/dev/null 2>&1 9>&- 7>&-
  # Debian's Wine finds its own Tahoma and Marlett only in the prefix (docs/wine.md, Fonts: Tahoma,
  # Marlett and Chinese).
  cp /usr/share/wine/fonts/*.ttf "$1/drive_c/windows/Fonts/" 2>/dev/null || true
  # Without a window manager, hiding or destroying a managed window blocks for seconds (docs/wine.md,
  # Hiding a window blocks without a window manager).
  WINEPREFIX="$1" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
    </dev/null >/dev/null 2>&1 9>&- 7>&-
  # Menus and message boxes use Tahoma, which has no Chinese; link it to the CJK font as
  # Windows links its UI fonts (docs/wine.md, Fonts: Tahoma, Marlett and Chinese).
  WINEPREFIX="$1" wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v Tahoma \
    /t REG_MULTI_SZ /d 'NotoSansCJK-Regular.ttc,Noto Sans CJK SC' /f </dev/null >/dev/null 2>&1 9>&- 7>&-
  link_caption_font "$1"
  name_interface_fonts "$1"
  WINEPREFIX="$1" wineserver -w 9>&- 7>&-
  touch "$1/.brindlework-ready"
)

# Captions are drawn in bold Tahoma, which Wine links by its own name. A step of its own, taken
# once by prefixes made before it, beside the persistent server (which "wineserver -w" would wait
# for in vain).
link_caption_font() {
  [ -f "$1/.brindlework-caption-font" ] && return 0
  WINEPREFIX="$1" wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
    /v 'Tahoma Bold' /t REG_MULTI_SZ /d 'NotoSansCJK-Bold.ttc,Noto Sans CJK SC' /f </dev/null >/dev/null 2>&1 9>&- 7>&-
  touch "$1/.brindlework-caption-font"
}

# A new prefix names its captions', menus' and message boxes' font "MS Shell Dlg", which Wine
# resolves by the program's locale: Tahoma in an English one, a missing SimSun and so a Chinese font
# of Wine's choice in a Chinese one. Named Tahoma, as Wine resolves it in English (with the links
# above), they look the same in every locale (docs/wine.md, The system's language from the Unix
# locale). The sizes are the new prefix's: 8 points, the caption bold.
name_interface_fonts() {
  [ -f "$1/.brindlework-interface-fonts" ] && return 0
  tahoma=5400610068006f006d006100
  face="$tahoma$(printf '%0104d' 0)"
  for font in CaptionFont IconFont MenuFont MessageFont SmCaptionFont StatusFont; do
    weight=90010000
    [ "$font" = CaptionFont ] && weight=bc020000
    WINEPREFIX="$1" wine reg add 'HKCU\Control Panel\Desktop\WindowMetrics' /v "$font" /t REG_BINARY \
      /d "f5ffffff000000000000000000000000${weight}0000000000000022$face" /f </dev/null >/dev/null 2>&1 9>&- 7>&-
  done
  touch "$1/.brindlework-interface-fonts"
}

# Wine brings a prefix up to date at its first start after Wine itself changed (it keeps the time of
# its wine.inf in the prefix's .update-timestamp), and rewrites the prefix's DLLs in place then.
outdated() {
  [ -f /usr/share/wine/wine.inf ] || return 1
  [ "$(tr -d '\r\n' 2>/dev/null <"$1/.update-timestamp")" != "$(stat -c %Y /usr/share/wine/wine.inf)" ]
}

# A copy of the template, which is made first when there is none (or Wine has changed since; its
# copies keep their files), and never run in. The copy links the template's files but for those
# Wine writes in place: the registry, the update time and the .ini files are copied, and the name
# of the server's folder (the file wineserver) is left for the copy's own server to write. Wine
# links some of the profile's folders (Desktop, Documents...) to the home: this set-up's own.
copy_template() {
  exec 7>"$template_home/wine-template.lock"
  flock 7
  if [ ! -f "$template/.brindlework-ready" ] || outdated "$template"; then
    rm -rf "$template"
    mkdir -p "$template_home/winehome"
    HOME="$template_home/winehome" set_up_prefix "$template"
  fi
  partial="$WINEPREFIX.partial"
  rm -rf "$partial"
  cp -al "$template" "$partial"
  for written in system.reg user.reg userdef.reg .update-timestamp drive_c/windows/win.ini drive_c/windows/system.ini; do
    cp -p --remove-destination "$template/$written" "$partial/$written"
  done
  rm -f "$partial/wineserver"
  find "$partial/drive_c/users" -type l -lname "$template_home/winehome" -exec ln -sfn "$HOME" {} \;
  mv "$partial" "$WINEPREFIX"
  exec 7>&-
}

make_prefix() {
  [ -f "$WINEPREFIX/.brindlework-ready" ] && return 0
  if [ -e "$WINEPREFIX" ]; then
    # Begun some other way: finished where it is.
    set_up_prefix "$WINEPREFIX"
  else
    copy_template
  fi
}

# Before Wine brings a prefix up to date, the files it shares with the template and the other copies
# become its own.
own_shared_files_if_outdated() {
  outdated "$WINEPREFIX" || return 0
  find "$WINEPREFIX" -type f -links +1 -exec sh -c 'for f; do cp -p "$f" "$f.own" && mv -f "$f.own" "$f"; done' sh {} +
}

case "$action" in
up)
  check_locale
  # The lock is held on descriptor 9, which no started server may inherit.
  exec 9>"$build/wine.lock"
  flock 9
  display_alive || start_display
  export DISPLAY=":$(cat "$display_file")"
  make_prefix
  own_shared_files_if_outdated
  # A persistent server makes every later start cost tens of milliseconds instead of a second
  # (docs/wine.md, A program start pays for the wineserver).
  setsid wineserver -p </dev/null >/dev/null 2>&1 9>&- || true
  link_caption_font "$WINEPREFIX"
  name_interface_fonts "$WINEPREFIX"
  ;;
prefix)
  check_locale
  exec 9>"$build/wine.lock"
  flock 9
  make_prefix
  own_shared_files_if_outdated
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
  echo "export WINEPREFIX='$WINEPREFIX' WINEARCH=win64 WINEDEBUG=-all LC_ALL='$locale' HOME='$HOME'"
  echo "export WINEDLLOVERRIDES='$WINEDLLOVERRIDES'"
  [ -f "$display_file" ] && echo "export DISPLAY=':$(cat "$display_file")'"
  ;;
*) echo "usage: wine-env.sh up|prefix|down|print|stop-server [BUILD]" >&2; exit 2 ;;
esac
