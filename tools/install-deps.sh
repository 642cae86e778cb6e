#!/bin/sh
# Installs, quietly and only when missing, every Debian package the builds and tests use.
#   install-deps.sh        what the builds and tests use
#   install-deps.sh npm    npm, for tools/make_holidays.py (any npm on PATH will do)
set -eu
if [ "${1:-}" = npm ]; then
  command -v npm >/dev/null && exit 0
  packages="npm"
else
  packages="cmake ninja-build g++ make pkg-config python3 googletest libgtest-dev libbenchmark-dev
  libcairo2-dev libpng-dev g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64
  xvfb xauth x11-utils xdotool imagemagick fonts-noto-cjk fonts-wine"
fi
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
$sudo apt-get update -qq >/dev/null
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
