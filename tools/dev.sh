#!/usr/bin/env bash
# Set-up for a fresh Debian 12 machine (as root, or as a user with sudo).
#   tools/dev.sh run   install what building and running need, build, start the program
#   tools/dev.sh test  install the whole test tool chain, build, run every test
set -euo pipefail
cd "$(dirname "$0")/.."

# Building and running: the compiler, Qt, the fonts the layouts are drawn
# with, Wayland support and xdg-open for the program's web pages.
RUN_PACKAGES=(
    cmake ninja-build g++ ccache qt6-base-dev qt6-base-dev-tools libgl-dev
    fontconfig fonts-dejavu-core fonts-dejavu-extra qt6-wayland xdg-utils
)
# Testing besides: virtual X and Wayland servers and what drives them, the
# accessibility bus, clang for the sanitizers and the fuzzer, the package
# tools and validators, the benchmarks' tools.
TEST_PACKAGES=(
    xvfb xauth xdotool xclip x11-utils openbox imagemagick poppler-utils
    dbus dbus-x11 at-spi2-core python3-pyatspi
    weston xwayland
    clang libclang-rt-14-dev
    desktop-file-utils appstream shared-mime-info dpkg-dev file lintian man-db
    hyperfine valgrind
)

install_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if ((${#missing[@]})); then
        local sudo=()
        if [ "$(id -u)" -ne 0 ]; then
            command -v sudo >/dev/null || {
                echo "missing packages: ${missing[*]}; install them as root, or install sudo" >&2
                exit 1
            }
            sudo=(sudo)
        fi
        "${sudo[@]}" apt-get update
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" "${@:2}"
}

case "${1:-}" in
run)
    install_packages "${RUN_PACKAGES[@]}"
    build default --target orva-zudadoror
    exec ./build/default/orva-zudadoror
    ;;
test)
    install_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    # A minute of fuzzing the report-file reader (a small clang build) runs
    # while the program builds; its log goes to a file and only the summary
    # is shown, all of it when it finds a crash.
    build fuzz
    mkdir -p build/fuzz/corpus
    fuzz_log=build/fuzz/fuzz.log
    ./build/fuzz/fuzz_reportfile -max_total_time=60 -print_final_stats=1 -artifact_prefix=build/fuzz/ \
        build/fuzz/corpus tests/fuzz/corpus \
        >"$fuzz_log" 2>&1 &
    fuzzer=$!
    trap 'kill "$fuzzer" 2>/dev/null || true' EXIT
    build default
    echo "== fuzzing (log: $fuzz_log)"
    if ! wait "$fuzzer"; then
        tail -n 80 "$fuzz_log"
        echo "the fuzzer found a fault; the input that caused it is named above" >&2
        exit 1
    fi
    trap - EXIT
    grep -E '^(Done|stat::)' "$fuzz_log" || tail -n 5 "$fuzz_log"
    ctest --preset default
    # The sanitizers over the same unit and window tests; the end-to-end,
    # package and soak tests run in the default build only.
    build asan
    ctest --preset asan
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
