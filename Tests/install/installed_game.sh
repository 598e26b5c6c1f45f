#!/usr/bin/env bash
# Installs the build $1 into a fresh prefix and looks at it as a desktop does: the menu entry, the
# software catalogue's entry and the manual page pass their own validators, each icon has the size of
# its theme folder, and the installed program opens a window of the class that the entry names, with
# the icon that it names.
set -euo pipefail

readonly PATIENCE=120 # seconds
readonly SIZES=(16 22 24 32 48 64 128 256)
readonly WINDOW_ICON_SIZE=64

prefix=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$prefix"' EXIT
fail() { echo "$1" >&2 && exit 1; }

cmake --install "$1" --prefix "$prefix" >/dev/null
share=$prefix/share
entry=$share/applications/com.quorvel.korvanthine.desktop

# It passes warnings and hints with success.
report=$(desktop-file-validate "$entry" || true)
[[ -z $report ]] || fail "$report"
# It also checks that the catalogue's entry launches the menu entry that is installed beside it.
appstreamcli validate-tree --no-net --strict "$prefix"
mandoc -T lint -W warning "$share/man/man6/korvanthine.6"
[[ -s $share/doc/korvanthine/copyright ]] || fail "The copyright is missing."
grep -qx "Exec=$prefix/bin/korvanthine" "$entry" || fail "The entry does not start the installed program."

# The width and the height from a PNG's header.
png_size() { od -An -tu4 --endian=big -j16 -N8 "$1" | awk '{print $1 "x" $2}'; }
icons=$share/icons/hicolor
for size in "${SIZES[@]}"; do
    picture=$icons/${size}x$size/apps/korvanthine.png
    [[ -f $picture && $(png_size "$picture") == "${size}x$size" ]] || fail "$picture is not $size pixels wide."
done
# A theme's drawing must stand alone: it cannot borrow from files that are not installed.
grep -q '<svg' "$icons/scalable/apps/korvanthine.svg"
! grep -q '\.svg#' "$icons/scalable/apps/korvanthine.svg" || fail "The scalable icon borrows from other files."

home=$prefix/home
mkdir "$home"
XDG_DATA_HOME=$home XDG_CACHE_HOME=$home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    "$prefix/bin/korvanthine" >/dev/null 2>"$home/log" &
game=$!

has_icon() {
    window=$(xdotool search --onlyvisible --name '^Korvanthine$') &&
        [[ $(xprop -id "$window" -notype 32c _NET_WM_ICON) == *"= $WINDOW_ICON_SIZE, $WINDOW_ICON_SIZE, "* ]]
}
until has_icon; do
    kill -0 $game 2>/dev/null || { cat "$home/log" >&2; fail "The game ended before it showed its icon."; }
    ((SECONDS < PATIENCE)) || fail "Gave up waiting for the window's icon."
    sleep 0.1
done
# WM_CLASS holds the instance's name, then the class.
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ $(xprop -id "$window" WM_CLASS) == *", \"$class\"" ]] || fail "The window's class is not \"$class\"."

kill -TERM $game
wait $game
