#!/bin/sh
# Installs, quietly and only when missing, every Debian package the builds and tests use, and the
# locales the Windows program is started in under Wine (tools/wine-env.sh).
#   install-deps.sh        what the builds and tests use
#   install-deps.sh npm    npm, for tools/make_holidays.py and tools/make_statutory_days.py (any npm
#                          on PATH will do)
# As root it calls apt-get and locale-gen itself; any other user needs sudo rights for them.
set -eu
# clang builds the fuzz tests (tests/fuzz); libFuzzer and the sanitizers' runtimes come with
# libclang-rt-14-dev, which clang only recommends. lld links the cross build (CMakeLists.txt).
if [ "${1:-}" = npm ]; then
  command -v npm >/dev/null && exit 0
  packages="npm"
  locales=""
else
  packages="cmake ninja-build g++ make pkg-config python3 googletest libgtest-dev libbenchmark-dev
  libcairo2-dev libpng-dev libx11-dev libxcomposite-dev g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64
  xvfb xauth x11-utils xdotool imagemagick fonts-noto-cjk fonts-wine clang libclang-rt-14-dev lld locales"
  # Wine takes the system's language from the Unix locale: the desktop tests and `make run` start the
  # program on a Chinese system, new tests on an English one (docs/wine.md, The system's language
  # from the Unix locale).
  locales="zh_CN.UTF-8 en_US.UTF-8"
fi
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
# The locales of $locales that `locale -a` does not list.
missing_locales() {
  found=""
  for l in $locales; do
    # `locale -a` spells zh_CN.UTF-8 as zh_CN.utf8.
    locale -a 2>/dev/null | grep -qix "$(echo "$l" | sed 's/UTF-8$/utf8/')" || found="$found $l"
  done
  echo "$found"
}
ungenerated=$(missing_locales)
[ -z "$missing" ] && [ -z "$ungenerated" ] && exit 0

# What to tell a user who cannot install them from here.
advise() {
  echo "$1" >&2
  if [ -n "$missing" ]; then
    echo "These Debian packages are missing:$missing" >&2
    echo "Install them as root, then run make again:" >&2
    echo "  su -c 'apt-get update && apt-get install -y --no-install-recommends$missing'" >&2
  fi
  if [ -n "$ungenerated" ]; then
    echo "These locales are not generated:$ungenerated" >&2
    echo "Generate them as root (uncomment them in /etc/locale.gen, then run locale-gen), then run make again." >&2
  fi
  echo "or give $(id -un) sudo rights (as root: apt-get install sudo && adduser $(id -un) sudo, then log in again)." >&2
  exit 1
}

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || advise "tools/install-deps.sh: packages or locales are missing and sudo is not installed."
  sudo=sudo
fi
if [ -n "$missing" ]; then
  echo "installing:$missing"
  $sudo apt-get update -qq >/dev/null || advise "tools/install-deps.sh: 'apt-get update' failed."
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null ||
    advise "tools/install-deps.sh: 'apt-get install' failed."
  missing=""
fi
ungenerated=$(missing_locales)
[ -z "$ungenerated" ] && exit 0
echo "generating locales:$ungenerated"
# Named in /etc/locale.gen, so that the locales package's own runs of locale-gen (at its upgrades)
# keep them.
for l in $ungenerated; do
  line="$l $(echo "$l" | sed 's/.*\.//')"
  if grep -qx "# *$line" /etc/locale.gen 2>/dev/null; then
    $sudo sed -i "s/^# *$line\$/$line/" /etc/locale.gen || advise "tools/install-deps.sh: /etc/locale.gen could not be changed."
  elif ! grep -qx "$line" /etc/locale.gen 2>/dev/null; then
    echo "$line" | $sudo tee -a /etc/locale.gen >/dev/null || advise "tools/install-deps.sh: /etc/locale.gen could not be changed."
  fi
done
$sudo locale-gen >/dev/null || advise "tools/install-deps.sh: 'locale-gen' failed."
