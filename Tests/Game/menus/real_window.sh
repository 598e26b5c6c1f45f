#!/usr/bin/env bash
# Plays the program $1 on the current display with the mouse and the keyboard, under a window manager:
# it reaches the lobby, goes full screen, mutes the music there, leaves full screen and quits through the
# dialog. No step relies on how fast the machine is: each waits for a line that the game logs while it
# handles the input, and so in the order of the input, or for the window to change.
set -euo pipefail
shopt -s extglob

readonly PATIENCE=170 # seconds
# The window's first size, at which a pixel is a point of the picture.
readonly PICTURE_WIDTH=1334 PICTURE_HEIGHT=750

home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; tail "$home/log"; rm -rf "$home"' EXIT

cd "$home"
touch log
# Full screen is the window manager's to give.
evilwm -fn fixed 2>/dev/null &
# This PATH has no browser, so the game logs every use of its social button, whether or not the build
# gives it an address.
PATH=$home XDG_DATA_HOME=$home XDG_CACHE_HOME=$home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    "$1" >/dev/null 2>log &
game=$!

fail() { echo "$1" >&2 && exit 1; }
is_running() { kill -0 $game 2>/dev/null; }
has_ended() { ! is_running; }
has_window() { window=$(xdotool search --onlyvisible --name '^Korvanthine$'); }
has_browsed() { [[ $(<log) == *@(xdg-open|no social page)* ]]; }
has_browsed_since_key() { [[ $(<log) == *onKeyPressed*@(xdg-open|no social page)* ]]; }
# "X Y WIDTH HEIGHT" of the window.
geometry() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$X $Y $WIDTH $HEIGHT"
}
is_full() { [[ $(geometry) == "0 0 $(xdotool getdisplaygeometry)" ]]; }
is_as_before() { [[ $(geometry) == "$windowed" ]]; }

# Pixels from the window's upper left corner.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 2>/dev/null || true; }
# The same point of the picture in full screen, where it fills the width or the height and is centred.
click_full() {
    local width height
    read -r width height < <(xdotool getdisplaygeometry)
    if ((width * PICTURE_HEIGHT <= height * PICTURE_WIDTH)); then
        click $(($1 * width / PICTURE_WIDTH)) \
            $(((height - PICTURE_HEIGHT * width / PICTURE_WIDTH) / 2 + $2 * width / PICTURE_WIDTH))
    else
        click $(((width - PICTURE_WIDTH * height / PICTURE_HEIGHT) / 2 + $1 * height / PICTURE_HEIGHT)) \
            $(($2 * height / PICTURE_HEIGHT))
    fi
}
# It answers only in a lobby in which nothing is moving.
click_social_button() { click 1254 65; }
click_social_button_full() { click_full 1254 65; }

# Runs the rest of the arguments again and again until the first one holds.
repeat_until() {
    until "$1"; do
        is_running || "$1" || fail "The game ended before $1."
        ((SECONDS < PATIENCE)) || fail "Gave up waiting for $1."
        "${@:2}"
        sleep 0.1
    done
}

repeat_until has_window
xdotool windowfocus "$window"
repeat_until has_browsed click_social_button
windowed=$(geometry)

xdotool key F11
repeat_until is_full
click_full 80 670 # Options.
# The key acts only when it is let go. Its line in the log sets the earlier clicks apart from the later.
xdotool keydown Escape
repeat_until has_browsed_since_key click_social_button_full
click_full 80 510 # Music.
xdotool keyup Escape

xdotool key F11
repeat_until is_as_before
repeat_until has_ended click 777 425 # Yes.
wait $game

# Of the two volumes, this is the music's key.
grep 'key="84357380" type="float">0.000000<' korvanthine/AppConf.xml
grep '>1.000000<' korvanthine/AppConf.xml
