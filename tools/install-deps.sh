#!/bin/sh
# Installs, quietly and only when missing, every Debian package the builds and tests use.
#   install-deps.sh        what the builds and tests use
#   install-deps.sh npm    npm, for tools/make_holidays.py and tools/make_statutory_days.py (any npm
#                          on PATH will do)
# As root it calls apt-get itself; any other user needs sudo rights for it.
set -eu
# clang builds the fuzz tests (tests/fuzz); libFuzzer and the sanitizers' runtimes come with
# libclang-rt-14-dev, which clang only recommends. lld links the cross build (CMakeLists.txt).
if [ "${1:-}" = npm ]; then
  command -v npm >/dev/null && exit 0
  packages="npm"
else
  packages="cmake ninja-build g++ make pkg-config python3 googletest libgtest-dev libbenchmark-dev
  libcairo2-dev libpng-dev libx11-dev libxcomposite-dev g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64
  xvfb xauth x11-utils xdotool imagemagick fonts-noto-cjk fonts-wine clang libclang-rt-14-dev lld"
fi
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

# What to tell a user who cannot install them from here.
advise() {
  echo "$1" >&2
  echo "These Debian packages are missing:$missing" >&2
  echo "Install them as root, then run make again:" >&2
  echo "  su -c 'apt-get update && apt-get install -y --no-install-recommends$missing'" >&2
  echo "or give $(id -un) sudo rights (as root: apt-get install sudo && adduser $(id -un) sudo, then log in again)." >&2
  exit 1
}

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || advise "tools/install-deps.sh: packages are missing and sudo is not installed."
  sudo=sudo
fi
echo "installing:$missing"
$sudo apt-get update -qq >/dev/null || advise "tools/install-deps.sh: 'apt-get update' failed."
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null ||
  advise "tools/install-deps.sh: 'apt-get install' failed."
