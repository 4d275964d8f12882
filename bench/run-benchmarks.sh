#!/usr/bin/env bash
# Builds the benchmarks in Release (build/bench) and runs them; the RATIO lines
# at the end compare each candidate with its baseline from the same run.
#
#   bash bench/run-benchmarks.sh                          # all of them
#   bash bench/run-benchmarks.sh --benchmark_filter=Handler
#
# Each benchmark runs 5 times, the repetitions of candidates and baselines
# shuffled together, so a change in the machine's load falls on both sides;
# the medians are compared. Extra arguments go to every benchmark program and
# override these settings.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSORBALEM_BUILD_BENCH=ON -DSORBALEM_BUILD_TESTS=OFF -DSORBALEM_BUILD_UI=OFF >/dev/null
cmake --build "$build" --target number_text_bench pages_bench >/dev/null

log=$(mktemp)
trap 'rm -f "$log"' EXIT
for program in number_text_bench pages_bench; do
  echo "== $program"
  "$build/bench/$program" --benchmark_min_time=0.1 --benchmark_repetitions=5 \
    --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true "$@" | tee -a "$log" | grep -v '^RATIO'
done
echo
echo "== ratios (candidate / baseline, CPU time; below 1 is faster)"
grep '^RATIO' "$log" | sed 's/^RATIO //'
