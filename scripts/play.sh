#!/usr/bin/env bash
# Sets up the machine, builds the release preset and starts the game on the main build at its
# start scene. Arguments go to the game: `scripts/play.sh --scene 1`, `--build content/example`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target dollhouse
exec build/release/app/dollhouse "$@"
