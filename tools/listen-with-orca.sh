#!/usr/bin/env bash
# Hears the main path as a screen reader user does: starts the built program
# under Xvfb and openbox with Orca running, walks it with the keyboard only
# (name, the three lists, the report, Tab round the report, Say All, Back, the
# exit window) and prints what Orca said after each step, from its debug log.
#   tools/listen-with-orca.sh [PROGRAM]   (default: build/default/orva-zudadoror)
# Needs the packages orca and speech-dispatcher besides the test packages.
# Nothing is played: without a sound device Orca still logs every utterance.
set -euo pipefail
cd "$(dirname "$0")/.."

program=$(realpath "${1:-build/default/orva-zudadoror}")
command -v orca >/dev/null || { echo "Orca is not installed (apt-get install orca speech-dispatcher)" >&2; exit 2; }

if [ -z "${ORVA_LISTENING:-}" ]; then
    # Everything runs inside a session bus of its own.
    ORVA_LISTENING=1 exec dbus-run-session -- "$0" "$program"
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/config" "$work/data" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
openbox >/dev/null 2>&1 &
sleep 1
orca --debug-file="$work/orca.log" >/dev/null 2>&1 &
sleep 5

step() { echo "$(date +%H:%M:%S.%N) - === $1" >>"$work/steps"; }
keys() {
    local pause=$1
    shift
    for key in "$@"; do
        xdotool key "$key"
        sleep "$pause"
    done
}

step "start"
"$program" >"$work/program.log" 2>&1 &
sleep 5
step "type the name"
xdotool type --delay 120 "ANN LEE"
sleep 2
for list in date month year; do
    step "Tab to the $list list"
    keys 2 Tab
done
step "Tab to the report button"
keys 2 Tab
step "Enter"
keys 4 Return
for stop in $(seq 9); do
    step "Tab in the report ($stop)"
    keys 1.5 Tab
done
step "Say All (KP_Add)"
keys 8 KP_Add
step "Alt+B (Back)"
keys 3 alt+b
step "Alt+F4 on the entry window"
keys 4 alt+F4
step "Tab in the exit window"
keys 2 Tab

(grep "SPEECH OUTPUT" "$work/orca.log" | grep -v "Screen reader"; cat "$work/steps") | sort |
    sed -E "s/^[0-9:.]+ - //; s/^SPEECH OUTPUT: '(.*)' ?\{.*$/  \1/" | cut -c1-200
