#!/usr/bin/env bash
# Set-up for a fresh Debian 12 machine (run as root, or with sudo available).
#   tools/dev.sh run   install what is missing, build, start the program
#   tools/dev.sh test  install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
    cmake ninja-build g++ ccache qt6-base-dev qt6-base-dev-tools libgl-dev
    fontconfig fonts-dejavu-core fonts-dejavu-extra
    xvfb xauth xdotool xclip x11-utils openbox imagemagick poppler-utils xdg-utils
    dbus dbus-x11 at-spi2-core python3-pyatspi
    weston xwayland qt6-wayland
    clang libclang-rt-14-dev
    desktop-file-utils appstream shared-mime-info dpkg-dev hyperfine valgrind
)

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if ((${#missing[@]})); then
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" "${@:2}"
}

case "${1:-}" in
run)
    install_packages
    build default --target orva-zudadoror
    exec ./build/default/orva-zudadoror
    ;;
test)
    install_packages
    build default
    build asan
    ctest --preset asan
    # A minute of fuzzing the report-file reader; a crash stops the run.
    build fuzz
    mkdir -p build/fuzz/corpus
    ./build/fuzz/fuzz_reportfile -max_total_time=60 -print_final_stats=1 build/fuzz/corpus tests/fuzz/corpus
    ctest --preset default
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
