#!/usr/bin/env bash
# Installs the build $1 into a fresh prefix and looks at it as a desktop does: the menu entry, the
# software catalogue's entry and the manual page pass their own validators, each icon has the size of
# its theme folder, the install's manifest lists every file that it made, and the menu entry starts
# the installed program, which opens a window of the class that the entry names, with the icon that it
# names. The prefix holds characters that a desktop entry and a manual page must quote. No install
# writes into the build tree but CMake's manifest; one under DESTDIR stays there; one to a relative
# prefix names it whole; the folders that an install makes are readable by all under any umask; and
# the README's uninstall leaves nothing behind.
set -euo pipefail
source "$(dirname "$0")/../support/x_session.sh"

readonly PATIENCE=120 # seconds
readonly SIZES=(16 22 24 32 48 64 128 256)
readonly WINDOW_ICON_SIZE=64

base=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill $game 2>/dev/null || true; end_x_session; rm -rf "$base"' EXIT
fail() { echo "$1" >&2 && exit 1; }

# Installs into the prefix $1, under the DESTDIR $2 if given, and keeps its manifest in $manifest. The
# build tree is shared by an install as another user and by one to another prefix at the same time, so
# nothing but the manifest may be written there. Other tests may write there meanwhile, but a file that
# names this test's folder is this one's. Other copies of this test install from the same tree, so the
# install and the copy of the manifest that it wrote hold a lock on the tree.
install_game() {
    touch "$base/before"
    local tree
    exec {tree}<"$build"
    flock "$tree"
    DESTDIR=${2-} cmake --install "$build" --prefix "$1" >/dev/null
    cp "$build/install_manifest.txt" "$manifest"
    exec {tree}<&-
    written=$(find "$build" -newer "$base/before" -type f ! -path "$build/install_manifest.txt" \
        -exec grep -lF "$base" {} + 2>/dev/null || true)
    [[ -z $written ]] || fail "The install wrote into the build tree: $written"
}
build=$(realpath "$1")
manifest=$base/manifest
# Under this umask each folder would be its maker's alone; every folder under a prefix here is one that
# the install made, and must be 0755.
umask 077
folders_for_all() {
    local private
    private=$(find "$1" -type d ! -perm 755)
    [[ -z $private ]] || fail "Folders that the install made are not 0755: $private"
}

# The copyright and the manual page, as a reader sees it on lines too short for the path, name the
# licence installed in the prefix $1: neither quotes nor a line's end may change it.
names_licence() {
    local licence=$1/share/korvanthine/images/font_licence.txt rendered
    grep -qF "$licence" "$1/share/doc/korvanthine/copyright" || fail "The copyright does not name $licence."
    rendered=$(LC_ALL=C.UTF-8 MANWIDTH=60 man -l "$1/share/man/man6/korvanthine.6" 2>&1)
    [[ $rendered == *"$licence"* ]] ||
        fail "The manual page does not name $licence: $(tail -5 <<<"$rendered")"
}

# A space, an apostrophe and double quotes are reserved in an entry's Exec, and a shell would expand "$"
# and a backtick.
prefix="$base/Bob's \"games\" \$HOME \`id\`"
install_game "$prefix"
folders_for_all "$prefix"
share=$prefix/share
entry=$share/applications/com.quorvel.korvanthine.desktop

# It passes warnings and hints with success.
report=$(desktop-file-validate "$entry" || true)
[[ -z $report ]] || fail "$report"
# It also checks that the catalogue's entry launches the menu entry that is installed beside it.
appstreamcli validate-tree --no-net --strict "$prefix"
report=$(mandoc -T lint -W style "$share/man/man6/korvanthine.6" 2>&1 || true)
[[ -z $report ]] || fail "$report"
names_licence "$prefix"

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

# An uninstall goes by the manifest, so a file that it leaves out stays behind.
unlisted=$(comm -23 <(find "$prefix" ! -type d | sort) <(sort -u "$manifest"))
[[ -z $unlisted ]] || fail "The manifest leaves out: $unlisted"

# The launcher's own reading of Exec, which also refuses an entry whose program it cannot find.
home=$base/home
mkdir "$home"
start_x_server "$base"
# The game's standard error goes through this reader, which ends once the launcher and the game have
# both ended.
exec {to_reader}> >(exec cat >"$home/log")
reader=$!
XDG_DATA_HOME=$home XDG_CACHE_HOME=$home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    gio launch "$entry" >/dev/null 2>&$to_reader
exec {to_reader}>&-

has_icon() {
    window=$(xdotool search --onlyvisible --name '^Korvanthine$') &&
        [[ $(xprop -id "$window" -notype 32c _NET_WM_ICON) == *"= $WINDOW_ICON_SIZE, $WINDOW_ICON_SIZE, "* ]]
}
until has_icon; do
    kill -0 $reader 2>/dev/null || has_icon ||
        { tail "$home/log" >&2; fail "The game ended before its window showed its icon."; }
    ((SECONDS < PATIENCE)) || { tail "$home/log" >&2; fail "Gave up waiting for the window's icon."; }
    sleep 0.1
done
game=$(xdotool getwindowpid "$window")
[[ $(readlink "/proc/$game/exe") == "$prefix/bin/korvanthine" ]] || fail "The entry started another program."
# WM_CLASS holds the instance's name, then the class.
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ $(xprop -id "$window" WM_CLASS) == *", \"$class\"" ]] || fail "The window's class is not \"$class\"."
kill -TERM "$game"
# Not a child of this script, so it cannot be waited for; its records go into $base.
until [[ ! -e /proc/$game || $(cut -d' ' -f3 "/proc/$game/stat" 2>/dev/null) == Z ]]; do
    ((SECONDS < PATIENCE)) || fail "The game did not end."
    sleep 0.1
done
game=

# "%" begins a field code, and must be doubled. The prefix is given relative to the current folder, and
# every file and line that names it names it from the root, as CMake's own lines do.
percent="$base/100% sure"
(cd "$base" && install_game "100% sure")
entry=$percent/share/applications/com.quorvel.korvanthine.desktop
report=$(desktop-file-validate "$entry" || true)
[[ -z $report ]] || fail "$report"
grep -qxF "Exec=\"${percent//%/%%}/bin/korvanthine\"" "$entry" ||
    fail "The entry starts $(grep '^Exec=' "$entry")."
names_licence "$percent"
elsewhere=$(grep -vF "$percent/" "$manifest" || true)
[[ -z $elsewhere ]] || fail "The manifest names paths outside the prefix: $elsewhere"
folders_for_all "$percent"
[[ $(stat -c %a "$base") == 700 ]] ||
    fail "The install changed the mode of a folder that was there before it."
# A "~" that no shell has expanded is refused before anything is made, here or in the home folder.
! (cd "$base" && HOME=$base/home cmake --install "$build" --prefix "~/tilde" >/dev/null 2>&1) ||
    fail "An install took a prefix that begins with \"~\"."
[[ ! -e $base/home/tilde && ! -e "$base/~" ]] ||
    fail "An install to a prefix that begins with \"~\" made folders."

# As the README uninstalls: the files, then the folders left empty, up to one that holds anything else.
xargs -d '\n' rm -- <"$manifest"
xargs -d '\n' dirname -- <"$manifest" | LC_ALL=C sort -u | xargs -d '\n' rmdir -p --ignore-fail-on-non-empty --
[[ ! -e $percent ]] || fail "An uninstall leaves behind: $(find "$percent")"

# A package is made by an install under DESTDIR, here to a relative prefix: every file lands there,
# names the prefix alone, and is listed in the manifest by its path without DESTDIR, as CMake lists its
# own.
stage=$base/stage
packaged=$base/packaged
(cd "$base" && install_game packaged "$stage")
folders_for_all "$stage"
[[ ! -e $packaged ]] || fail "An install under DESTDIR wrote into the prefix itself."
unlisted=$(comm -3 <(cd "$stage" && find . ! -type d | cut -c2- | sort) <(sort -u "$manifest"))
[[ -z $unlisted ]] || fail "Under DESTDIR, the manifest and the files differ: $unlisted"
named=$(grep -rlF "$stage" "$stage" || true)
[[ -z $named ]] || fail "An install under DESTDIR names it in: $named"

# To CMake the root is the empty prefix, which its rules join to "/bin" and the like.
rooted=$base/rooted
install_game / "$rooted"
grep -qx "Exec=/bin/korvanthine" "$rooted/share/applications/com.quorvel.korvanthine.desktop" ||
    fail "With the root as the prefix, the entry starts $(grep -h '^Exec=' -r "$rooted/share/applications")."
