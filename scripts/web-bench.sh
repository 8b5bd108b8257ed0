#!/usr/bin/env bash
# The page's figures in one run (bench/web/measure.mjs): download size, start-up time to the first
# drawn frame in headless Chromium, and the busiest frame in the browser beside the native build.
#   DH_WEB_LOADS          page loads timed (default 5)
#   DH_WEB_BENCH_FILTER   which benchmarks run both ways (default: the busiest frame at 500 and 2,000)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh
jobs="${DH_WEB_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}"
NODE_PATH=/usr/share/nodejs cmake --build build/web -j "$jobs" --target content_bench
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target content_bench
exec node --experimental-websocket bench/web/measure.mjs
