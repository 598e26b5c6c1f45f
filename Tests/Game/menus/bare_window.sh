#!/usr/bin/env bash
# Plays the program $1 on a display with no window manager, where there is none to ask for full screen:
# F11 makes the window cover the display by its place and size, and F11 again brings it back where it
# was. The log says what each did.
source "$(dirname "$0")/game_window.sh"

start_game "$1"
read -r width height < <(xdotool getdisplaygeometry)
is_covering() { [[ $(geometry) == "0 0 $width $height" ]]; }
is_as_before() { [[ $(geometry) == "$windowed" ]]; }
# The size and the place as the log gives them.
placement() { awk '{print $3 " x " $4 " at " $1 ", " $2}' <<<"$1"; }
has_logged() { grep -qF "no window manager, so the window $1." log; }

repeat_until has_window
xdotool windowfocus "$window"
windowed=$(geometry)
xdotool key F11
repeat_until is_covering
has_logged "covers the display, $(placement "0 0 $width $height")" ||
    fail "The log does not say that the window covers the display."
xdotool key F11
repeat_until is_as_before
has_logged "goes back to $(placement "$windowed")" ||
    fail "The log does not say where the window goes back to."
kill -TERM $game
wait $game
