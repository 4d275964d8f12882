#!/usr/bin/env bash
# Builds the browser edition and prints its download size, start-up time and
# click time (bench/web/measure.py). Optional argument: start-ups to measure.
set -euo pipefail
source "$(dirname "$0")/../../scripts/web-build.sh"
exec nice /usr/bin/python3 bench/web/measure.py build/wasm/web "${1:-10}"
