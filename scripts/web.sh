#!/usr/bin/env bash
# Builds the browser edition and serves it on http://127.0.0.1:8000 (PORT to change).
set -euo pipefail
source "$(dirname "$0")/web-build.sh"
port=${PORT:-8000}
echo "Serving build/wasm/web/ on http://127.0.0.1:$port/ (Ctrl+C stops)"
cd build/wasm/web
exec python3 -m http.server --bind 127.0.0.1 "$port"
