#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian where that is installed,
# unpacks it into a scratch root (nothing on the machine is touched), checks
# what a user would get, renders its manual page, and starts the unpacked
# program on its own X server: bare, with a report file as a file manager
# passes it, and a second time while it runs.
#   check_package.sh BUILD_DIR APP_ID EXECUTABLE VERSION WINDOW_TITLE
set -euo pipefail
build_dir=$1 app_id=$2 exe=$3 version=$4 title=$5

scratch=$(mktemp -d "${TMPDIR:-/tmp}/orva-package.XXXXXX")
xvfb="" bus="" program="" second=""
stop() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
cleanup() {
    stop "$second"
    stop "$program"
    stop "$bus"
    stop "$xvfb"
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

echo "== package"
if ! cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    fail "cpack could not build the package"
fi
debs=("$scratch"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "expected one .deb, got: ${debs[*]}"
fi
deb=${debs[0]}
dpkg-deb --info "$deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = "$exe" ] || fail "package name is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "package version is '$(field Version)'"
depends=$(field Depends)
# The Qt libraries come from dpkg-shlibdeps, the font by hand.
for dep in libqt6widgets6 libqt6printsupport6 fonts-dejavu-core; do
    grep -qE "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

echo "== lintian"
if command -v lintian >/dev/null; then
    # Every tag of severity warning or above fails; as root lintian only adds
    # a remark about running as root to standard error.
    lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 || {
        cat "$scratch/lintian.log"
        fail "lintian found errors or warnings"
    }
    grep -E '^[EW]: ' "$scratch/lintian.log" && fail "lintian found errors or warnings"
    echo "clean"
else
    echo "lintian is not installed: skipped"
fi

echo "== unpacked tree"
root=$scratch/root
dpkg -x "$deb" "$root"
(cd "$root" && find . -type f | sort)
share=$root/usr/share
desktop=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml
[ -x "$root/usr/bin/$exe" ] || fail "no usr/bin/$exe"
[ -f "$desktop" ] || fail "no launcher $desktop"
[ -f "$metainfo" ] || fail "no metainfo $metainfo"
[ -f "$share/mime/packages/$app_id.xml" ] || fail "no MIME package $app_id.xml"
# Printing comes as a module loaded on first use; the program itself starts
# without Qt's print support.
printing=$(find "$root/usr/lib" -name "$exe-printing.so" -path "*/$exe/*")
[ -n "$printing" ] || fail "no printing module $exe-printing.so in a $exe folder under usr/lib"
if readelf -d "$root/usr/bin/$exe" | grep -q 'NEEDED.*Qt6PrintSupport'; then
    fail "usr/bin/$exe links Qt's print support"
fi

# Every name that ties the pieces together must agree with the others.
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Exec)" = "$exe %f" ] || fail "Exec is '$(key Exec)'"
[ "$(key Icon)" = "$app_id" ] || fail "Icon is '$(key Icon)'"
grep -qF "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $app_id.desktop"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
mime_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$share/mime/packages/$app_id.xml")
[ "$(key MimeType)" = "$mime_type;" ] || fail "launcher MimeType '$(key MimeType)' is not '$mime_type;'"
grep -qF "<mediatype>$mime_type</mediatype>" "$metainfo" || fail "metainfo does not provide $mime_type"
grep -qF "<icon type=\"stock\">$app_id</icon>" "$metainfo" || fail "metainfo does not name the icon $app_id"
categories=$(sed -n 's|.*<category>\([^<]*\)</category>.*|\1;|p' "$metainfo" | tr -d '\n')
[ "$categories" = "$(key Categories)" ] || fail "metainfo categories '$categories' are not the launcher's '$(key Categories)'"

hicolor=$share/icons/hicolor
[ -f "$hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable application icon"
mime_icon=${mime_type/\//-}
[ -f "$hicolor/scalable/mimetypes/$mime_icon.svg" ] || fail "no scalable document icon"
for svg in "$hicolor/scalable/apps/$app_id.svg" "$hicolor/scalable/mimetypes/$mime_icon.svg"; do
    python3 -c 'import sys, xml.etree.ElementTree as T; sys.exit(T.parse(sys.argv[1]).getroot().tag != "{http://www.w3.org/2000/svg}svg")' \
        "$svg" || fail "$svg is not an SVG document"
done
for size in 16 22 24 32 48 64 128 256; do
    for icon in "apps/$app_id" "mimetypes/$mime_icon"; do
        png=$hicolor/${size}x$size/$icon.png
        [ -f "$png" ] || fail "no $png"
        [ "$(identify -format '%wx%h' "$png")" = "${size}x$size" ] || fail "$png is not ${size}x$size"
    done
done

[ -f "$share/doc/$exe/copyright" ] || fail "no copyright file"
gzip -t "$share/doc/$exe/changelog.gz" || fail "no readable changelog.gz"

echo "== manual page"
manpage=$share/man/man1/$exe.1.gz
[ -f "$manpage" ] || fail "no manual page $manpage"
MANWIDTH=80 man --warnings -l "$manpage" >"$scratch/man.txt" 2>"$scratch/man.log" || {
    cat "$scratch/man.log"
    fail "man could not render $manpage"
}
if [ -s "$scratch/man.log" ]; then
    cat "$scratch/man.log"
    fail "man warned while rendering $manpage"
fi
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES "EXIT STATUS"; do
    grep -qx "$section" "$scratch/man.txt" || fail "the manual page has no $section section"
done
grep -qF -- "--version" "$scratch/man.txt" || fail "the manual page does not name --version"
head -n 12 "$scratch/man.txt"

echo "== validators on the unpacked tree"
desktop-file-validate "$desktop"
appstreamcli validate-tree --no-net "$root"

echo "== MIME database from the unpacked tree"
update-mime-database "$share/mime"
globs=$share/mime/globs2
cat "$globs"
grep -qxF "50:$mime_type:*.flo:cs" "$globs" || fail "*.flo is not a case-sensitive glob of $mime_type"
grep -qxF "$mime_type:$mime_icon" "$share/mime/icons" || fail "$mime_type has no icon $mime_icon"

echo "== the unpacked program's --version and --help, with no display"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/$exe" --version)" = "$exe $version" ] ||
    fail "--version does not print '$exe $version'"
env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/$exe" --help | grep -qF "Usage: $exe [options] [file]" ||
    fail "--help prints no usage line"

echo "== start the unpacked program"
# No reset when the last client leaves: a reset refuses connections for a moment.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
display=:$(head -n1 "$scratch/display")
# A session bus of its own, as on a desktop.
dbus-daemon --session --nofork --print-address=3 3>"$scratch/bus" &
bus=$!
for _ in $(seq 100); do
    [ -s "$scratch/bus" ] && break
    sleep 0.1
done
[ -s "$scratch/bus" ] || fail "the session bus did not start"
bus_address=$(head -n1 "$scratch/bus")

home=$scratch/home
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$scratch/runtime"
chmod 700 "$scratch/runtime"
# Its own HOME, settings, caches, runtime folder (where the running-copy lock
# lives) and bus, so neither the machine nor another test run is disturbed.
run() {
    exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME DBUS_SESSION_BUS_ADDRESS="$bus_address" \
        HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
        XDG_RUNTIME_DIR="$scratch/runtime" XDG_DATA_DIRS="$share:/usr/share" \
        DISPLAY="$display" QT_QPA_PLATFORM=xcb "$root/usr/bin/$exe" "$@"
}
x() { DISPLAY=$display "$@"; }
titled() { x xdotool search "$@" --name "^$title\$" 2>/dev/null || true; }
# The report is up when, of the two windows with the caption, only the frame
# (created after the entry window, so with the higher id) is visible.
report_shown() {
    local all visible
    all=$(titled | sort -n)
    visible=$(titled --onlyvisible)
    [ "$(wc -l <<<"$all")" -eq 2 ] && [ -n "$visible" ] && [ "$visible" = "$(tail -n1 <<<"$all")" ]
}
show_state() {
    cat "$scratch/program.log" "$scratch/second.log" 2>/dev/null || true
    x xwininfo -root -tree || true
}

echo "-- no argument: the entry window"
run >"$scratch/program.log" 2>&1 &
program=$!
if ! window=$(x timeout 30 xdotool search --sync --onlyvisible --name "^$title\$"); then
    show_state
    fail "no visible window '$title' within 30 s"
fi
kill -0 "$program" 2>/dev/null || fail "the program ended on its own"
echo "entry window: $window"
stop "$program"
program=""

echo "-- a report file as the only argument: the report replaces the entry window"
# "ROSE", 1, March, 1990, each byte raised by 85, lines ended by CR LF.
printf '\xa7\xa4\xa8\x9a\r\n\x86\r\n\xa2\xb6\xc7\xb8\xbd\r\n\x86\x8e\x8e\x85\r\n' >"$scratch/rose.flo"
run "$scratch/rose.flo" >"$scratch/program.log" 2>&1 &
program=$!
for _ in $(seq 300); do
    report_shown && break
    sleep 0.1
done
if ! report_shown; then
    show_state
    fail "the report did not replace the entry window within 30 s"
fi
kill -0 "$program" 2>/dev/null || fail "the program ended on its own"

echo "-- a second copy with a report: hands it to the first copy and ends without a message"
run "$scratch/rose.flo" >"$scratch/second.log" 2>&1 &
second=$!
for _ in $(seq 300); do
    kill -0 "$second" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$second" 2>/dev/null; then
    show_state
    fail "the second copy with a report did not end within 30 s"
fi
status=0
wait "$second" || status=$?
second=""
if [ "$status" -ne 0 ]; then
    cat "$scratch/second.log"
    fail "the second copy with a report ended with status $status"
fi
[ -z "$(x xdotool search --onlyvisible --name '^Orva Devore Zudadoror$' 2>/dev/null)" ] ||
    fail "the second copy with a report showed a message"
report_shown || fail "the first copy should show the report"
kill -0 "$program" 2>/dev/null || fail "the first copy ended"

echo "-- a second copy without a file: refused, and the first copy is left alone"
run >"$scratch/second.log" 2>&1 &
second=$!
if ! box=$(x timeout 30 xdotool search --sync --onlyvisible --name '^Orva Devore Zudadoror$'); then
    show_state
    fail "the second copy showed no message"
fi
# A key can arrive before the box takes it; press again until the copy ends.
for _ in $(seq 30); do
    kill -0 "$second" 2>/dev/null || break
    x timeout 5 xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
    sleep 1
done
kill -0 "$second" 2>/dev/null && fail "the second copy did not end after its message"
status=0
wait "$second" || status=$?
second=""
if [ "$status" -ne 0 ]; then
    cat "$scratch/second.log"
    fail "the second copy ended with status $status"
fi
report_shown || fail "the first copy's windows changed"
kill -0 "$program" 2>/dev/null || fail "the first copy ended"
echo "PASS"
