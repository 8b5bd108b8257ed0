#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, preset "fuzz") and runs each for SECONDS (default 30) on a
# corpus seeded from the content folders and the scenario scripts. Exits non-zero when a target
# finds a crash; the input is left in build/fuzz/crashes/TARGET/ (keep it under tests/fuzz/TARGET/,
# where the regression tests replay it).
set -euo pipefail
seconds=${1:-30}
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset fuzz >/dev/null
targets=(SceneBuildFuzz ScriptParserFuzz)
cmake --build --preset fuzz --target "${targets[@]}"

work=build/fuzz/corpus
rm -rf "$work/seeds"
mkdir -p "$work/seeds/SceneBuildFuzz" "$work/seeds/ScriptParserFuzz"

# One seed per build folder: its build.json first, then every JSON file of the build and of the
# content folder's shared/ folder, each under its name relative to the content folder, then their
# other files, empty.
bundle() {
  local root=$1 build=$2
  echo "=== $build/build.json"
  cat "$root/$build/build.json"
  local folders=("$root/$build")
  [ -d "$root/shared" ] && folders+=("$root/shared")
  find "${folders[@]}" -name '*.json' ! -path "$root/$build/build.json" | sort |
    while read -r file; do
      echo "=== ${file#"$root"/}"
      cat "$file"
    done
  # Pictures and sounds only need to exist for the loader: each is an empty file in the seed.
  find "${folders[@]}" -type f ! -name '*.json' ! -name '*.md' | sort |
    while read -r file; do
      echo "=== ${file#"$root"/}"
    done
}
for buildJson in content/*/build.json tests/soak/content/*/build.json tests/scenario/refused/*/build.json; do
  [ -f "$buildJson" ] || continue
  folder=$(dirname "$buildJson")
  bundle "$(dirname "$folder")" "$(basename "$folder")" >"$work/seeds/SceneBuildFuzz/$(echo "$folder" | tr / _)"
done
find tests/scenario -name '*.json' ! -path 'tests/scenario/refused/*/*' -exec cp {} "$work/seeds/ScriptParserFuzz/" \;
for target in "${targets[@]}"; do
  [ -d "tests/fuzz/$target" ] && find "tests/fuzz/$target" -type f ! -name README -exec cp {} "$work/seeds/$target/" \;
done

status=0
for target in "${targets[@]}"; do
  mkdir -p "$work/$target" "build/fuzz/crashes/$target"
  echo "== $target for ${seconds} s"
  build/fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/crashes/$target/" "$work/$target" "$work/seeds/$target" || status=1
done
exit $status
