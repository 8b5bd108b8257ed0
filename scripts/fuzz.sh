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
targets=(SceneBuildFuzz SceneFileFuzz ScriptParserFuzz)
cmake --build --preset fuzz --target "${targets[@]}"

work=build/fuzz/corpus
rm -rf "$work/seeds"
for target in "${targets[@]}"; do mkdir -p "$work/seeds/$target"; done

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
# One scene against the main build: small scenes that cost little per input (the main build's own
# scenes include its run-wide objects and cost a hundred times as much).
cp fuzz/seeds/SceneFileFuzz/*.json "$work/seeds/SceneFileFuzz/"

# Hostile seeds for every target: nesting far past the limit, a number of 50,000 digits and a
# string of 60,000 letters, each where a scene or a script would have a value.
deep=$(awk 'BEGIN { for (i = 0; i < 20000; i++) printf "["; for (i = 0; i < 20000; i++) printf "]" }')
huge=$(awk 'BEGIN { printf "1"; for (i = 0; i < 50000; i++) printf "0" }')
long=$(awk 'BEGIN { for (i = 0; i < 60000; i++) printf "a" }')
hostileScenes=("{\"comment\": $deep, \"objects\": []}"
               "{\"objects\": [{\"id\": \"A\", \"transform\": {\"position\": [$huge, -$huge.5e$huge, 0]}}]}"
               "{\"objects\": [{\"id\": \"$long\", \"template\": \"shared/props/$long.json\"}]}")
hostileScripts=("{\"comment\": $deep, \"steps\": []}"
                "{\"screen\": [$huge, 800], \"steps\": [{\"wait\": $huge}, {\"frames\": -$huge}]}"
                "{\"steps\": [{\"tap\": \"$long\", \"name\": \"$long\"}]}")
for n in 0 1 2; do
  printf '%s' "${hostileScenes[$n]}" >"$work/seeds/SceneFileFuzz/hostile$n.json"
  printf '%s' "${hostileScripts[$n]}" >"$work/seeds/ScriptParserFuzz/hostile$n.json"
  printf '=== fuzz/build.json\n{"name": "Hostile", "scenes": ["fuzz/scene.json"]}\n=== fuzz/scene.json\n%s' \
    "${hostileScenes[$n]}" >"$work/seeds/SceneBuildFuzz/hostile$n"
done
for target in "${targets[@]}"; do
  [ -d "tests/fuzz/$target" ] && find "tests/fuzz/$target" -type f ! -name README -exec cp {} "$work/seeds/$target/" \;
done

status=0
for target in "${targets[@]}"; do
  mkdir -p "$work/$target" "build/fuzz/crashes/$target"
  echo "== $target for ${seconds} s"
  # Scripts and single scenes may be far longer than libFuzzer's default guess of 4 KiB.
  maxLen=()
  [ "$target" = ScriptParserFuzz ] && maxLen=(-max_len=131072)
  [ "$target" = SceneFileFuzz ] && maxLen=(-max_len=16384)
  build/fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 "${maxLen[@]}" \
    -artifact_prefix="build/fuzz/crashes/$target/" "$work/$target" "$work/seeds/$target" || status=1
done
exit $status
