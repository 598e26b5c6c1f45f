#!/usr/bin/env bash
# Plays the program $1 on the current display with the mouse and the keyboard: it reaches the lobby, mutes
# the music and quits through the dialog. No step relies on how fast the machine is.
set -euo pipefail

home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT

# A browser that only leaves a mark.
printf '#!/bin/sh\ntouch "%s/browsed"\n' "$home" >"$home/xdg-open"
chmod +x "$home/xdg-open"

cd "$home"
PATH=$home:$PATH XDG_DATA_HOME=$home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" >/dev/null &
game=$!

is_running() { kill -0 $game 2>/dev/null; }
has_ended() { ! is_running; }
has_browsed() { rm "$home/browsed" 2>/dev/null; }
has_window() { window=$(xdotool search --onlyvisible --name '^Korvanthine$'); }

# Pixels from the window's upper left corner.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 2>/dev/null || true; }

# Runs the rest of the arguments again and again until the first one holds.
repeat_until() {
    until "$1"; do
        is_running || "$1" || { echo "The game ended before $1." >&2 && exit 1; }
        "${@:2}"
        sleep 0.1
    done
}

# The social button answers only in a lobby in which nothing is moving.
await_lobby_at_rest() { repeat_until has_browsed click 1254 65; }

repeat_until has_window
xdotool windowfocus "$window"
await_lobby_at_rest
click 80 670 # Options.
await_lobby_at_rest
click 80 510 # Music.
xdotool key Escape
repeat_until has_ended click 777 425 # Yes.
wait $game

# Of the two volumes, this is the music's key.
grep 'key="84357380" type="float">0.000000<' "$home/korvanthine/AppConf.xml"
grep '>1.000000<' "$home/korvanthine/AppConf.xml"
