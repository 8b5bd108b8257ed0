#!/usr/bin/env bash
# The include rule: engine/ includes nothing of game/ or app/; game/ nothing of app/; each game folder
# only its own floor and lower ones (core < state < dolls < props < fixtures < input < ui <
# locations/<place>, and a location only its own place). game/GameComponents.* is the composition root
# and may include every area. Prints FILE:LINE: sentence per breach; exit 1 when there is one.
# Usage: check-includes.sh [ROOT]   (default: the repository)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
cd "$root"
dirs=()
for d in engine game; do [ -d "$d" ] && dirs+=("$d"); done
[ ${#dirs[@]} -eq 0 ] && { echo "no engine/ or game/ under $root"; exit 2; }

rank() {  # the floor of a game folder, or empty when it is none
  case "$1" in
    core) echo 0 ;; state) echo 1 ;; dolls) echo 2 ;; props) echo 3 ;; fixtures) echo 4 ;;
    input) echo 5 ;; ui) echo 6 ;; locations) echo 7 ;; *) echo "" ;;
  esac
}

breaches=0
report() {
  echo "$1: $2"
  breaches=$((breaches + 1))
}

while IFS= read -r -d '' file; do
  area="${file%%/*}"
  rel="${file#*/}"
  folder="${rel%%/*}"
  [ "$folder" = "$rel" ] && folder=""  # a file at game/'s own root
  place=""
  if [ "$folder" = "locations" ]; then place="$(echo "$rel" | cut -d/ -f2)"; fi
  while IFS=: read -r line target; do
    case "$area" in
      engine)
        case "$target" in game/* | app/*) report "$file:$line" "the engine includes $target (engine/ knows nothing of game/ or app/)" ;; esac ;;
      game)
        case "$target" in
          app/*) report "$file:$line" "game/ includes $target (game/ knows nothing of app/)" ;;
          game/*)
            [ -z "$folder" ] && continue  # the composition root
            tfolder="$(echo "$target" | cut -d/ -f2)"
            own="$(rank "$folder")"
            theirs="$(rank "$tfolder")"
            [ -z "$own" ] || [ -z "$theirs" ] && continue
            if [ "$theirs" -gt "$own" ]; then
              report "$file:$line" "game/$folder includes $target from the higher floor game/$tfolder (call up through a hook)"
            elif [ "$tfolder" = "locations" ] && [ "$folder" = "locations" ]; then
              tplace="$(echo "$target" | cut -d/ -f3)"
              [ "$tplace" != "$place" ] && report "$file:$line" "game/locations/$place includes $target of another location"
            fi ;;
        esac ;;
    esac
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | sed -E 's/^([0-9]+):[^"]*"([^"]+)".*/\1:\2/')
done < <(find "${dirs[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if [ "$breaches" -gt 0 ]; then
  echo "include check: $breaches breach(es)"
  exit 1
fi
echo "include check: no breach"
