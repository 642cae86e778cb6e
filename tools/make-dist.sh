#!/bin/sh
# Writes the release archive dist/brindlework-<version>-win64.zip of this source tree (make dist):
# brindlework.exe from a build of its own (BUILD/dist, only what the archive needs, reproducible
# and stripped), the guide, the licences and their checksums. Two runs from two checkouts of one
# commit, in any folders, write the same bytes.
#   make-dist.sh [BUILD]
# The entries' times are SOURCE_DATE_EPOCH, or, when that is not set, the last commit's time.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/.." && pwd)
build=${1:-$source/build}
mkdir -p "$build"
build=$(cd "$build" && pwd)

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  if ! SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct 2>/dev/null) || [ -z "$SOURCE_DATE_EPOCH" ]; then
    echo "make-dist.sh: not a git checkout; set SOURCE_DATE_EPOCH to the commit's time" >&2
    exit 1
  fi
  if [ -n "$(git -C "$source" status --porcelain --untracked-files=no 2>/dev/null)" ]; then
    echo "make-dist.sh: note: the tree has changes that are not committed; this archive is not the commit's" >&2
  fi
fi
export SOURCE_DATE_EPOCH

release="$build/dist"
cmake -S "$source" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" -DBRINDLEWORK_TESTS=OFF -DBRINDLEWORK_RELEASE=ON >/dev/null
cmake --build "$release" --target brindlework -j "${JOBS:-$(nproc)}"
python3 "$here/make_dist_zip.py" "$source" "$release/src/shell/brindlework.exe" "$source/dist"
