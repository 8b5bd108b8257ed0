#!/usr/bin/env bash
# Every reflected field's name is the member's own name: r.field("name", member) with member, or the
# last part of a member path (data.name, part->name). Prints FILE:LINE: sentence per breach; exit 1
# when there is one. Usage: check-reflection.sh [ROOT]   (default: the repository)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
cd "$root"
dirs=()
for d in engine game; do [ -d "$d" ] && dirs+=("$d"); done
[ ${#dirs[@]} -eq 0 ] && { echo "no engine/ or game/ under $root"; exit 2; }
out="$(find "${dirs[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
  xargs -0 awk '
    FNR == 1 { pending = "" }
    {
      text = pending $0
      if (pending != "") { start = startLine } else { start = FNR }
      pending = ""
      while (match(text, /r\.field\("[^"]*"[[:space:]]*,?/)) {
        call = substr(text, RSTART)
        # a call broken after its comma: read on
        if (call ~ /^r\.field\("[^"]*"[[:space:]]*,?[[:space:]]*$/) { pending = call " "; startLine = start; break }
        name = call; sub(/^r\.field\("/, "", name); sub(/".*/, "", name)
        member = call; sub(/^r\.field\("[^"]*"[[:space:]]*,[[:space:]]*/, "", member)
        sub(/[^A-Za-z0-9_.>-].*/, "", member)
        last = member; sub(/.*(\.|->)/, "", last)
        if (name != "name" || last != "member")  # the form written in comments
          if (last != name) printf "%s:%d: reflected field \"%s\" names the member %s\n", FILENAME, start, name, member
        text = substr(text, RSTART + RLENGTH)
      }
    }')"
if [ -n "$out" ]; then
  echo "$out"
  echo "reflection check: $(echo "$out" | wc -l) breach(es)"
  exit 1
fi
echo "reflection check: no breach"
