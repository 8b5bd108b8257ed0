#!/usr/bin/env bash
# Installs every Debian package the project needs. This is the only place that names them.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev            # fuzzing, the sanitizer build and the second compiler
  clang-format                        # the format gate
  libgtest-dev libgmock-dev libbenchmark-dev
  libbox2d-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libpng-dev fonts-dejavu-core
  xvfb                                # a display for the desktop game on headless machines
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
