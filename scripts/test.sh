#!/usr/bin/env bash
# Sets up, builds and runs every test, headless: the release build (warnings
# are errors), the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, short fuzz runs with clang, and the Debian
# package checks. Every step runs; any failure stops the run with its status.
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

step "short fuzz runs"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"
ctest --preset fuzz -j"$jobs"

step "Debian package"
scripts/check-package.sh build/ci
