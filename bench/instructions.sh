#!/usr/bin/env bash
# Instructions from process start to the entry window's first paint, counted
# by callgrind: steadier than wall time on a busy machine. For the program and
# the two same-fonts floors (a few words, all the words), offscreen and under
# Xvfb, with the program's ratio to each floor.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset default >/dev/null
cmake --build --preset default --target bench_bare_window bench_startup >/dev/null
BARE=$PWD/build/default/bench/bench_bare_window
APP=$PWD/build/default/bench/bench_startup

source bench/private-session.sh
# The pointer away from every window: which cursor a window loads first
# depends on what happens to be under it.
xdotool mousemove 1279 1023 2>/dev/null || true

count() { # platform, command...
    local platform=$1
    shift
    QT_QPA_PLATFORM=$platform valgrind --tool=callgrind --callgrind-out-file="$work/out" "$@" \
        >/dev/null 2>&1
    awk '/^totals:/ { print $2 }' "$work/out"
}

printf '%-10s %14s %14s %14s %12s %12s\n' platform program same-fonts same-words "to fonts" "to words"
for platform in offscreen xcb; do
    app=$(count "$platform" "$APP")
    fonts=$(count "$platform" "$BARE" fonts)
    words=$(count "$platform" "$BARE" words)
    awk -v p="$platform" -v a="$app" -v f="$fonts" -v w="$words" 'BEGIN {
        printf "%-10s %12.1f M %12.1f M %12.1f M %12.3f %12.3f\n", p, a / 1e6, f / 1e6, w / 1e6, a / f, a / w }'
done
