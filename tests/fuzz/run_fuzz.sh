#!/bin/sh
# Runs a fuzz target as one test: every seed, then inputs mutated from them for a fixed time from a
# fixed random seed, so that every run tries the same inputs in the same order, a faster machine
# only getting further. A crash, a sanitizer's report, an input that runs over the time or memory
# limit, fails it: libFuzzer keeps that input under WORK/reproducers, and its path is printed with
# the command that runs it again.
#   run_fuzz.sh FUZZER SEEDS WORK SECONDS DICTIONARY
set -u
fuzzer=$1 seeds=$2 work=$3 seconds=$4 dictionary=$5
# What the run finds goes to a corpus of its own, emptied first, so that every run starts from the
# seeds alone and the seeds folder stays as the build made it.
corpus=${work:?}/corpus
reproducers=$work/reproducers
log=$work/fuzz.log
rm -rf "$corpus"
mkdir -p "$corpus" "$reproducers"

# Inputs grow up to 8 KB, four times the longest notice. A loop is told from a slow input by a
# limit far above the few milliseconds the largest input takes under the sanitizers on a busy
# machine; the memory limit also stops any one allocation larger than it.
UBSAN_OPTIONS=print_stacktrace=1 "$fuzzer" -seed=1 -max_total_time="$seconds" -max_len=8192 -timeout=10 \
  -rss_limit_mb=1024 -dict="$dictionary" -artifact_prefix="$reproducers/" -print_final_stats=1 \
  "$corpus" "$seeds" >"$log" 2>&1
status=$?
if [ "$status" -eq 0 ]; then
  sed -n 's/^Done \(.*\)/No fault: \1/p' "$log"
  exit 0
fi
# The report without libFuzzer's progress lines ("#1234 NEW ..."), which can run to thousands.
grep -v '^#[0-9]' "$log"
found=$(sed -n 's/.*Test unit written to //p' "$log")
if [ -n "$found" ]; then
  for input in $found; do
    echo "The input that failed is kept: $input"
    echo "Run it again with: $fuzzer $input"
  done
else
  echo "The fuzzer failed (exit $status) and kept no input: see $log"
fi
exit 1
