#!/usr/bin/env bash
# Takes the golden pictures of the windows and boxes anew, on purpose, into
# tests/ui/golden/: builds the dev preset and runs the golden test with
# SORBALEM_UPDATE_GOLDEN=1. Review them before committing (README, "Golden
# pictures"): look at each changed PNG, `git diff --stat tests/ui/golden`, and
# compare old with new, e.g. with ImageMagick's `compare`.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)" --target golden_test
SORBALEM_UPDATE_GOLDEN=1 ctest --preset "$preset" -R '^ui_golden_test$'
git status --short tests/ui/golden
