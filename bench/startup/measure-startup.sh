#!/usr/bin/env bash
# Start-up time, exec to a shown window with an idle event loop, on the
# offscreen platform: the calculator's start-up against the smallest Qt
# Widgets window, N runs each (default 20), alternating.
#
#   bash bench/startup/measure-startup.sh [N]
#
# The calculator's side runs the real start-up function and quits once the
# window is shown and the event loop is idle; both report their peak memory.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/../.."
runs=${1:-20}

build=build/startup
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSORBALEM_BUILD_BENCH=ON -DSORBALEM_BUILD_TESTS=OFF -DSORBALEM_BUILD_UI=ON >/dev/null
cmake --build "$build" --target startup_minimal_window startup_sorbalem_window >/dev/null

export QT_QPA_PLATFORM=offscreen
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
  XDG_RUNTIME_DIR=$(mktemp -d)  # Qt wants one, private to the user
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
minimal=$build/bench/startup/startup_minimal_window
sorbalem=$build/bench/startup/startup_sorbalem_window

# One run: the wall time from exec to exit in microseconds, the time the
# program itself saw from main() to the idle event loop in milliseconds, and
# its peak resident memory in KiB.
run() {
  local start=${EPOCHREALTIME/./} out
  out=$(timeout 60 "$1") || { echo "$1 did not come to rest" >&2; return 1; }
  local end=${EPOCHREALTIME/./}
  echo "$((end - start)) $(awk '{print $2, $7}' <<<"$out")"
}

run "$minimal" >/dev/null; run "$sorbalem" >/dev/null  # warm the file cache
wallA=() wallB=() idleA=() idleB=() memA=() memB=()
for ((k = 0; k < runs; ++k)); do
  read -r w i m < <(run "$minimal"); wallA+=("$w"); idleA+=("$i"); memA+=("$m")
  read -r w i m < <(run "$sorbalem"); wallB+=("$w"); idleB+=("$i"); memB+=("$m")
done

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }
awk -v a="$(median "${wallA[@]}")" -v b="$(median "${wallB[@]}")" \
    -v ia="$(median "${idleA[@]}")" -v ib="$(median "${idleB[@]}")" \
    -v ma="$(median "${memA[@]}")" -v mb="$(median "${memB[@]}")" -v n="$runs" 'BEGIN {
  printf "medians over %d runs      exec to exit   main() to idle   peak memory\n", n
  printf "minimal Qt window:     %9.1f ms   %9.1f ms   %8.1f MiB\n", a / 1000, ia, ma / 1024
  printf "sorbalem window:       %9.1f ms   %9.1f ms   %8.1f MiB\n", b / 1000, ib, mb / 1024
  printf "RATIO startup time sorbalem / minimal: %.2f (exec to exit), %.2f (main() to idle)\n", b / a, ib / ia
  printf "RATIO startup peak memory sorbalem / minimal: %.2f\n", mb / ma
}'

# Wall times on a shared or virtual machine swing by a third from run to run;
# the instructions each start-up executes do not. Counted once each under
# callgrind when valgrind is installed.
if command -v valgrind >/dev/null; then
  count() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
      awk '/Collected :/ {print $NF}'
  }
  ia=$(count "$minimal") ib=$(count "$sorbalem")
  awk -v a="$ia" -v b="$ib" 'BEGIN {
    printf "instructions: minimal %.1f M, sorbalem %.1f M\n", a / 1e6, b / 1e6
    printf "RATIO startup instructions sorbalem / minimal: %.2f\n", b / a
  }'
fi
