#!/usr/bin/env bash
# The long soak: seeded random play with the invariants checked after every frame, under the
# sanitizers, one job per core. Usage: scripts/soak.sh [SECONDS] [--jobs N] [more dh_soak options,
# e.g. --seed 1000 --keep-going] (default 600 seconds, as many jobs as cores). A failure prints the
# seed and frame, the command that replays it and the runner script of the episode.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target dh_soak
# A --jobs among the arguments comes later and wins.
exec build/sanitize/tests/dh_soak --seconds "$seconds" --jobs "$(nproc)" "$@"
