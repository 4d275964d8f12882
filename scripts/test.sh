#!/usr/bin/env bash
# Sets up, builds and runs every test, headless: the release build, the same
# suite under AddressSanitizer and UndefinedBehaviorSanitizer, short fuzz
# runs, and the Debian package checks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

step() { printf '\n== %s\n' "$*"; }

step "release build and tests"
cmake --preset ci >/dev/null
cmake --build --preset ci -j"$jobs"
ctest --preset ci -j"$jobs"

step "sanitizer build and tests"
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"

if [ -f fuzz/CMakeLists.txt ]; then
  step "short fuzz runs"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j"$jobs"
  ctest --preset fuzz -j"$jobs"
fi

if [ -f build/ci/CPackConfig.cmake ]; then
  step "Debian package"
  scripts/check-package.sh build/ci
fi
