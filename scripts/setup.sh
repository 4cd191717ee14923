#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing, and configures and builds the tree.
# Sourced by ./run and ./test.
set -euo pipefail

MEDICARE_PACKAGES=(g++ cmake make pkg-config lld libsqlite3-dev libcurl4-openssl-dev qt6-base-dev libzint-dev libpugixml-dev
    libpq-dev postgresql libxml2-dev libxlsxwriter-dev googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb poppler-utils fonts-urw-base35 zbar-tools)

medicare_install() {
    local missing=()
    for p in "${MEDICARE_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# medicare_build TOP [TARGET...]: configures build/ and builds the targets named (everything when none:
# the program, the tests and the benchmarks).
medicare_build() {
    local top="$1"
    shift
    cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    local targets=()
    for t in "$@"; do targets+=(--target "$t"); done
    cmake --build "$top/build" -j "$(nproc)" "${targets[@]}"
}
