#!/usr/bin/env bash
# Every C++ source and header of the repository is formatted as .clang-format says. Prints
# FILE:LINE:COLUMN per file that differs; exit 1 when there is one.
# Usage: check-format.sh [ROOT]   (default: the repository; files are those git tracks, or all
# *.h and *.cpp under ROOT when it is not a git checkout of its own)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
cd "$root"
list() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1 && [ "$(git rev-parse --show-toplevel)" = "$(pwd -P)" ]; then
    git ls-files -z -- '*.h' '*.cpp'
  else
    find . -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z
  fi
}
# clang-format names every place that differs; one line per file is enough to find it.
out="$(list | xargs -0 -r -P 4 -n 25 clang-format --dry-run -Werror 2>&1 |
  grep -E '^[^ ]+:[0-9]+:[0-9]+: (error|warning):' |
  sed -E 's/^([^:]+:[0-9]+:[0-9]+): .*/\1: not formatted as .clang-format says (run clang-format -i)/' |
  sort -t: -k1,1 -u || true)"
if [ -n "$out" ]; then
  echo "$out"
  echo "format check: $(echo "$out" | wc -l) file(s) not formatted"
  exit 1
fi
echo "format check: every file formatted"
