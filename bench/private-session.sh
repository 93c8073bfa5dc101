# Sourced by the benchmark scripts. A scratch folder ($work); private settings,
# runtime and cache folders, so that the user's own settings and running copy
# are never touched; and a private X server on $DISPLAY. All of it goes when
# the script ends.
work=$(mktemp -d)
xvfb_pid=""
end_private_session() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap end_private_session EXIT

mkdir -p "$work/config" "$work/runtime" "$work/cache"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/cache"
unset QT_SCALE_FACTOR

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
