# What the scripts in this folder share. Source it; it leaves the current directory alone.
# shellcheck shell=bash
set -euo pipefail

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

fail() {
  echo "${0##*/}: $*" >&2
  exit 1
}

needed_packages() {
  awk '{ sub(/#.*/, "") } NF { print $1 }' "$root/packages.txt"
}

# missing_packages [package...]: those of them, by default of packages.txt, not installed
missing_packages() {
  local package packages=("$@")
  ((${#packages[@]})) || mapfile -t packages < <(needed_packages)
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      echo "$package"
  done
}

# install_missing_packages [package...]: by default those of packages.txt
install_missing_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    # CMake names whichever of them it then cannot find.
    echo "This is not Debian, so nothing is installed. The project needs the equivalents of:" >&2
    if (($#)); then echo "$@" >&2; else needed_packages | xargs >&2; fi
    return
  fi

  local missing as_root=()
  mapfile -t missing < <(missing_packages "$@")
  ((${#missing[@]})) || return 0
  local advice="install these packages and try again: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "$advice"
    as_root=(sudo)
  fi

  echo "Installing ${missing[*]}" >&2
  # One unreachable source fails the update, though the others may have all that we need.
  "${as_root[@]}" apt-get update -qq >&2 || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 || fail "$advice"
}

# One job for each core, as far as there is a gigabyte for each. CMAKE_BUILD_PARALLEL_LEVEL
# overrides it.
job_count() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemAvailable:/ { print int($2 / 2^20) }' /proc/meminfo)
  echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))}"
}

# configure PRESET. Once there is a build file, Ninja reconfigures when that is needed.
configure() {
  [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING >&2
}

# build PRESET [TARGET...]
build() {
  local targets=("${@:2}")
  install_missing_packages
  configure "$1"
  cmake --build "$root/build/$1" --parallel "$(job_count)" --target "${targets[@]:-all}" >&2
}
