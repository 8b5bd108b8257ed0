#!/usr/bin/env bash
# Builds the game for the browser with Debian's emscripten: the libraries it needs into a prefix
# outside the checkout (kept while their versions and the compiler stay the same), then the page in
# build/web/app/web/ (index.html, dollhouse.js, dollhouse.wasm, dollhouse.data) and the engine and
# game test suites as node programs (the benchmark programs only when asked for: scripts/web-bench.sh).
#   scripts/web.sh          builds
#   scripts/web.sh --test   builds, runs the test programs under node and the page's test in
#                           headless Chromium (tests/web/)
#   DH_WEB_CACHE   where the sources and prefixes live (default ~/.cache/dollhouse-web)
#   DH_WEB_JOBS    parallel jobs (default: the machine's cores, at most 8)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --web
cache="${DH_WEB_CACHE:-$HOME/.cache/dollhouse-web}"
jobs="${DH_WEB_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}"
export NODE_PATH=/usr/share/nodejs   # emcc's own tools look for their node modules there

prefix=$(bash scripts/web-deps.sh | tail -1)
echo "web.sh: libraries in $prefix"

# The game, its page and its test programs. The test programs run under node, which must not fetch
# the .wasm beside them over its network API (emscripten's loader would try, and fail).
node_cmd="$(command -v node);--no-experimental-fetch"
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_CROSSCOMPILING_EMULATOR="$node_cmd" -DDH_BENCH=ON >/dev/null
cmake --build build/web -j "$jobs"
echo "web.sh: the page is in build/web/app/web (serve it: python3 -m http.server -d build/web/app/web)"
[ "${1:-}" = "--test" ] || exit 0

ctest --test-dir build/web -j "$jobs" --output-on-failure
node --experimental-websocket --test tests/web/
