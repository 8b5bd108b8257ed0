#!/usr/bin/env bash
# Builds the libraries the browser build needs with Debian's emscripten, from the Debian sources that
# `scripts/setup.sh --web` unpacked, into a prefix outside the checkout: one prefix per set of
# versions (compiler, sources, this recipe), kept and reused while they stay the same. Prints the
# prefix's path last.
#   DH_WEB_CACHE   where the sources and prefixes live (default ~/.cache/dollhouse-web)
#   DH_WEB_JOBS    parallel jobs (default: the machine's cores, at most 8)
set -euo pipefail
cd "$(dirname "$0")/.."
cache="${DH_WEB_CACHE:-$HOME/.cache/dollhouse-web}"
jobs="${DH_WEB_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}"
export NODE_PATH=/usr/share/nodejs   # emcc's own tools look for their node modules there
export EM_FROZEN_CACHE=1

# The newest unpacked source of a Debian source package, as setup.sh left it.
source_of() {
  local dir
  dir=$(ls -d "$cache/src/$1"-[0-9]* 2>/dev/null | grep -v '\.\(unpacked\|tmp\)$' | sort -V | tail -1)
  [ -n "$dir" ] || { echo "web-deps.sh: no source of $1 under $cache/src (run scripts/setup.sh --web)" >&2; exit 1; }
  echo "$dir"
}
sdl=$(source_of libsdl2)
freetype=$(source_of freetype)
ttf=$(source_of libsdl2-ttf)
image=$(source_of libsdl2-image)
box2d=$(source_of box2d)
json=$(source_of nlohmann-json3)
benchmark=$(source_of benchmark)
gtest=/usr/src/googletest

# One prefix per set of versions: a new compiler, source or recipe builds a new one.
recipe=$(sha1sum <scripts/web-deps.sh | cut -c1-8)
key=$( (emcc --version | head -1; basename -a "$sdl" "$freetype" "$ttf" "$image" "$box2d" "$json" "$benchmark";
        dpkg-query -W -f='${Version}' libgtest-dev; echo "$recipe") | sha1sum | cut -c1-12)
prefix="$cache/prefix-$key"

# The static libraries' CMake files name their targets NAME::NAME-static, where the project links
# NAME::NAME; and SDL2_image's asks for libpng and libjpeg, which its stb back-end does not use.
static_target_names() {  # NAME, just installed
  local name=$1 config="$prefix/lib/cmake/$1/$1Config.cmake"
  cat >>"$config" <<CMAKE
if(TARGET $name::$name-static AND NOT TARGET $name::$name)
  add_library($name::$name INTERFACE IMPORTED)
  set_target_properties($name::$name PROPERTIES INTERFACE_LINK_LIBRARIES $name::$name-static)
endif()
CMAKE
  [ "$name" = SDL2_image ] || return 0
  sed -i 's/^set(SDL2IMAGE_\(JPG\|PNG\) *ON)/set(SDL2IMAGE_\1 OFF)/' "$config"
}

# Builds and installs one library into the prefix, once: a library that built is not built again
# when a later one fails and the script runs anew.
emcmake_build() {  # NAME SOURCE_DIR CMAKE_ARGS...
  local name=$1 src=$2
  shift 2
  local dir="$cache/build-$key/$name"
  [ -f "$prefix/built-$name" ] && return 0
  echo "web-deps.sh: building $name into $prefix" >&2
  rm -rf "$dir" && mkdir -p "$dir"
  emcmake cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$dir.log" 2>&1 ||
    { tail -50 "$dir.log" >&2; exit 1; }
  cmake --build "$dir" -j "$jobs" >>"$dir.log" 2>&1 && cmake --install "$dir" >>"$dir.log" 2>&1 ||
    { tail -50 "$dir.log" >&2; exit 1; }
  case $name in sdl2_image) static_target_names SDL2_image ;; sdl2_ttf) static_target_names SDL2_ttf ;; esac
  touch "$prefix/built-$name"
}

build_deps() {
  mkdir -p "$prefix" "$cache/build-$key"
  emcmake_build sdl2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  emcmake_build freetype "$freetype" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON
  emcmake_build sdl2_ttf "$ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  emcmake_build sdl2_image "$image" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
  emcmake_build box2d "$box2d" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
  emcmake_build json "$json" -DJSON_BuildTests=OFF -DJSON_Install=ON
  emcmake_build gtest "$gtest" -DCMAKE_CXX_FLAGS="-fexceptions" -DBUILD_GMOCK=ON
  # (its version comes from git tags, which a source package has not: given as Debian's build does)
  local benchmark_version=${benchmark##*/benchmark-}
  emcmake_build benchmark "$benchmark" -DCMAKE_CXX_FLAGS="-fexceptions" -DBENCHMARK_ENABLE_TESTING=OFF \
    -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF -DGIT_VERSION="${benchmark_version%-*}"
  rm -rf "$cache/build-$key"  # only the prefix is used from here on
  touch "$prefix/complete"
}
[ -f "$prefix/complete" ] || build_deps
echo "$prefix"

