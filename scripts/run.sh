#!/usr/bin/env bash
# Sets up, builds and starts the program. Only the program is built (with its
# drawings, help and texts): the tests, tools and the rest of the tree wait
# for the test command.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target sorbalem -j"$(nproc)"
exec build/dev/ui/sorbalem "$@"
