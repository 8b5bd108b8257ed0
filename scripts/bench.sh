#!/usr/bin/env bash
# Builds the release preset and runs every benchmark program of bench/ (one per area: engine, game, content).
# Arguments go to each program, e.g. scripts/bench.sh --benchmark_filter=Rows
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release -DDH_BENCH=ON >/dev/null
cmake --build --preset release -j6
for program in build/release/bench/*_bench; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program" "$@"
done
