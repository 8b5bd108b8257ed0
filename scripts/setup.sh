#!/usr/bin/env bash
# Installs every package the project needs. This is the only place that names them.
#   scripts/setup.sh          what the native build, its tests and the desktop game need
#   scripts/setup.sh --web    also the WebAssembly toolchain, a browser for the page's test, and the
#                             Debian sources of the libraries the web build compiles itself (emscripten
#                             reaches no network, so it cannot fetch its own ports)
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev            # fuzzing, the sanitizer build and the second compiler
  clang-format                        # the format gate
  libgtest-dev libgmock-dev libbenchmark-dev
  libbox2d-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libpng-dev fonts-dejavu-core
  libx11-dev                          # the desktop game asks the X server its window's real size
  xvfb                                # a display for the desktop game on headless machines
)
web=0
[ "${1:-}" = "--web" ] && web=1
if [ $web -eq 1 ]; then
  packages+=(
    emscripten                        # compiler, libc and SDL2's browser back-end
    chromium                          # the page's browser test
    dpkg-dev                          # unpacks the sources below
  )
fi
# Debian source packages the web build compiles with emscripten (benchmark: for the same benchmark in
# the browser beside the native one).
web_sources=(libsdl2 freetype libsdl2-ttf libsdl2-image box2d nlohmann-json3 benchmark)

sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive
updated=0
apt_update() { [ $updated -eq 1 ] || $sudo_cmd apt-get update -qq; updated=1; }

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt_update
  $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
[ $web -eq 1 ] || exit 0

# apt-get source needs a deb-src line for the same mirror and suites the machine installs from.
src_list=/etc/apt/sources.list.d/dollhouse-src.sources
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources
  else
    . /etc/os-release
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
      "$VERSION_CODENAME" "$VERSION_CODENAME"
  fi | $sudo_cmd tee "$src_list" >/dev/null
  updated=0
fi
# The version apt-get source would unpack, from the name of its .dsc file.
source_version() {
  local uris
  uris=$(apt-get source --print-uris -qq "$1" 2>/dev/null) || return 0
  sed -n "s/.* $1_\(.*\)\.dsc .*/\1/p" <<<"$uris"
}
# Each source is unpacked once per version into the cache that scripts/web.sh builds from.
src_dir="${DH_WEB_CACHE:-$HOME/.cache/dollhouse-web}/src"
mkdir -p "$src_dir"
for s in "${web_sources[@]}"; do
  version=$(source_version "$s")
  if [ -z "$version" ]; then
    apt_update
    version=$(source_version "$s")
  fi
  [ -n "$version" ] || { echo "setup.sh: no Debian source package $s" >&2; exit 1; }
  [ -f "$src_dir/$s-$version.unpacked" ] && continue
  work="$src_dir/$s-$version.tmp"
  rm -rf "$work" "$src_dir/$s-$version" && mkdir "$work"
  # (as root, apt warns that it downloads unsandboxed into a folder of root's: said once, in the log)
  (cd "$work" && apt-get source -qq "$s=$version" >"$work.log" 2>&1) || { cat "$work.log" >&2; exit 1; }
  rm -f "$work.log"
  mv "$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -1)" "$src_dir/$s-$version"
  rm -rf "$work"
  touch "$src_dir/$s-$version.unpacked"
done
