#!/usr/bin/env bash
# Sets up, builds and runs every test, headless: the release build (warnings
# are errors), the same suite on the software extended arithmetic, the suite
# under AddressSanitizer and UndefinedBehaviorSanitizer, short fuzz runs with
# clang, the core's tests and the replay samples built for arm64 (under qemu)
# and for WebAssembly (under node), the browser edition in headless Chromium,
# and the Debian package checks. Every step runs; any failure stops the run
# with its status.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh scripts/packages-cross.txt scripts/packages-web.txt
source scripts/test-cross.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

step() { printf '\n== %s\n' "$*"; }

step "release build and tests"
cmake --preset ci >/dev/null
cmake --build --preset ci -j"$jobs"
ctest --preset ci -j"$jobs"

step "software extended arithmetic: build and tests"
cmake --preset soft >/dev/null
cmake --build --preset soft -j"$jobs"
ctest --preset soft -j"$jobs"

step "sanitizer build and tests"
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"

step "short fuzz runs"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"
ctest --preset fuzz -j"$jobs"

cross_arm64
cross_wasm

step "browser edition in headless Chromium"
bash scripts/test-web.sh

step "Debian package"
scripts/check-package.sh build/ci
