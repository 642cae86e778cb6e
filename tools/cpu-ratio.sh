#!/bin/sh
# The pet's CPU against an idle Win32 program under the shared Wine set-up: for each scene and
# pace in turn, the real pet and the idle program (a 33 ms timer, nothing drawn) run side by side
# for the same time, so that the machine's load falls on both alike. Prints each pet's CPU (the
# run time of all its threads, from /proc) and its ratio to the idle program's beside it, the
# frames it pushed per second, its private memory, and the wineserver's CPU meanwhile.
#   cpu-ratio.sh BUILD [SECONDS]     (BENCH_PETS="farm:smooth fishing:still" picks some of them;
#                                     "farm:still:tray" runs one with the amount in the tray icon)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=${2:-30}
frames="$build/win/bench/pet_frames.exe"
idle="$build/win/bench/idle.exe"
export BRINDLEWORK_BUILD="$build"
"$here/wine-env.sh" up "$build"
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# Nanoseconds all live threads of a process have run.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f\n", s}'; }
private_kb() { awk '/^Private_(Clean|Dirty):/ {s += $2} END {print s + 0}' /proc/"$1"/smaps_rollup 2>/dev/null; }
percent() { awk -v n="$1" -v s="$seconds" 'BEGIN {printf "%.2f", n / 1e7 / s}'; }

# The wineserver of this build's prefix works in a folder named after the prefix's device and inode.
prefix_id=$(stat -c 'server-%D-%i' "$build/wineprefix" | awk -F- '{printf "server-%s-%x", $2, $3}')
server=""
for pid in $(pgrep -u "$(id -u)" wineserver); do
  case "$(readlink "/proc/$pid/cwd")" in */"$prefix_id") server=$pid ;; esac
done

warm=3
run_ms=$(( (seconds + warm + 2) * 1000 ))
echo "each pet beside the idle program for ${seconds} s, in turn (load average before: $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%-18s %8s %8s %9s %9s %10s %11s\n' "pet" "CPU" "idle" "pet/idle" "frames/s" "private" "wineserver"
for pet in ${BENCH_PETS:-farm:smooth fishing:smooth farm:eco fishing:eco farm:still fishing:still}; do
  scene=${pet%%:*}; pace=${pet#*:}; tray=""
  case "$pace" in *:tray) pace=${pace%:tray}; tray=tray ;; esac
  "$here/wine-run" "$frames" "$run_ms" "$scene" "$pace" $tray </dev/null >"$out" & pet_pid=$!
  "$here/wine-run" "$idle" "$run_ms" </dev/null >/dev/null & idle_pid=$!
  sleep "$warm"
  pet_start=$(cpu_ns $pet_pid); idle_start=$(cpu_ns $idle_pid)
  server_start=$( [ -n "$server" ] && cpu_ns "$server" || echo 0)
  sleep "$seconds"
  pet_ns=$(( $(cpu_ns $pet_pid) - pet_start )); idle_ns=$(( $(cpu_ns $idle_pid) - idle_start ))
  server_ns=$(( $( [ -n "$server" ] && cpu_ns "$server" || echo 0) - server_start ))
  memory=$(private_kb $pet_pid)
  wait $pet_pid $idle_pid || true
  pushed=$(sed -n 's/.* \([0-9.]*\) per second).*/\1/p' "$out")
  printf '%-18s %7s%% %7s%% %8sx %9s %7s MB %10s%%\n' "$pet" "$(percent $pet_ns)" "$(percent $idle_ns)" \
    "$(awk -v p=$pet_ns -v i=$idle_ns 'BEGIN {printf "%.1f", (i > 0 ? p / i : 0)}')" "${pushed:-?}" \
    "$(awk -v k="$memory" 'BEGIN {printf "%.1f", k / 1024}')" "$(percent $server_ns)"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
