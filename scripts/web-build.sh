#!/usr/bin/env bash
# Installs what the browser edition needs and builds it into build/wasm/web/.
# Sourced by web.sh and test-web.sh.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup-deps.sh scripts/packages-cross.txt scripts/packages-web.txt
export NODE_PATH=/usr/share/nodejs
cmake --preset wasm >/dev/null
nice cmake --build --preset wasm -j"${WEB_JOBS:-2}" --target web
