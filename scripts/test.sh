#!/usr/bin/env bash
# Sets up the machine, builds the debug preset and runs every test (CTest labels: engine, game,
# scenario, soak).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug "$@"
