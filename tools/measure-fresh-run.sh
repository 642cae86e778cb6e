#!/bin/bash
# What a new user meets: the first `make test` on a fresh Debian 12, timed. Makes a Debian 12 root
# with debootstrap (kept under WORK/base and reused), and for each account asked for copies it
# afresh, clones this repository's commit into it as a new user would, and runs `make test` there
# in a chroot beside BUSY processes that keep the processors busy (as on a shared machine). Prints
# the wall time and its steps, the release archive's check, the tests passed, failed and skipped,
# the download and the build folder's size, and the load average meanwhile.
#   measure-fresh-run.sh [root|user|both] [WORK]      as root on the host (default: both, build-fresh/)
#   COMMIT=<rev> picks the commit (HEAD), BUSY=<n> the busy processes beside the run (2),
#   MIRROR=<url> the Debian mirror, KEEP=1 keeps each chroot afterwards (else it is removed).
# About 15 minutes for the base the first time, then about 20 minutes for each account on 2 cores.
# The chroot shares the host's network, so its X servers take display numbers beside the host's:
# the host's socket folder and display lock are bound into it, as wine-env.sh expects.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
accounts=${1:-both}
work=${2:-$repo/build-fresh}
commit=$(git -C "$repo" rev-parse "${COMMIT:-HEAD}")
busy=${BUSY:-2}
mirror=${MIRROR:-http://deb.debian.org/debian}
user=tester
case "$accounts" in root) accounts="root" ;; user) accounts="$user" ;; both) accounts="root $user" ;;
  *) echo "usage: measure-fresh-run.sh [root|user|both] [WORK]" >&2; exit 2 ;; esac
[ "$(id -u)" -eq 0 ] || { echo "measure-fresh-run.sh: debootstrap and chroot need root" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "measure-fresh-run.sh: apt-get install debootstrap first" >&2; exit 2; }
mkdir -p "$work"
work=$(cd "$work" && pwd)
started=$(date +%s)

# A Debian 12 as its installer leaves it, with the two packages the README asks for first.
base="$work/base"
if [ ! -f "$base/.brindlework-base" ]; then
  rm -rf "$base"
  echo "debootstrap: Debian 12 into $base ($(date +%T))"
  debootstrap --include=make,git bookworm "$base" "$mirror" >"$work/base.log" 2>&1 ||
    { echo "debootstrap failed: $work/base.log" >&2; exit 1; }
  cat >"$base/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb ${mirror%/debian}/debian-security bookworm-security main
EOF
  chroot "$base" apt-get clean
  touch "$base/.brindlework-base"
fi

mounted=()
helpers=()
finish() {
  for pid in "${helpers[@]}"; do kill "$pid" 2>/dev/null || true; done
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  mounted=()
  helpers=()
}
trap finish EXIT
bind() { local target=${*: -1}; [ -e "$target" ] || mkdir -p "$target"; mount "$@"; mounted+=("$target"); }
# What the chroot still runs once `make test` is over (a server it left), ended by its id.
end_left_over() {
  local link pid
  for link in /proc/[0-9]*/root; do
    [ "$(readlink "$link" 2>/dev/null)" = "$1" ] || continue
    pid=${link#/proc/}; pid=${pid%/root}
    echo "ending $pid, left running in the chroot: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    kill "$pid" 2>/dev/null || true
  done
}
# A chroot is removed only when nothing is mounted in it any more: rm would follow a bind mount
# into the host's own /dev or /tmp.
remove_root() {
  if grep -qF " $1/" /proc/mounts; then echo "still mounted in $1: not removed" >&2; exit 1; fi
  rm -rf --one-file-system "$1"
}

# Wine and Xvfb need /proc, /sys, the devices with /dev/pts and /dev/shm, and a /tmp; the X
# sockets' folder and the display lock are the host's, so that no two servers take one number.
mount_all() {
  local root=$1
  bind -t proc proc "$root/proc"
  bind --rbind /sys "$root/sys"
  mount --make-rslave "$root/sys"
  bind --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
  bind -t tmpfs -o mode=1777 tmpfs "$root/tmp"
  mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
  bind --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
  # As a build before it may have left the lock: root's, -rw-r--r--, which the chroot's account
  # only reads (wine-env.sh takes it on a descriptor opened for reading).
  touch /tmp/.brindlework-display.lock
  touch "$root/tmp/.brindlework-display.lock"
  bind --bind /tmp/.brindlework-display.lock "$root/tmp/.brindlework-display.lock"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
}

load() { cut -d' ' -f1-3 /proc/loadavg; }
# Seconds from the run's start to the first line of its log that matches.
at() { pattern=$1 awk -v start="$2" '$0 ~ ENVIRON["pattern"] { print $1 - start; exit }' "$3"; }

summary="$work/summary.txt"
: >"$summary"
for account in $accounts; do
  root="$work/fresh-$account"
  finish
  remove_root "$root"
  echo "copying the base to $root ($(date +%T))"
  cp -a "$base" "$root"
  mount_all "$root"
  if [ "$account" = root ]; then
    home=/root
  else
    home=/home/$user
    # As the README says: sudo, and the account in its group. A password could only be typed at a
    # terminal, so sudo asks for none here.
    chroot "$root" apt-get install -y -qq sudo >/dev/null
    chroot "$root" adduser --disabled-password --gecos '' "$user" >/dev/null
    chroot "$root" adduser "$user" sudo >/dev/null
    echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
    chroot "$root" apt-get clean
  fi
  git clone --quiet --no-hardlinks "$repo" "$root$home/brindlework"
  git -C "$root$home/brindlework" checkout --quiet -B main "$commit"
  [ "$account" = root ] || chroot "$root" chown -R "$user:$user" "$home/brindlework"

  for ((i = 0; i < busy; i++)); do yes >/dev/null & helpers+=($!); done
  loads="$work/load-$account.txt"
  (while :; do echo "$(date +%s) $(load)"; sleep 30; done) >"$loads" & helpers+=($!)
  log="$work/make-test-$account.log"
  echo "make test as $account, $busy busy processes beside it ($(date +%T), load $(load))"
  run_start=$(date +%s)
  # Each line of the output stamped with the second it came in, for the steps' times.
  set +e
  if [ "$account" = root ]; then
    chroot "$root" /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash TERM=dumb \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      /bin/bash -lc 'cd ~/brindlework && make test'
  else
    chroot "$root" /usr/bin/env -i TERM=dumb /usr/sbin/runuser -l "$user" -c 'cd ~/brindlework && make test'
  fi </dev/null > >(while IFS= read -r line; do printf '%(%s)T %s\n' -1 "$line"; done >"$log") 2>&1
  status=$?
  set -e
  run_end=$(date +%s)
  sleep 2
  end_left_over "$root"
  finish

  build="$root$home/brindlework/build"
  closing=$(grep -E '^[0-9]+ [0-9]+ passed, [0-9]+ failed' "$log" | tail -1 | cut -d' ' -f2-)
  {
    echo "== make test as $account (commit ${commit:0:12}, $busy busy processes beside it)"
    echo "wall time: $((run_end - run_start)) s ($(( (run_end - run_start) / 60 )) min $(( (run_end - run_start) % 60 )) s), exit $status"
    echo "  installs done after $(at '\[1/[0-9]+\]' "$run_start" "$log") s, tests started after" \
      "$(at 'Test project' "$run_start" "$log") s, release archive check started after" \
      "$(at 'Release archive: two clean' "$run_start" "$log") s"
    grep -h 'Total Test time' "$log" | sed 's/^[0-9]* /  ctest: /'
    grep -h 'Release archive check: ' "$log" | sed 's/^[0-9]* /  /'
    echo "result: ${closing:-no closing line (see $log)}"
    sed -n '/Skipped, with the reason each gave:/,/passed, [0-9]* failed/p' "$log" | cut -d' ' -f2- | sed '$d'
    echo "downloaded packages: $(du -sh "$root/var/cache/apt/archives" | cut -f1)"
    echo "build folder: $(du -sh "$build" | cut -f1)"
    echo "load average (1, 5, 15 min): at the start $(head -1 "$loads" | cut -d' ' -f2-)," \
      "highest 1-minute $(awk '{print $2}' "$loads" | sort -n | tail -1), at the end $(tail -1 "$loads" | cut -d' ' -f2-)"
    echo "log: $log"
  } | tee -a "$summary"
  [ "${KEEP:-0}" = 1 ] || remove_root "$root"
done
echo "measure-fresh-run.sh took $(( ($(date +%s) - started) / 60 )) min in all; figures also in $summary"
