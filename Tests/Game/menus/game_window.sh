# Sourced by the tests that play the shipped program in a real window, on an X server of their own. No
# step relies on how fast the machine is: each waits for a line that the game logs while it handles the
# input, and so in the order of the input, or for the window to change. A test that gives up says at
# which step, and shows the end of the game's log.
set -euo pipefail
shopt -s extglob
source "$(dirname "${BASH_SOURCE[0]}")/../../support/x_session.sh"

readonly PATIENCE=170 # seconds

home=$(mktemp -d)
game=
trap 'status=$?
      [[ -z $game ]] || kill $game 2>/dev/null || true
      end_x_session
      ((status == 0)) || { echo "The log ends with:" && tail "$home/log"; } >&2
      rm -rf "$home"' EXIT
cd "$home"
touch log
start_x_server "$home"

# Starts the program $1, which logs into "log". This PATH has no browser, so the game logs every use of
# its social button, whether or not the build gives it an address.
start_game() {
    PATH=$home XDG_DATA_HOME=$home XDG_CACHE_HOME=$home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        "$1" >/dev/null 2>log &
    game=$!
}

fail() { echo "$1" >&2 && exit 1; }
is_running() { kill -0 $game 2>/dev/null; }
has_ended() { ! is_running; }
has_window() { window=$(xdotool search --onlyvisible --name '^Korvanthine$'); }
# "X Y WIDTH HEIGHT" of the window.
geometry() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# This PATH has no browser, so the game logs every use of its social button.
has_browsed() { [[ $(<log) == *@(xdg-open|no social page)* ]]; }
# Pixels from the window's upper left corner.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 2>/dev/null || true; }
# It answers only in a lobby in which nothing is moving.
click_social_button() { click 1254 65; }

# The window's list of states, such as "FULLSCREEN", which the window manager keeps.
states() { xprop -id "$window" _NET_WM_STATE | sed 's/.*=//; s/_NET_WM_STATE_//g; s/,//g'; }
has_state() { [[ " $(states) " == *" $1 "* ]]; }
is_above() { has_state ABOVE; }
# Asks the window manager, as its own key bindings do: "add" or "remove", and the states.
manager() { wmctrl -i -r "$window" -b "$1,$2"; }

# Runs the rest of the arguments again and again until the first one holds.
repeat_until() {
    until "$1"; do
        is_running || "$1" || fail "The game ended before $1."
        [[ -z ${manager_pid-} ]] || kill -0 "$manager_pid" 2>/dev/null ||
            fail "The window manager ended before $1."
        ((SECONDS < PATIENCE)) || fail "Gave up waiting for $1."
        "${@:2}"
        sleep 0.1
    done
}
