#!/usr/bin/env bash
# Sourced by play and test: installs the Debian packages the build needs, when missing.
set -euo pipefail

MOONPEBBLE_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libpugixml-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-bin fonts-dejavu-core libfreetype-dev fonts-comic-neue lame python3
  # The layout check of ./scripts/test, and the X server of the tests that open a real window.
  clang-format xvfb
  # The fuzz preset: Debian's clang, and libFuzzer's runtime, which clang only recommends.
  clang libclang-rt-14-dev
)

moonpebble_install_missing() {
  local missing=()
  for p in "${MOONPEBBLE_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q "${missing[@]}"
  else
    echo "Some packages are missing. Run this, then try again:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# moonpebble_build PRESET [TARGET...]: configures and builds the preset, only the targets when given.
moonpebble_build() {
  local preset=$1
  shift
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --parallel "$(nproc)" "${targets[@]}"
}

# Fails when a build of the preset, built just before, still finds a step to run.
moonpebble_check_nothing_to_do() {
  local preset=$1 output
  output=$(cmake --build --preset "$preset" 2>&1)
  if ! grep -q "^ninja: no work to do" <<<"$output"; then
    echo "A second build of $preset, with nothing changed, still ran steps:" >&2
    echo "$output" >&2
    return 1
  fi
}
