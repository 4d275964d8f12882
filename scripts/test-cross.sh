#!/usr/bin/env bash
# Cross builds and their tests: arm64 (Debian's cross g++, run under qemu
# user-mode emulation) and WebAssembly (emscripten, run under node). Each
# ctest run includes the replay samples through the target's page-replay.
# Source it for the functions, or run it for both.
set -euo pipefail

cross_jobs=${CROSS_JOBS:-$(nproc)}

cross_setup() {
  scripts/setup-deps.sh scripts/packages-cross.txt
}

cross_arm64() {
  printf '\n== arm64 build and tests (qemu-user)\n'
  cmake --preset arm64 >/dev/null
  cmake --build --preset arm64 -j"$cross_jobs"
  ctest --preset arm64 -j"$cross_jobs"
}

cross_wasm() {
  printf '\n== WebAssembly build and tests (node)\n'
  cmake --preset wasm >/dev/null
  cmake --build --preset wasm -j"$cross_jobs"
  ctest --preset wasm -j"$cross_jobs"
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  cd "$(dirname "$0")/.."
  cross_setup
  cross_arm64
  cross_wasm
fi
