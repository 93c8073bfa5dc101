#!/usr/bin/env bash
# Start-up benchmark against the toolkit's floor, under Xvfb:
#   time from process start to the first paint of the entry window, and peak
#   resident memory, for the real program and for a bare Qt window; then the
#   proceed action's time to a painted report view; then the memory growth per
#   cycle of report, document, close and Back in long use, on the X server.
set -euo pipefail
cd "$(dirname "$0")/.."

RUNS=${RUNS:-30}
cmake --preset default >/dev/null
cmake --build --preset default --target bench_bare_window bench_startup bench_proceed bench_soak >/dev/null
BARE=$PWD/build/default/bench/bench_bare_window
APP=$PWD/build/default/bench/bench_startup
PROCEED=$PWD/build/default/bench/bench_proceed
SOAK=$PWD/build/default/bench/bench_soak

source bench/private-session.sh
export QT_QPA_PLATFORM=xcb

hyperfine -N --warmup 5 --runs "$RUNS" --export-json "$work/startup.json" \
    --command-name "bare Qt window" "$BARE" \
    --command-name "Orva Devore Zudadoror" "$APP" \
    --command-name "bare Qt window with text" "$BARE text" \
    --command-name "entry window's fonts and menu bar" "$BARE fonts" \
    --command-name "entry window's words in its fonts, menu bar" "$BARE words" >/dev/null

peak_kib() {
    local values=()
    for _ in $(seq 11); do
        values+=("$(/usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1)")
    done
    printf '%s\n' "${values[@]}" | sort -n | sed -n 6p
}
bare_kib=$(peak_kib "$BARE")
app_kib=$(peak_kib "$APP")
text_kib=$(peak_kib "$BARE" text)
fonts_kib=$(peak_kib "$BARE" fonts)
words_kib=$(peak_kib "$BARE" words)

python3 - "$work/startup.json" "$bare_kib" "$app_kib" "$text_kib" "$fonts_kib" "$words_kib" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
bare, app, text, fonts, words = (r["median"] * 1000 for r in results)
bare_kib, app_kib, text_kib, fonts_kib, words_kib = (int(a) for a in sys.argv[2:7])
print(f"start-up to first paint (median of {len(results[0]['times'])} runs):")
print(f"  bare Qt window          {bare:7.1f} ms")
print(f"  Orva Devore Zudadoror   {app:7.1f} ms")
print(f"  ratio                   {app / bare:7.2f}  (target <= 1.25)")
print("peak resident memory (median of 11 runs):")
print(f"  bare Qt window          {bare_kib / 1024:7.1f} MiB")
print(f"  Orva Devore Zudadoror   {app_kib / 1024:7.1f} MiB")
print(f"  ratio                   {app_kib / bare_kib:7.2f}  (target <= 1.25)")
print("for reference, a bare window that shows one paragraph of text:")
print(f"  start-up {text:.1f} ms, program ratio {app / text:.2f}; "
      f"peak memory {text_kib / 1024:.1f} MiB, program ratio {app_kib / text_kib:.2f}")
print("against the entry window's own font faces and a menu bar (the floor the layout allows),")
print("with a few of its words, and with all of them:")
print(f"                          {'time':>9}  {'peak memory':>12}")
print(f"  same-fonts floor        {fonts:6.1f} ms  {fonts_kib / 1024:8.1f} MiB")
print(f"  same-words floor        {words:6.1f} ms  {words_kib / 1024:8.1f} MiB")
print(f"  Orva Devore Zudadoror   {app:6.1f} ms  {app_kib / 1024:8.1f} MiB")
print(f"  ratio to same fonts     {app / fonts:9.2f}  {app_kib / fonts_kib:12.2f}  (goal <= 1.15 and <= 1.10)")
print(f"  ratio to same words     {app / words:9.2f}  {app_kib / words_kib:12.2f}")
PY

QT_QPA_PLATFORM=offscreen "$PROCEED" 200 2> >(grep -v -e propagateSizeHints -e "does not support raise" >&2)

# SOAK_CYCLES cycles, the first 20 of them warm-up.
"$SOAK" "${SOAK_CYCLES:-500}" 20 2> >(grep -v -e propagateSizeHints -e "does not support raise" >&2)
