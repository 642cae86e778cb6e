#!/bin/sh
# Two accounts bring up Wine set-ups of their own, one after the other and at the same time, and
# say what came of it: root and ACCOUNT, each with a build folder of its own, once with the display
# lock that an earlier build left in /tmp (root's, -rw-r--r--) and once with none there yet.
#   second_account.sh ACCOUNT TOOLS      as root, in mount, network and process namespaces of its own
# The namespaces keep the machine's /tmp, its display lock and its X servers out of reach: this /tmp
# is a fresh one, the X servers' sockets are this network's, and the set-ups' servers, left running
# so that each pair's two run side by side, end with the process namespace.
set -eu
account=$1 tools=$2
mount -t tmpfs -o mode=1777 tmpfs /tmp
# The account need not reach the repository (a home of 0700): it runs a copy of the script.
mkdir /tmp/tools
cp "$tools/wine-env.sh" /tmp/tools/
chmod -R a+rX /tmp/tools
lock=/tmp/.brindlework-display.lock

# build_of OWNER RUN: a new build folder of OWNER's own, its prefix marked as made: Wine's own
# set-up takes half a minute and has nothing to do with the display.
build_of() {
  folder=/tmp/$2-$1
  mkdir -p "$folder/wineprefix"
  if [ -f /usr/share/wine/wine.inf ]; then stat -c %Y /usr/share/wine/wine.inf >"$folder/wineprefix/.update-timestamp"; fi
  touch "$folder/wineprefix/.brindlework-ready" "$folder/wineprefix/.brindlework-caption-font" \
    "$folder/wineprefix/.brindlework-interface-fonts"
  chown -R "$1" "$folder"
  echo "$folder"
}

# `wine-env.sh up` as the owner of the folder; its exit code, and its output in FOLDER.log.
up() {
  set +e
  runuser -u "$1" -- env -i PATH="$PATH" /tmp/tools/wine-env.sh up "$2" >"$2.log" 2>&1
  echo $? >"$2.exit"
  set -e
}

# Each set-up's exit code (and what it said when it failed), whether both X servers run side by
# side on displays of their own, and the lock's mode.
report() {
  line="$1: root $(cat "$root_build.exit"), account $(cat "$account_build.exit")"
  root_display=$(cat "$root_build/wine.display" 2>/dev/null || echo none)
  account_display=$(cat "$account_build/wine.display" 2>/dev/null || echo none)
  if [ "$root_display" != "$account_display" ] && [ -S "/tmp/.X11-unix/X$root_display" ] &&
    [ -S "/tmp/.X11-unix/X$account_display" ]; then
    line="$line, two displays"
  else
    line="$line, displays $root_display and $account_display"
  fi
  echo "$line, lock $(stat -c %A "$lock" 2>/dev/null || echo missing)"
  for build in "$root_build" "$account_build"; do
    [ "$(cat "$build.exit")" = 0 ] || sed 's/^/  /' "$build.log"
  done
}

# A new pair of build folders, and the lock as BEFORE says.
prepare() {
  run=$((run + 1))
  root_build=$(build_of root $run)
  account_build=$(build_of "$account" $run)
  rm -f "$lock"
  if [ "$1" != "no lock" ]; then
    : >"$lock"
    chmod 0644 "$lock"
  fi
}
run=0
for before in "an earlier build's lock" "no lock"; do
  prepare "$before"
  up root "$root_build"
  up "$account" "$account_build"
  report "$before, one after the other"
  prepare "$before"
  up root "$root_build" &
  up "$account" "$account_build" &
  wait
  report "$before, at the same time"
done
