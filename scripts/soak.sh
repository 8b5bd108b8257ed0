#!/usr/bin/env bash
# The long soak: seeded random play with the invariants checked after every frame, under the
# sanitizers. Usage: scripts/soak.sh [SECONDS] [more dh_soak options, e.g. --seed 1000]
# (default 600 seconds). A failure prints the seed and frame and the command that replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target dh_soak
exec build/sanitize/tests/dh_soak --seconds "$seconds" "$@"
